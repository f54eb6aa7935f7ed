// The scene-readiness handshake: what is counted, when the report comes, and what is not waited
// for.

#include <gtest/gtest.h>

#include "game/game_flow/scenes/SceneInitializer.h"
#include "tests/support/WorldTest.h"

namespace Brenvale::SceneManager {
namespace {

// Signal() forwards to the inherited Initialize(), letting a test choose exactly when, and how
// often, each object reports.
class TestInitializer : public Initializer {
public:
    void Signal() { Initialize(); }
};

// The listener is attached in the constructor, before any InitScene() call, so a report made
// inside that call is counted too. Each report also has its scene and sender checked.
class SceneInitializerTest : public engine::testing::WorldTest {
protected:
    SceneInitializerTest() {
        scene = world().scenes().CreateScene("Level");
        other = world().scenes().CreateScene("Other");
        sceneInitializer =
            &engine::GameObject::CreateInScene("init", scene).AddComponent<SceneInitializer>();
        sceneInitializer->verbose = true;
        sceneInitializer->OnSceneInitialized.AddListener(
            [this](engine::Scene s, SceneInitializer* who) {
                ++reports;
                EXPECT_EQ(s, scene);
                EXPECT_EQ(who, sceneInitializer);
            });
    }

    // The object's name matters: with verbose on, it is what the log lists, as in " - a".
    TestInitializer& AddInitializer(engine::Scene in, const char* name) {
        return engine::GameObject::CreateInScene(name, in).AddComponent<TestInitializer>();
    }

    engine::Scene scene;
    engine::Scene other;
    SceneInitializer* sceneInitializer = nullptr;
    int reports = 0;
};

TEST_F(SceneInitializerTest, NoInitializerReportsInsideInitScene) {
    // With nothing to wait for, the report arrives before InitScene() returns, so no frame is
    // stepped.
    sceneInitializer->InitScene();
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(HasLog(engine::LogLevel::Info,
                       "SceneInitializer of Level: No initializer => scene initialized"));
}

TEST_F(SceneInitializerTest, ReportsWithTheLastExpectedSignalOnly) {
    TestInitializer& a = AddInitializer(scene, "a");
    TestInitializer& b = AddInitializer(scene, "b");
    TestInitializer& elsewhere = AddInitializer(other, "elsewhere");
    TestInitializer& inactive = AddInitializer(scene, "inactive");
    // Must come before InitScene(), since that call decides which initializers are expected.
    inactive.gameObject().SetActive(false);
    a.Signal();  // before InitScene: not counted
    sceneInitializer->InitScene();
    EXPECT_EQ(sceneInitializer->initializers().size(), 2u)
        << "other scenes and inactive objects are left out";
    EXPECT_TRUE(HasLog(engine::LogLevel::Info, "2 initializer(s) found"));
    EXPECT_TRUE(HasLog(engine::LogLevel::Info, " - a"));
    elsewhere.Signal();
    inactive.Signal();
    // First of two expected signals: the count is 1, because neither the early signal nor those of
    // the excluded objects were added.
    a.Signal();
    EXPECT_EQ(reports, 0);
    b.Signal();
    EXPECT_EQ(reports, 1);
    // The count goes to 3, past the expected 2. Reaching the total does not detach the listeners,
    // so code handling the report must cope with more than one.
    a.Signal();
    EXPECT_EQ(reports, 2) << "every further signal reports again";
}

TEST_F(SceneInitializerTest, SignalsAreCountedNotMatchedAndSecondInitSceneDoublesListeners) {
    TestInitializer& a = AddInitializer(scene, "a");
    // This one never signals; it only raises the expected count to 2.
    AddInitializer(scene, "b");
    sceneInitializer->InitScene();
    a.Signal();
    a.Signal();
    EXPECT_EQ(reports, 1) << "one initializer signalling twice completes the count";
    // The count restarts at 0, but the listeners from the first call stay. One signal from "a"
    // then runs two listeners, giving 1 and then 2, and only the second step reports.
    sceneInitializer->InitScene();
    a.Signal();
    EXPECT_EQ(sceneInitializer->initializersDoneCount(), 2) << "each signal now counts twice";
    EXPECT_EQ(reports, 2) << "the second of the two listeners reaches the count and reports";
}

TEST_F(SceneInitializerTest, QuietWithoutVerbose) {
    // The constructor turned verbose on, so it has to be switched off before InitScene() writes
    // its messages.
    sceneInitializer->verbose = false;
    sceneInitializer->InitScene();
    EXPECT_EQ(CountLogs(engine::LogLevel::Info, "SceneInitializer of"), 0);
}

}  // namespace
}  // namespace Brenvale::SceneManager
