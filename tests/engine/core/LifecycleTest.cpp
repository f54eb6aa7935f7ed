// The life-cycle promises of the engine: each test pins one rule with a recording component.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

// Pins down when the engine calls each life-cycle step by letting components write "label.Step"
// strings into one shared list. The fixture owns the list and points this global at it; tests add
// recorders, step frames or change the active state, and compare the list with the expected
// sequence. Other small components throw, spawn or disable a sibling in the middle of Update to
// test changes made while a phase is running. Most tests clear the list after setup, so that only
// the steps under test remain in it.
std::vector<std::string>* g_record = nullptr;

// Without a list the step is dropped. Components can still be torn down after the fixture's
// destructor has reset the pointer, and their OnDisable and OnDestroy must not write through it.
void Record(const std::string& who, const char* step) {
    if (g_record != nullptr) {
        g_record->push_back(who + "." + step);
    }
}

class Recorder : public Component {
    ENGINE_COMPONENT(Recorder)
public:
    // Steps that run before a test sets its own label are recorded under "r", which would not
    // match the expected strings.
    std::string label = "r";

protected:
    void Awake() override { Record(label, "Awake"); }
    void OnEnable() override { Record(label, "OnEnable"); }
    void Start() override { Record(label, "Start"); }
    void FixedUpdate() override { Record(label, "FixedUpdate"); }
    void Update() override { Record(label, "Update"); }
    void LateUpdate() override { Record(label, "LateUpdate"); }
    void OnDisable() override { Record(label, "OnDisable"); }
    void OnDestroy() override { Record(label, "OnDestroy"); }
};

// Overrides no step itself, so it also shows that steps inherited from a base class are detected.
// Lower execution orders run first: -100 comes before the default 0, and 50 comes after it.
class EarlyRecorder : public Recorder {
public:
    static constexpr int kExecutionOrder = -100;
};

class LateRecorder : public Recorder {
public:
    static constexpr int kExecutionOrder = 50;
};

class Thrower : public Component {
    ENGINE_COMPONENT(Thrower)
protected:
    void Update() override { throw std::runtime_error("boom"); }
};

class Idle : public Component {};

// Adding this component makes the engine add an Idle to the same object first, unless one is
// there.
struct Needy : Component {
    using RequiredComponents = Requires<Idle>;
};

class LifecycleTest : public testing::WorldTest {
protected:
    LifecycleTest() { g_record = &record; }
    // Runs before the base fixture is torn down, so steps caused by that teardown are no longer
    // recorded.
    ~LifecycleTest() override { g_record = nullptr; }

    // The batch ends when this function returns, so on an active object Awake and OnEnable are
    // already in the record, under the right label, when the caller goes on. On an inactive object
    // nothing is recorded yet.
    template <typename T = Recorder>
    T& AddRecorder(GameObject& object, const std::string& label) {
        // The label is set after Awake ran inside AddComponent, so suspend while adding.
        ActivationBatch batch(world());
        T& r = object.AddComponent<T>();
        r.label = label;
        return r;
    }

    std::vector<std::string> record;
};

TEST_F(LifecycleTest, StepsDetectedFromOverrides) {
    EXPECT_EQ(StepsOf<Idle>(), 0u);
    EXPECT_NE(StepsOf<Recorder>() & kStepUpdate, 0u);
    EXPECT_NE(StepsOf<EarlyRecorder>() & kStepUpdate, 0u) << "inherited overrides count";
    // Compared for equality and not by bit, because Thrower overrides Update alone and no other
    // step may show up in its mask.
    EXPECT_EQ(StepsOf<Thrower>(), static_cast<StepMask>(kStepUpdate));
    EXPECT_EQ(ExecutionOrderOf<EarlyRecorder>(), -100);
    EXPECT_EQ(ExecutionOrderOf<Recorder>(), 0);
}

TEST_F(LifecycleTest, FullOrderFromCreationToDestruction) {
    GameObject& object = Make("a");
    AddRecorder(object, "a");
    EXPECT_EQ(record, (std::vector<std::string>{"a.Awake", "a.OnEnable"}))
        << "Awake and OnEnable run inside the add";
    record.clear();

    StepFrames(1, 0.02f);  // exactly one fixed step
    EXPECT_EQ(record,
              (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    record.clear();

    object.SetActive(false);
    EXPECT_EQ(record, (std::vector<std::string>{"a.OnDisable"}));
    StepFrames(1, 0.02f);
    // The one entry is the OnDisable from above; the frame added nothing.
    EXPECT_EQ(record.size(), 1u) << "an inactive object gets no per-frame steps";
    object.SetActive(true);
    EXPECT_EQ(record.back(), "a.OnEnable");
    record.clear();

    Object::DestroyImmediate(&object);
    EXPECT_EQ(record, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

// Awake depends on the object being active and OnEnable on the component being enabled too.
// Activating the object with the component off therefore gives Awake alone, and enabling it later
// gives OnEnable.
TEST_F(LifecycleTest, AwakeRunsAtFirstActivationEvenWhenComponentDisabled) {
    GameObject& object = Make("a");
    object.SetActive(false);
    Recorder& r = AddRecorder(object, "a");
    r.SetEnabled(false);
    EXPECT_TRUE(record.empty()) << "nothing runs on an inactive object";
    object.SetActive(true);
    EXPECT_EQ(record, (std::vector<std::string>{"a.Awake"}));
    r.SetEnabled(true);
    EXPECT_EQ(record.back(), "a.OnEnable");
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(std::count(record.begin(), record.end(), "a.Awake"), 1) << "Awake runs once";
}

// A component switched off before its first frame keeps its Start pending. Once enabled, three
// frames must still give exactly one Start.
TEST_F(LifecycleTest, StartWaitsForTheNextFrameAndRunsOnce) {
    GameObject& object = Make("a");
    Recorder& r = AddRecorder(object, "a");
    EXPECT_EQ(std::count(record.begin(), record.end(), "a.Start"), 0);
    r.SetEnabled(false);
    StepFrames(1);
    EXPECT_EQ(std::count(record.begin(), record.end(), "a.Start"), 0)
        << "a disabled component does not start";
    r.SetEnabled(true);
    StepFrames(3);
    EXPECT_EQ(std::count(record.begin(), record.end(), "a.Start"), 1);
}

// Adds a recorder to its own object from inside Update, once only, so that the second frame shows
// the child's steps without another spawn.
class Spawner : public Component {
    ENGINE_COMPONENT(Spawner)
public:
    bool spawned = false;

protected:
    void Update() override {
        Record("spawner", "Update");
        if (!spawned) {
            spawned = true;
            // Holds back the child's Awake until the label is set. The batch closes at the end of
            // this block, still inside Update, so Awake and OnEnable follow "spawner.Update"
            // directly in the record.
            ActivationBatch batch(gameObject().world());
            gameObject().AddComponent<Recorder>().label = "child";
        }
    }
};

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
    GameObject& object = Make("a");
    object.AddComponent<Spawner>();
    StepFrames(1, 0.005f);  // short frames: no fixed step
    // The child's LateUpdate is missing as well: it takes part in no phase of this frame, since it
    // has not started.
    EXPECT_EQ(record, (std::vector<std::string>{"spawner.Update", "child.Awake", "child.OnEnable"}))
        << "the new component is not walked in the phase that created it";
    record.clear();
    StepFrames(1, 0.005f);
    // Start comes before any Update of the frame, even that of the older spawner. The two frames
    // add up to 0.01 seconds, below the fixed step of 0.02, so no FixedUpdate appears.
    EXPECT_EQ(record, (std::vector<std::string>{"child.Start", "spawner.Update", "child.Update",
                                                "child.LateUpdate"}));
}

TEST_F(LifecycleTest, ExecutionOrderThenActivationOrder) {
    GameObject& object = Make("a");
    {
        // With one batch around all four adds, activation waits until the block ends and can be
        // sorted. Without it each component would wake inside its own AddComponent, in the order
        // written here.
        ActivationBatch batch(world());
        object.AddComponent<LateRecorder>().label = "late";
        object.AddComponent<Recorder>().label = "mid1";
        object.AddComponent<EarlyRecorder>().label = "early";
        object.AddComponent<Recorder>().label = "mid2";
    }
    // Each component gets its Awake and OnEnable as a pair before the next one wakes. The two
    // recorders of order 0 keep the order in which they were added.
    EXPECT_EQ(record, (std::vector<std::string>{"early.Awake", "early.OnEnable", "mid1.Awake",
                                                "mid1.OnEnable", "mid2.Awake", "mid2.OnEnable",
                                                "late.Awake", "late.OnEnable"}));
    record.clear();
    StepFrames(1, 0.001f);  // no fixed step
    const std::vector<std::string> expected{"early.Start", "mid1.Start",   "mid2.Start",
                                            "late.Start",  "early.Update", "mid1.Update",
                                            "mid2.Update", "late.Update"};
    // Four LateUpdate entries follow these eight in the same frame, so only the front of the
    // record is compared.
    EXPECT_EQ(std::vector<std::string>(record.begin(), record.begin() + 8), expected);
}

// Disabling goes from parent to child, the reverse of destruction, where the children go first.
TEST_F(LifecycleTest, DeactivatingParentDisablesSubtreeParentsFirst) {
    GameObject& parent = Make("p");
    GameObject& child = Make("c", &parent.transform());
    GameObject& grandChild = Make("g", &child.transform());
    AddRecorder(parent, "p");
    AddRecorder(child, "c");
    AddRecorder(grandChild, "g");
    record.clear();
    parent.SetActive(false);
    EXPECT_EQ(record, (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "g.OnDisable"}));
    // The child's own flag is untouched by the parent; only the state that takes its ancestors
    // into account changes.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    record.clear();
    // The child is already off through its parent, so this records nothing. It matters when the
    // parent returns: the child stays off and keeps its grandchild off too.
    child.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(record, (std::vector<std::string>{"p.OnEnable"}))
        << "a child inactive itself stays off";
}

// The thrower is added first, so its Update throws before the recorder's turn comes in the same
// phase.
TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndNextComponentRuns) {
    GameObject& object = Make("thrower");
    object.AddComponent<Thrower>();
    AddRecorder(object, "after");
    StepFrames(1);
    EXPECT_TRUE(HasLog(LogLevel::Error, "boom"));
    EXPECT_NE(std::find(record.begin(), record.end(), "after.Update"), record.end());
    const auto it = std::find_if(logs().begin(), logs().end(), [](const LogEntry& e) {
        return e.message.find("boom") != std::string::npos;
    });
    EXPECT_EQ(it->context, "thrower") << "the component is the log line's context";
}

// Disables or destroys another component from inside its own Update. It does nothing while the
// reference is unset, which lets both components start normally first.
class DisablesOther : public Component {
    ENGINE_COMPONENT(DisablesOther)
public:
    Ref<Component> other;
    bool destroyInstead = false;

protected:
    void Update() override {
        Record("killer", "Update");
        // Also false once the target has been destroyed, so later frames do not touch it again.
        if (other) {
            if (destroyInstead) {
                Object::DestroyImmediate(other.get());
            } else {
                other->SetEnabled(false);
            }
        }
    }
};

TEST_F(LifecycleTest, ComponentDisabledOrDestroyedDuringPhaseIsSkipped) {
    for (bool destroy : {false, true}) {
        record.clear();
        GameObject& object = Make("a");
        // Added before the victim, with the same execution order, so its Update comes first and
        // the victim's is still ahead in the phase.
        auto& killer = object.AddComponent<DisablesOther>();
        Recorder& victim = AddRecorder(object, "victim");
        killer.destroyInstead = destroy;
        StepFrames(1);  // both start
        killer.other = &victim;
        record.clear();
        StepFrames(1);
        EXPECT_EQ(std::count(record.begin(), record.end(), "victim.Update"), 0)
            << "destroy=" << destroy;
        // Both ways give exactly one OnDisable, since destroying an enabled component disables it
        // first.
        EXPECT_EQ(std::count(record.begin(), record.end(), "victim.OnDisable"), 1)
            << "destroy=" << destroy;
        // Removes this round's components, so the next round records only its own.
        Object::DestroyImmediate(&object);
    }
}

TEST_F(LifecycleTest, DestroyWaitsForEndOfFrameDestroyImmediateDoesNot) {
    GameObject& parent = Make("p");
    GameObject& a = Make("a", &parent.transform());
    GameObject& b = Make("b", &parent.transform());
    Ref<GameObject> refA(a);
    Ref<GameObject> refB(b);
    Object::Destroy(&a);
    EXPECT_TRUE(refA) << "Destroy takes effect at the end of the frame";
    Object::DestroyImmediate(&b);
    EXPECT_FALSE(refB);
    // The child marked by Destroy still counts until the frame ends, so one of the two remains
    // here.
    EXPECT_EQ(parent.transform().childCount(), 1)
        << "an immediate destroy leaves the child list at once";
    StepFrames(1);
    EXPECT_FALSE(refA);
    EXPECT_EQ(parent.transform().childCount(), 0);
}

TEST_F(LifecycleTest, DestroyRunsChildrenFirst) {
    GameObject& parent = Make("p");
    GameObject& child = Make("c", &parent.transform());
    AddRecorder(parent, "p");
    AddRecorder(child, "c");
    record.clear();
    Object::DestroyImmediate(&parent);
    // The child is finished completely, OnDisable and OnDestroy, before the parent's first step.
    EXPECT_EQ(record, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy", "p.OnDisable",
                                                "p.OnDestroy"}));
}

TEST_F(LifecycleTest, ClearingChildrenImmediatelyLeavesParentEmptyForRebuild) {
    GameObject& parent = Make("p");
    for (int i = 0; i < 5; ++i) {
        Make("c" + std::to_string(i), &parent.transform());
    }
    // The loop ends only because each immediate destroy shortens the child list at once. With a
    // delayed destroy the count would stay at 5 and the loop would never finish.
    while (parent.transform().childCount() > 0) {
        Object::DestroyImmediate(
            &parent.transform().GetChild(parent.transform().childCount() - 1).gameObject());
    }
    EXPECT_EQ(parent.transform().childCount(), 0);
    Make("rebuilt", &parent.transform());
    EXPECT_EQ(parent.transform().GetChild(0).gameObject().name(), "rebuilt");
}

TEST_F(LifecycleTest, RequiredSiblingsAreAddedFirst) {
    GameObject& object = Make("a");
    object.AddComponent<Needy>();
    // One component is there before the add, so the required Idle lands at index 1 and Needy
    // behind it.
    ASSERT_EQ(object.components().size(), 3u);
    EXPECT_NE(dynamic_cast<Idle*>(object.components()[1].get()), nullptr);
    object.AddComponent<Needy>();
    // The second add brings only its own component, 3 + 1 = 4, because the first Idle meets the
    // requirement.
    EXPECT_EQ(object.components().size(), 4u) << "an existing sibling is not added twice";
}

TEST_F(LifecycleTest, RefTestsFalseAfterBothKindsOfDestroyAndThrowsOnUse) {
    GameObject& object = Make("a");
    Recorder& r = AddRecorder(object, "a");
    Ref<Recorder> component(r);
    Ref<GameObject> handle(object);
    // A reference to the base type is made from the derived one and must go false together with
    // it.
    Ref<Component> base = component;
    EXPECT_TRUE(component);
    EXPECT_EQ(base, component);
    Object::DestroyImmediate(&object);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component) << "a component dies with its object";
    EXPECT_FALSE(base);
    // Access through a dead reference throws instead of reading freed memory, while get() returns
    // null and does not throw.
    EXPECT_THROW((void)component->label, NullReferenceError);
    EXPECT_EQ(component.get(), nullptr);
    // A reference that was never set and one whose object is gone count as the same, both meaning
    // no object.
    EXPECT_EQ(Ref<GameObject>(), handle) << "missing handles compare equal";
    Ref<GameObject> never;
    EXPECT_THROW((void)never->name(), NullReferenceError);
}

}  // namespace
}  // namespace engine
