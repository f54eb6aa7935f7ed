// Instantiate: copies of templates and of live objects, their references, their placement, and
// the life-cycle steps that run inside the call.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/Instantiate.h"
#include "tests/support/DataTestTypes.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

using datatest::EarlyRecorder;
using datatest::LateRecorder;
using datatest::Record;
using datatest::Recorder;

// Copies templates and live objects with Instantiate and checks what the copy refers to, where it
// is placed and which life-cycle steps have run by the time the call returns. The Runner template
// holds a root and a child whose components refer to each other, plus one shared asset, so
// references inside and outside the copied tree can be told apart. Its recorders log each step to
// a shared record, which has to be empty before a copy is made, as tests compare it whole.
constexpr const char* kRunner = R"({
  "name": "Runner",
  "transform": {"position": [1, 2, 3], "rotation": [0, 45, 0]},
  "components": [
    {"type": "EarlyRecorder", "fields": {"label": "root-early",
        "partner": {"object": "body", "component": "LateRecorder"},
        "counter": {"asset": "counters/Shared"}}}
  ],
  "children": [
    {"id": "body", "name": "Body", "components": [
      {"type": "LateRecorder", "fields": {"label": "child-late",
          "partner": {"object": "root", "component": "EarlyRecorder"}}},
      {"type": "Recorder", "fields": {"label": "child-mid"}}
    ]}
  ],
  "id": "root"
})";

class ReflectInstantiateTest : public testing::WorldTest {
protected:
    ReflectInstantiateTest() {
        datatest::RegisterDataTestTypes(registry());
        AddAsset("counters/Shared", R"({"type": "Counter", "fields": {"value": 4}})");
        AddTemplate("runners/Runner", kRunner);
        Record().clear();
    }
    ~ReflectInstantiateTest() override { Record().clear(); }

    // EXPECT is used because ASSERT returns without a value and can't stand in a function that
    // returns a reference.
    GameObject& Prototype() {
        GameObject* prototype = LoadTemplate("runners/Runner");
        EXPECT_NE(prototype, nullptr);
        return *prototype;
    }
};

TEST_F(ReflectInstantiateTest, CopyRefersToItselfAndSharesTheAsset) {
    GameObject& prototype = Prototype();
    GameObject& copy = Instantiate(prototype);

    auto* root = copy.GetComponent<EarlyRecorder>();
    GameObject& body = copy.transform().GetChild(0).gameObject();
    auto* child = body.GetComponent<LateRecorder>();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(child, nullptr);
    // The two components refer to each other. A plain copy of the pointers would leave both aimed
    // at the prototype.
    EXPECT_EQ(root->partner.get(), child);
    EXPECT_EQ(child->partner.get(), root);
    EXPECT_EQ(root->counter.get(), LoadAsset("counters/Shared"));

    // The prototype keeps its own references.
    auto* prototypeRoot = prototype.GetComponent<EarlyRecorder>();
    EXPECT_NE(prototypeRoot->partner.get(), child);
    EXPECT_EQ(&prototypeRoot->partner->gameObject(),
              &prototype.transform().GetChild(0).gameObject());
    EXPECT_EQ(prototypeRoot->counter.get(), root->counter.get());
}

TEST_F(ReflectInstantiateTest, AwakeAndOnEnableRunInsideTheCallByExecutionOrder) {
    GameObject& prototype = Prototype();
    // Loading the template builds a prototype without waking it, so the lines checked below come
    // from the copy alone.
    EXPECT_TRUE(Record().empty()) << "a prototype awoke";

    Instantiate(prototype);
    // Order follows the component type, not the data: LateRecorder is listed before Recorder on
    // the child, yet child-mid wakes first. Each component gets its OnEnable right after its own
    // Awake, before the next component wakes.
    EXPECT_EQ(Record(), (std::vector<std::string>{"root-early.Awake", "root-early.OnEnable",
                                                  "child-mid.Awake", "child-mid.OnEnable",
                                                  "child-late.Awake", "child-late.OnEnable"}));
    Record().clear();
    // Start isn't part of the Instantiate call; it waits for the next frame.
    StepFrames(1);
    EXPECT_EQ(Record(), (std::vector<std::string>{"root-early.Start", "child-mid.Start",
                                                  "child-late.Start"}));
}

// One row per way of placing a copy. `name` becomes the last part of the test's name, so it has to
// be unique and free of spaces.
struct PlacementCase {
    const char* name;
    enum Kind { Top, UnderParent, WorldTop, WorldUnderParent, Layout } kind;
};

class ReflectInstantiatePlacementTest : public ReflectInstantiateTest,
                                        public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(ReflectInstantiatePlacementTest, PlacesTheCopy) {
    GameObject& prototype = Prototype();
    GameObject& parent = Make("Parent");
    // With the parent shifted and turned by 90 degrees, local and world poses differ, so a mix-up
    // of the two fails a case.
    parent.transform().SetPosition(Vector3(10, 0, 0));
    parent.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    const Vector3 at(5, 6, 7);
    const Quaternion facing = Quaternion::Euler(0, 30, 0);
    bool laidOut = false;
    // Installed for each case, though only the layout case checks the flag. The hook replaces the
    // template's own position (1, 2, 3) with (0, -1, 0), and that has to survive the call.
    assets().SetLayoutPlacement([&](GameObject& copy, Transform& under) {
        laidOut = true;
        EXPECT_EQ(&under, &parent.transform());
        copy.transform().SetLocalPosition(Vector3(0, -1, 0));
    });

    GameObject* copy = nullptr;
    switch (GetParam().kind) {
        case PlacementCase::Top:
            copy = &Instantiate(prototype);
            EXPECT_EQ(copy->transform().parent(), nullptr);
            EXPECT_LT(Vector3::Distance(copy->transform().position(), Vector3(1, 2, 3)), 1e-5f);
            break;
        case PlacementCase::UnderParent:
            copy = &Instantiate(prototype, &parent.transform());
            EXPECT_EQ(copy->transform().parent(), &parent.transform());
            EXPECT_LT(Vector3::Distance(copy->transform().localPosition(), Vector3(1, 2, 3)),
                      1e-5f);
            // 45 is the template's own yaw, kept relative to the parent; in world space the copy
            // faces 90 + 45 = 135.
            EXPECT_NEAR(copy->transform().localEulerAngles().y, 45.0f, 1e-3f);
            break;
        case PlacementCase::WorldTop:
            copy = &Instantiate(prototype, at, facing);
            EXPECT_EQ(copy->transform().parent(), nullptr);
            EXPECT_LT(Vector3::Distance(copy->transform().position(), at), 1e-5f);
            break;
        case PlacementCase::WorldUnderParent:
            copy = &Instantiate(prototype, &parent.transform(), at, facing);
            EXPECT_EQ(copy->transform().parent(), &parent.transform());
            EXPECT_LT(Vector3::Distance(copy->transform().position(), at), 1e-4f);
            // The given pose is a world pose: to face 30 under a parent turned by 90, the copy
            // needs a local yaw of -60.
            EXPECT_NEAR(copy->transform().eulerAngles().y, 30.0f, 1e-3f);
            break;
        case PlacementCase::Layout:
            copy = &InstantiateInLayout(prototype, parent.transform());
            EXPECT_TRUE(laidOut);
            EXPECT_EQ(copy->transform().parent(), &parent.transform());
            EXPECT_LT(Vector3::Distance(copy->transform().localPosition(), Vector3(0, -1, 0)),
                      1e-5f);
            break;
    }
    EXPECT_EQ(copy->scene(), world().scenes().GetActiveScene());
    EXPECT_TRUE(copy->activeInHierarchy());
    // Awake and OnEnable for each of three components make six lines, whatever the placement.
    EXPECT_EQ(Record().size(), 6u);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, ReflectInstantiatePlacementTest,
    ::testing::Values(PlacementCase{"TopLevel", PlacementCase::Top},
                      PlacementCase{"ChildKeepingLocalPose", PlacementCase::UnderParent},
                      PlacementCase{"TopLevelAtWorldPose", PlacementCase::WorldTop},
                      PlacementCase{"ChildAtWorldPose", PlacementCase::WorldUnderParent},
                      PlacementCase{"ChildInLayout", PlacementCase::Layout}),
    [](const ::testing::TestParamInfo<PlacementCase>& param) {
        return std::string(param.param.name);
    });

TEST_F(ReflectInstantiateTest, LiveObjectCopyRepointsInsideAndKeepsOutside) {
    Scene scene = BuildScene(R"({"objects": [
      {"id": "outside", "name": "Outside", "components": [{"type": "Target"}]},
      {"id": "thing", "name": "Thing", "components": [
        {"type": "Target", "fields": {"peer": {"object": "outside"}}},
        {"type": "Probe", "fields": {
          "target": {"object": "thing", "component": "Target"},
          "go": {"object": "outside"},
          "onNone": {"calls": [{"target": {"object": "thing", "component": "Target"},
                                "method": "Ping"}]}}}]}]})");
    GameObject* thing = FindInScene(scene, "Thing");
    GameObject* outside = FindInScene(scene, "Outside");
    ASSERT_NE(thing, nullptr);

    // References to the copied object itself move to the copy, in plain fields and in callback
    // targets alike. References to other objects stay as they were.
    GameObject& copy = Instantiate(*thing);
    auto* probe = copy.GetComponent<datatest::Probe>();
    auto* copyTarget = copy.GetComponent<datatest::Target>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->target.get(), copyTarget);
    EXPECT_EQ(probe->go.get(), outside);
    EXPECT_EQ(copyTarget->peer.get(), outside->GetComponent<datatest::Target>());

    copy.SetName("Copy");
    // The record prints the target's name, so renaming the copy makes "Copy.Ping" proof that its
    // own Target was called and not the one on Thing.
    copyTarget->SetName("Copy");
    Record().clear();
    probe->onNone.Invoke();
    EXPECT_EQ(Record(), (std::vector<std::string>{"Copy.Ping"}));
}

TEST_F(ReflectInstantiateTest, ComponentFormReturnsTheMatchingComponent) {
    Scene scene = BuildScene(R"({"objects": [{"name": "Twin", "components": [
        {"type": "Target", "fields": {"speed": 1}}, {"type": "Target", "fields": {"speed": 2}}]}]})");
    GameObject* twin = FindInScene(scene, "Twin");
    std::vector<datatest::Target*> targets;
    twin->GetComponents(targets);
    ASSERT_EQ(targets.size(), 2u);

    // Copies the whole object and returns the counterpart of the component passed in. Picking the
    // first Target by type would give a speed of 1, not 2.
    datatest::Target& copy = Instantiate(*targets[1]);
    EXPECT_NE(&copy, targets[1]);
    EXPECT_EQ(copy.speed, 2.0f);
    EXPECT_EQ(copy.gameObject().components()[2].get(), &copy);
}

TEST_F(ReflectInstantiateTest, InactiveAndDisabledStateIsCopied) {
    AddTemplate("quiet/Sleeper", R"({"name": "Sleeper", "active": false,
        "components": [{"type": "Recorder", "fields": {"label": "sleeper"}}]})");
    AddTemplate("quiet/Off", R"({"name": "Off",
        "components": [{"type": "Recorder", "enabled": false, "fields": {"label": "off"}}]})");

    GameObject& sleeper = Instantiate(*LoadTemplate("quiet/Sleeper"));
    EXPECT_FALSE(sleeper.activeSelf());
    EXPECT_TRUE(Record().empty());
    // Awake is put off until the first activation, then both steps run inside SetActive.
    sleeper.SetActive(true);
    EXPECT_EQ(Record(), (std::vector<std::string>{"sleeper.Awake", "sleeper.OnEnable"}));

    Record().clear();
    GameObject& off = Instantiate(*LoadTemplate("quiet/Off"));
    EXPECT_FALSE(off.GetComponent<Recorder>()->enabled());
    // A disabled component on an active object still awakes but gets no OnEnable.
    EXPECT_EQ(Record(), (std::vector<std::string>{"off.Awake"}));
}

// Kept out of the type registry, so Instantiate has no description to copy it by.
class Unregistered : public Component {};

TEST_F(ReflectInstantiateTest, UnregisteredComponentCannotBeCopied) {
    GameObject& original = Make("Odd");
    original.AddComponent<Unregistered>();
    // Taken after the original is made, so an equal count later means the failed call left no
    // partial copy among the scene's roots.
    const int roots = world().scenes().GetActiveScene().rootCount();
    EXPECT_THROW(Instantiate(original), EngineError);
    EXPECT_EQ(world().scenes().GetActiveScene().rootCount(), roots);
}

}  // namespace
}  // namespace engine
