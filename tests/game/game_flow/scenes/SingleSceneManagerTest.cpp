// Opening and closing one configured scene from scene data.

#include <gtest/gtest.h>

#include <string>

#include "game/game_flow/scenes/SingleSceneManager.h"
#include "tests/game/game_flow/GameFlowTestSupport.h"

namespace Brenvale::SceneManager {
namespace {

using GameFlowTesting::LevelSceneJson;
using GameFlowTesting::TransitionManagerJson;

// Loads a "Main" scene that holds a transition manager and one SingleSceneManager, then calls Open
// or Close and checks what was queued and which scenes are loaded. The constructor adds the second
// cover template and the "Shop" scene first, because the objects made later refer to both by name.
// Loads, covers and unloads finish over later frames, so the tests step the world between a call
// and its result.
class SingleSceneManagerTest : public GameFlowTesting::GameFlowTest {
protected:
    SingleSceneManagerTest() {
        AddTemplate("covers/Other",
                    GameFlowTesting::ShippedContent("templates/covers/Transition.json"));
        AddScene("UI/Shop", LevelSceneJson());
    }

    // The main scene with the transition manager and one SingleSceneManager for "Shop".
    SingleSceneManager& Build(const std::string& fields) {
        // `fields` lands right after "sceneName" in the same JSON object, so it must be empty or
        // begin with a comma.
        const engine::Scene scene =
            BuildScene("{\"objects\": [" + TransitionManagerJson() +
                           R"(, {"id": "shop", "name": "ShopButton", "components": [
                {"type": "SingleSceneManager", "fields": {"sceneName": "Shop")" +
                           fields + "}}]}]}",
                       nullptr, "Main");
        return *FindInScene(scene, "ShopButton")->GetComponent<SingleSceneManager>();
    }
};

TEST_F(SingleSceneManagerTest, OpenUsesTheChosenCover) {
    struct Case {
        const char* label;
        const char* fields;
        int covers;
    };
    const Case cases[] = {
        {"the manager's default cover", "", 1},
        {"its own cover", R"(, "useDefaultTransition": false,
            "transition": {"template": "covers/Other", "component": "Transition"})",
         1},
        {"its own cover, left empty: no cover", R"(, "useDefaultTransition": false)", 0},
    };
    for (const Case& c : cases) {
        SingleSceneManager& opener = Build(c.fields);
        auto& manager = *Transitions::SceneTransitionManager::Instance();
        opener.Open();
        // No frame has run since Open, so the cover and the queued load must both exist as soon as
        // it returns. The case without a cover still queues its load.
        EXPECT_EQ(CoverCount(), c.covers) << c.label;
        ASSERT_EQ(manager.loadingScenes().size(), 1u) << c.label;
        EXPECT_EQ(manager.loadingScenes()[0].sceneName, "Shop") << c.label;
        EXPECT_EQ(manager.loadingScenes()[0].loadSceneMode, engine::LoadSceneMode::Additive)
            << c.label;
        EXPECT_TRUE(manager.loadingScenes()[0].transitionLoadedCallback.IsEmpty()) << c.label;
        ASSERT_TRUE(StepUntil([&] { return IsLoaded("Shop") && CoverCount() == 0; })) << c.label;
        // Both scenes go before the next round, so its Build does not add a second "Main" and its
        // wait cannot be met by the old "Shop". The step lets the unloads take effect.
        world().scenes().UnloadSceneAsync("Shop");
        world().scenes().UnloadSceneAsync("Main");
        StepFrames(1);
    }
}

TEST_F(SingleSceneManagerTest, CloseUnloadsTheSceneOnlyWhenItIsLoaded) {
    SingleSceneManager& opener = Build("");
    opener.Close();
    StepFrames(1);
    EXPECT_EQ(CountLogs(engine::LogLevel::Error), 0) << "closing a scene that is not there";

    // Loaded straight through the scene system, so Close is tested without Open having run before
    // it.
    world().scenes().LoadSceneAsync("Shop", engine::LoadSceneMode::Additive);
    StepFrames(1);
    ASSERT_TRUE(IsLoaded("Shop"));
    opener.Close();
    EXPECT_TRUE(IsLoaded("Shop")) << "the unload is not immediate";
    StepFrames(1);
    EXPECT_FALSE(IsLoaded("Shop"));
}

}  // namespace
}  // namespace Brenvale::SceneManager
