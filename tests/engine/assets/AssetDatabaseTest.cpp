// The asset database: shared assets, templates as prototypes, scene files by name, the order in
// which a loaded scene's components awake, and required siblings in data.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/DataTestTypes.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

using namespace datatest;

namespace fs = std::filesystem;

// A content folder on disk for one test, removed afterwards.
class TempContent {
public:
    // mkdtemp overwrites the six X characters in place, so the pattern must be a writable string
    // and not a literal. The content root is a child of the new folder, so removing that one
    // folder takes everything written by the test with it.
    TempContent() {
        std::string pattern = (fs::temp_directory_path() / "race-assets-XXXXXX").string();
        base_ = mkdtemp(pattern.data());
        root_ = base_ / "content";
        fs::create_directories(root_);
    }
    // Uses the error_code overload, because an exception leaving a destructor would end the whole
    // test run. A folder that can't be removed is left behind without a message.
    ~TempContent() {
        std::error_code ec;
        fs::remove_all(base_, ec);
    }
    // The path is relative to the content root, and its parent folders are created first because
    // an ofstream doesn't make them. The stream is a temporary, so it is flushed and closed at the
    // end of the statement and the file can be read as soon as this returns.
    void Write(const std::string& path, const std::string& text) const {
        const fs::path file = root_ / path;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    const fs::path& root() const { return root_; }

private:
    fs::path base_;
    fs::path root_;
};

class AssetsDatabaseTest : public testing::WorldTest {
protected:
    // The data test types must be registered before a document naming them is loaded. The record
    // is reached without going through the world, so it is emptied here to start each test from
    // nothing.
    AssetsDatabaseTest() {
        RegisterDataTestTypes(registry());
        Record().clear();
    }
    // This body runs before the destructor of WorldTest, so anything recorded during the base
    // teardown would come after this clear. The constructor therefore clears as well.
    ~AssetsDatabaseTest() override { Record().clear(); }

    // Loads additively, so scenes loaded earlier in the test stay, and steps one frame because the
    // request is asynchronous. The check is an EXPECT: after a failed load the test goes on with
    // whatever GetSceneByName returns.
    Scene Load(const std::string& name) {
        const AsyncOperation load = world().scenes().LoadSceneAsync(name, LoadSceneMode::Additive);
        StepFrames(1);
        EXPECT_FALSE(load.failed()) << load.error();
        return world().scenes().GetSceneByName(name);
    }
};

TEST_F(AssetsDatabaseTest, AssetIsLoadedOnceAndSharedByIdentity) {
    AddAsset("counters/Level", R"({"type": "Counter", "fields": {"value": 7}})");
    const char* scene = R"({"objects": [{"name": "r", "components": [
        {"type": "Recorder", "fields": {"counter": {"asset": "counters/Level"}}}]}]})";
    AddScene("One", scene);
    // Added under a folder but loaded below as plain "Two": a scene is found by its file name,
    // without the folder.
    AddScene("Levels/Two", scene);
    Scene one = Load("One");
    Scene two = Load("Two");
    auto* first = FindInScene(one, "r")->GetComponent<Recorder>();
    auto* second = FindInScene(two, "r")->GetComponent<Recorder>();
    ASSERT_TRUE(first->counter);
    // Compares addresses, not values, so two equal copies of the asset would fail here.
    EXPECT_EQ(first->counter.get(), second->counter.get());
    EXPECT_EQ(first->counter.get(), LoadAsset("counters/Level"));
    EXPECT_EQ(first->counter->value, 7);
    // Two scenes have referred to the asset by now, yet the loaded callback ran once.
    EXPECT_EQ(first->counter->loadedCalls, 1);
    EXPECT_EQ(first->counter->name(), "Level");
    EXPECT_EQ(first->counter->assetPath(), "counters/Level");

    // Values written at run time stay for the run; the file is not read again.
    first->counter->value = 9;
    Scene again = Load("One");
    EXPECT_EQ(FindInScene(again, "r")->GetComponent<Recorder>()->counter->value, 9);
}

TEST_F(AssetsDatabaseTest, AssetsMayReferToEachOther) {
    // A names B before B has been added. That works because references are followed on loading,
    // not when the document is added. Loading A then needs B, which refers back to A, so the
    // database must cope with an asset that is still being loaded.
    AddAsset("c/A", R"({"type": "Counter", "fields": {"other": {"asset": "c/B"}, "value": 1}})");
    AddAsset("c/B", R"({"type": "Counter", "fields": {"other": {"asset": "c/A"}, "value": 2}})");
    auto* a = LoadAsset<Counter>("c/A");
    auto* b = LoadAsset<Counter>("c/B");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->other.get(), b);
    EXPECT_EQ(b->other.get(), a);
    EXPECT_EQ(a->loadedCalls, 1);
    EXPECT_EQ(b->loadedCalls, 1);
}

TEST_F(AssetsDatabaseTest, WrongAssetTypeIsAnErrorNotACast) {
    AddAsset("r/Range", R"({"type": "RangeVar"})");
    EXPECT_EQ(LoadAsset<Counter>("r/Range"), nullptr);
    EXPECT_TRUE(HasLog(LogLevel::Error, "The asset \"r/Range\" is not a datatest::Counter."));
    // The same path still loads with its right type, so the failed request above did not spoil the
    // asset.
    EXPECT_NE(LoadAsset<RangeVar>("r/Range"), nullptr);
}

TEST_F(AssetsDatabaseTest, AssetMadeInCodeIsOwnedAndLoaded) {
    Counter& made = assets().CreateAsset<Counter>("Made");
    EXPECT_EQ(made.name(), "Made");
    // The loaded callback also runs for an asset without a document. Its path stays empty, since
    // there is no file it could be found by.
    EXPECT_EQ(made.loadedCalls, 1);
    EXPECT_TRUE(made.assetPath().empty());
}

TEST_F(AssetsDatabaseTest, AssetsGoWithTheirWorld) {
    // Declared outside the inner block so that it outlives the world made there.
    Ref<Asset> kept;
    {
        World other(WorldSettings{0.02f, false, LogLevel::None});
        AssetDatabase& database = AssetDatabase::Attach(other, registry());
        database.AddDocument("assets/c/X.json", R"({"type": "Counter"})");
        kept = Ref<Asset>(database.LoadAsset("c/X"));
        EXPECT_TRUE(kept);
    }
    // The reference neither keeps the asset alive nor dangles: once the owning world is gone it
    // tests as false.
    EXPECT_FALSE(kept);
}

TEST_F(AssetsDatabaseTest, TemplatePrototypesNeverAwakeAndStayOutOfScenes) {
    AddTemplate("t/Thing", R"({"name": "Thing", "components": [
        {"type": "Recorder", "fields": {"label": "prototype"}}]})");
    GameObject* prototype = LoadTemplate("t/Thing");
    ASSERT_NE(prototype, nullptr);
    // A second load gives the same object, so a change made to a prototype is seen by every later
    // user of that path.
    EXPECT_EQ(LoadTemplate("t/Thing"), prototype);
    EXPECT_FALSE(prototype->activeInHierarchy());
    EXPECT_FALSE(prototype->scene().isLoaded());
    EXPECT_EQ(world().FindObjectOfType<Recorder>(true), nullptr);
    // Two frames are enough for a pending Awake, OnEnable or Start to run, so an empty record
    // means that the Recorder on the prototype was never started.
    StepFrames(2);
    EXPECT_TRUE(Record().empty());
    EXPECT_EQ(assets().TemplatePathOf(*prototype), "t/Thing");
}

// The file lists the components in a different order from the one expected: "a-late" comes first
// in the file but awakes last. Children count as created after their parent, which puts "c-early"
// behind "b-early".
TEST_F(AssetsDatabaseTest, SceneComponentsAwakeByExecutionOrderThenCreationOrder) {
    AddScene("Ordered", R"({"objects": [
      {"name": "a", "components": [{"type": "LateRecorder", "fields": {"label": "a-late"}},
                                   {"type": "Recorder", "fields": {"label": "a-mid"}}]},
      {"name": "b", "components": [{"type": "EarlyRecorder", "fields": {"label": "b-early"}},
                                   {"type": "Recorder", "fields": {"label": "b-mid"}}],
       "children": [{"name": "c", "components": [
                       {"type": "EarlyRecorder", "fields": {"label": "c-early"}}]}]}]})");
    bool loadedSeen = false;
    // The listener writes to the same record as the components, so its place among their calls can
    // be checked.
    world().scenes().sceneLoaded.AddListener([&](Scene, LoadSceneMode) {
        loadedSeen = true;
        Record().push_back("sceneLoaded");
    });
    Load("Ordered");
    StepFrames(1);  // Start runs in the load's frame or the next one: both are past here
    EXPECT_TRUE(loadedSeen);
    // Execution order sorts first (early, middle, late) and creation order breaks ties, as with
    // a-mid before b-mid. OnEnable follows directly on the Awake of the same component, not after
    // all Awakes. The sceneLoaded event comes after the last OnEnable and before the first Start.
    EXPECT_EQ(Record(),
              (std::vector<std::string>{
                  "b-early.Awake", "b-early.OnEnable", "c-early.Awake", "c-early.OnEnable",
                  "a-mid.Awake", "a-mid.OnEnable", "b-mid.Awake", "b-mid.OnEnable", "a-late.Awake",
                  "a-late.OnEnable", "sceneLoaded", "b-early.Start", "c-early.Start", "a-mid.Start",
                  "b-mid.Start", "a-late.Start"}));
}

// NeedsBody requires a Body. With none in the data one is added, with mass 1. A Body listed in the
// data is used whether it stands before or after NeedsBody, so the second case must give one Body
// of mass 5 and not an added one beside it.
TEST_F(AssetsDatabaseTest, RequiredSiblingsFromData) {
    struct Case {
        const char* components;
        float mass;
    } cases[] = {
        {R"([{"type": "NeedsBody"}])", 1.0f},
        {R"([{"type": "NeedsBody"}, {"type": "Body", "fields": {"mass": 5}}])", 5.0f},
        {R"([{"type": "Body", "fields": {"mass": 2}}, {"type": "NeedsBody"}])", 2.0f},
    };
    for (const Case& c : cases) {
        Scene scene = BuildScene(std::string(R"({"objects": [{"name": "n", "components": )") +
                                 c.components + "}]}");
        GameObject* object = FindInScene(scene, "n");
        ASSERT_NE(object, nullptr);
        std::vector<Body*> bodies;
        object->GetComponents(bodies);
        // Stops the test on a wrong count, because the next line reads the first element.
        ASSERT_EQ(bodies.size(), 1u) << c.components;
        EXPECT_EQ(bodies[0]->mass, c.mass) << c.components;
        EXPECT_NE(object->GetComponent<NeedsBody>(), nullptr);
    }
}

TEST_F(AssetsDatabaseTest, ObjectSettingsAndHierarchy) {
    // Three rotation numbers are Euler angles in degrees, four are a quaternion in x, y, z, w
    // order. The child's 0.7071068 is both the sine and the cosine of 45 degrees, which makes a
    // turn of 90 degrees about z.
    Scene scene = BuildScene(R"({"objects": [
      {"name": "Root", "tag": "Player", "layer": 3, "active": true,
       "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
       "components": [{"type": "Recorder", "enabled": false, "fields": {"label": "off"}}],
       "children": [{"name": "Child", "active": false,
                     "transform": {"rotation": [0, 0, 0.7071068, 0.7071068]}}]}]})");
    GameObject* root = FindInScene(scene, "Root");
    GameObject* child = FindInScene(scene, "Child");
    ASSERT_NE(root, nullptr);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(root->tag(), "Player");
    EXPECT_EQ(root->layer(), 3);
    EXPECT_LT(Vector3::Distance(root->transform().localPosition(), Vector3(1, 2, 3)), 1e-6f);
    EXPECT_NEAR(root->transform().localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(root->transform().localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(child->transform().parent(), &root->transform());
    EXPECT_FALSE(child->activeSelf());
    EXPECT_NEAR(child->transform().localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_FALSE(root->GetComponent<Recorder>()->enabled());
    // A disabled component on an active object still gets Awake, but no OnEnable.
    EXPECT_EQ(Record(), (std::vector<std::string>{"off.Awake"}));
}

TEST_F(AssetsDatabaseTest, ScenesLoadFromTheContentFolderByFileName) {
    TempContent content;
    content.Write("scenes/Levels/Level01.json", R"({"objects": [{"name": "Start"}]})");
    content.Write("assets/c/Disk.json", R"({"type": "Counter", "fields": {"value": 3}})");
    // The root is the folder that holds "scenes" and "assets". Below it, assets/c/Disk.json is
    // asked for as "c/Disk" and the level by its bare file name.
    assets().SetContentRoot(content.root());
    Scene level = Load("Level01");
    EXPECT_TRUE(level.isLoaded());
    EXPECT_NE(FindInScene(level, "Start"), nullptr);
    EXPECT_EQ(LoadAsset<Counter>("c/Disk")->value, 3);

    // An in-memory document of the same path wins over the file.
    AddAsset("c/Memory", R"({"type": "Counter", "fields": {"value": 4}})");
    content.Write("assets/c/Memory.json", R"({"type": "Counter", "fields": {"value": 5}})");
    EXPECT_EQ(LoadAsset<Counter>("c/Memory")->value, 4);
}

// Both paths end in the file name "Menu". The load fails instead of picking one of them, and the
// log names both files as well as the reason for the failed load.
TEST_F(AssetsDatabaseTest, TwoScenesOfOneNameLoadNeither) {
    AddScene("Menu", R"({"objects": []})");
    AddScene("UI/Menu", R"({"objects": []})");
    const AsyncOperation load = world().scenes().LoadSceneAsync("Menu");
    StepFrames(1);
    EXPECT_TRUE(load.failed());
    EXPECT_TRUE(HasLog(LogLevel::Error,
                       "content/scenes: the scene name \"Menu\" is used by "
                       "content/scenes/Menu.json and content/scenes/UI/Menu.json; scene names "
                       "must be unique"));
    EXPECT_TRUE(HasLog(LogLevel::Error, "its name is used by more than one scene file"));
}

TEST_F(AssetsDatabaseTest, SceneSourcesInCodeComeFirst) {
    AddScene("Coded", R"({"objects": [{"name": "FromFile"}]})");
    // The name is now known from a document and from code. Only the object made by the function
    // may turn up, so the two sources are not merged.
    world().scenes().Register("Coded", [](Scene) {
        GameObject::Create("FromCode");
        return true;
    });
    Scene scene = Load("Coded");
    EXPECT_NE(FindInScene(scene, "FromCode"), nullptr);
    EXPECT_EQ(FindInScene(scene, "FromFile"), nullptr);
}

}  // namespace
}  // namespace engine
