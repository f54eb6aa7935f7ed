// Scene loading: timing, notification order, modes, instances and keep-alive objects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

// Checks how scenes are loaded, unloaded and searched, and in which order objects and listeners
// hear of it. The fixture registers one scene that builds and one that fails; a load or unload
// call only queues the work, and stepping a frame carries it out. Tracer components and a
// sceneLoaded listener write into one shared list, so their relative order can be compared. The
// global pointer to that list must stay valid until the world has shut down.
std::vector<std::string>* g_trace = nullptr;

// Writes through the global without a null check, so no tracer may run a step once the fixture has
// reset the pointer.
class Tracer : public Component {
    ENGINE_COMPONENT(Tracer)
public:
    std::string label = "t";

protected:
    void Awake() override { g_trace->push_back(label + ".Awake"); }
    void OnEnable() override { g_trace->push_back(label + ".OnEnable"); }
    void Start() override { g_trace->push_back(label + ".Start"); }
    void OnDisable() override { g_trace->push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_trace->push_back(label + ".OnDestroy"); }
};

// Wakes and starts before a plain Tracer, even when it was created after it.
class FirstTracer : public Tracer {
public:
    static constexpr int kExecutionOrder = -500;
};

class SceneTest : public testing::WorldTest {
protected:
    SceneTest() {
        g_trace = &trace;
        // The builder returns true when the scene is complete. Object a is created first, but b
        // has the lower execution order, so the tests can tell creation order from activation
        // order. Labels can be set after the add because no Awake runs until the builder is done.
        world().scenes().Register("Level", [](Scene) {
            GameObject& a = GameObject::Create("a");
            a.AddComponent<Tracer>().label = "a";
            GameObject& b = GameObject::Create("b");
            b.AddComponent<FirstTracer>().label = "b";
            return true;
        });
        // Creates an object and then reports failure, so a load has something half-built to throw
        // away.
        world().scenes().Register("Broken", [](Scene) {
            GameObject::Create("half").AddComponent<Tracer>().label = "half";
            return false;
        });
        world().scenes().sceneLoaded.AddListener(
            [this](Scene scene, LoadSceneMode) { trace.push_back("sceneLoaded " + scene.name()); });
    }
    ~SceneTest() override {
        // Shutdown comes first because it can still run OnDisable and OnDestroy, which write to
        // the trace. Only after it may the pointer be cleared and the vector be destroyed.
        world().Shutdown();
        g_trace = nullptr;
    }

    std::vector<std::string> trace;
};

TEST_F(SceneTest, LoadTakesEffectNextFrameAndNotifiesBeforeStart) {
    AsyncOperation op = SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    EXPECT_TRUE(trace.empty()) << "nothing happens inside the load call";
    EXPECT_FALSE(op.isDone());
    StepFrames(1);
    EXPECT_TRUE(op.isDone());
    // The notification comes after each Awake and OnEnable of the scene and before any Start, so a
    // listener can still prepare objects ahead of their Start.
    EXPECT_EQ(trace, (std::vector<std::string>{"b.Awake", "b.OnEnable", "a.Awake", "a.OnEnable",
                                               "sceneLoaded Level"}))
        << "all objects exist before any Awake; lower execution orders first";
    StepFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"b.Awake", "b.OnEnable", "a.Awake", "a.OnEnable",
                                               "sceneLoaded Level", "b.Start", "a.Start"}))
        << "Start comes in the frame after the load";
}

TEST_F(SceneTest, UnloadRunsDisableAndDestroyAndUnknownUnloadThrows) {
    SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    StepFrames(1);
    trace.clear();
    SceneManager::UnloadSceneAsync("Level");
    EXPECT_TRUE(trace.empty());
    StepFrames(1);
    // Two tracers give one OnDisable and one OnDestroy each, which makes four; their order is not
    // checked here.
    EXPECT_EQ(trace.size(), 4u);
    EXPECT_FALSE(world().scenes().IsLoaded("Level"));
    // An unload of a scene that is not loaded throws at the call itself, without waiting for a
    // frame.
    EXPECT_THROW(SceneManager::UnloadSceneAsync("Level"), ArgumentError);
}

TEST_F(SceneTest, TwoInstancesOfOneSceneUnloadResolvesToTheOlder) {
    SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    StepFrames(1);
    Scene first = SceneManager::GetSceneByName("Level");
    // The unload is requested while only the first instance exists, and the new load is queued
    // behind it. Both are carried out in the next frame, which must leave the second instance and
    // not remove it by name.
    SceneManager::UnloadSceneAsync("Level");
    SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    StepFrames(1);
    Scene now = SceneManager::GetSceneByName("Level");
    EXPECT_FALSE(first.isLoaded());
    EXPECT_TRUE(now.isLoaded());
    EXPECT_FALSE(first == now) << "each load is a scene with its own identity";
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneTest, SingleModeUnloadsOthersButNotKeepAliveObjects) {
    Scene main = world().scenes().CreateScene("Main");
    GameObject& keeper = GameObject::CreateInScene("keeper", main);
    // Takes the object out of the reach of the Single load below, which drops the rest of Main.
    DontDestroyOnLoad(keeper);
    GameObject::CreateInScene("dropped", main);
    Ref<GameObject> keeperRef(keeper);
    SceneManager::LoadSceneAsync("Level", LoadSceneMode::Single);
    StepFrames(1);
    EXPECT_FALSE(main.isLoaded());
    EXPECT_TRUE(keeperRef);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level");
    // The kept object has changed its scene, which is why unloading Main does not destroy it.
    EXPECT_EQ(keeper.scene().name(), "DontDestroyOnLoad");
}

TEST_F(SceneTest, AdditiveLoadKeepsActiveSceneAndNewObjectsGoThere) {
    Scene main = world().scenes().CreateScene("Main");
    SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    StepFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene(), main);
    // An object created without naming a scene goes to the active one, which is still Main after
    // an additive load.
    EXPECT_EQ(GameObject::Create("late").scene(), main);
}

TEST_F(SceneTest, FailedLoadLeavesNothingBehind) {
    AsyncOperation op = SceneManager::LoadSceneAsync("Broken", LoadSceneMode::Additive);
    StepFrames(2);
    EXPECT_TRUE(op.failed());
    // The trace also lacks a sceneLoaded entry, so listeners are not told about a load that
    // failed.
    EXPECT_TRUE(trace.empty()) << "no step of a half-built scene runs";
    EXPECT_FALSE(world().scenes().IsLoaded("Broken"));
    // Unlike an unload, a load of an unknown name does not throw; it fails a frame later through
    // the operation and an error in the log.
    AsyncOperation unknown = SceneManager::LoadSceneAsync("Nowhere", LoadSceneMode::Additive);
    StepFrames(1);
    EXPECT_TRUE(unknown.failed());
    EXPECT_TRUE(HasLog(LogLevel::Error, "Nowhere"));
}

TEST_F(SceneTest, ReparentingMovesIntoTheParentsScene) {
    Scene main = world().scenes().CreateScene("Main");
    Scene other = world().scenes().CreateScene("Other");
    GameObject& parent = GameObject::CreateInScene("parent", other);
    GameObject& child = GameObject::CreateInScene("child", main);
    child.transform().SetParent(&parent.transform());
    EXPECT_EQ(child.scene(), other);
    // Main has no root left, since its only object is now a child in the other scene.
    EXPECT_EQ(main.rootCount(), 0);
}

// Results follow the hierarchy, with a child right after its parent: a, then b beneath it, then c.
TEST_F(SceneTest, FindObjectsOfTypeInHierarchyOrderActiveOnlyUnlessAsked) {
    Scene main = world().scenes().CreateScene("Main");
    GameObject& a = GameObject::CreateInScene("a", main);
    GameObject& b = GameObject::Create("b", &a.transform());
    GameObject& c = GameObject::CreateInScene("c", main);
    Tracer& ta = a.AddComponent<Tracer>();
    Tracer& tb = b.AddComponent<FirstTracer>();
    Tracer& tc = c.AddComponent<Tracer>();
    c.SetActive(false);
    std::vector<Tracer*> found;
    world().FindObjectsOfType<Tracer>(found);
    EXPECT_EQ(found, (std::vector<Tracer*>{&ta, &tb})) << "subclasses included, inactive left out";
    // Emptied between the searches, so the second comparison sees only its own results.
    found.clear();
    world().FindObjectsOfType<Tracer>(found, true);
    EXPECT_EQ(found, (std::vector<Tracer*>{&ta, &tb, &tc}));
}

}  // namespace
}  // namespace engine
