// Event listeners: registered exactly while enabled, responses receive the raised values.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/shared_assets/game_events/GameEvent.h"
#include "game/shared_assets/game_events/GameEventListener.h"
#include "game/shared_assets/game_events/StringGameEvent.h"
#include "game/shared_assets/game_events/StringGameEventListener.h"
#include "game/shared_assets/game_events/TransformGameEvent.h"
#include "game/shared_assets/game_events/TransformGameEventListener.h"
#include "tests/game/shared_assets/TestAccess.h"
#include "tests/support/WorldTest.h"

namespace Brenvale::SharedAssets::GameEvents {
namespace {

using testing::AddConfigured;
using testing::OwnedAsset;

// Fixture around a single event asset. Listen attaches a counting listener, the test then toggles,
// destroys or unloads it, and the next Raise shows through the count whether it was still
// registered.
class SharedAssetsGameEventListenerTest : public engine::testing::WorldTest {
protected:
    // The event is assigned inside the AddConfigured callback so that the listener already has it
    // when it first enables. The response keeps a reference to `count`, so the caller's variable
    // has to outlive every raise the listener can still answer.
    GameEventListener<>& Listen(engine::GameObject& object, int& count) {
        auto& listener = AddConfigured<GameEventListener<>>(
            object, [&](auto& l) { l.*TestAccess::listenerEvent = event.ref(); });
        listener.response.AddListener([&count] { ++count; });
        return listener;
    }

    OwnedAsset<GameEvent<>> event{"PlayerWon"};
};

TEST_F(SharedAssetsGameEventListenerTest, ToggledListenerStillAnswersOncePerRaise) {
    int count = 0;
    GameEventListener<>& listener = Listen(Make("listener"), count);
    // With the one at creation and the one from the SetActive pair below, the listener registers
    // five times in all; a count of 1 shows that the entries do not pile up.
    for (int i = 0; i < 3; ++i) {
        listener.SetEnabled(false);
        listener.SetEnabled(true);
    }
    listener.gameObject().SetActive(false);
    listener.gameObject().SetActive(true);
    event->Raise();
    EXPECT_EQ(count, 1);
}

TEST_F(SharedAssetsGameEventListenerTest, DisabledOrDestroyedListenerIsNotCalled) {
    int disabledCount = 0;
    int destroyedCount = 0;
    GameEventListener<>& disabled = Listen(Make("disabled"), disabledCount);
    GameEventListener<>& destroyed = Listen(Make("destroyed"), destroyedCount);
    disabled.SetEnabled(false);
    // No frame is stepped before the raise, so the listener has to be off the event by the time
    // this call returns.
    engine::Object::DestroyImmediate(&destroyed.gameObject());
    event->Raise();
    EXPECT_EQ(disabledCount, 0);
    EXPECT_EQ(destroyedCount, 0);
    // Zero counts show that the responses stayed silent; the warning adds that the event itself
    // found nobody to call.
    EXPECT_TRUE(HasLog(engine::LogLevel::Warning, "nobody is listening"));
}

TEST_F(SharedAssetsGameEventListenerTest, TheOneEnabledLastAnswersFirst) {
    std::vector<std::string> order;
    // Listen needs a counter, but this test reads only `order`, filled by a second response on
    // each listener.
    int ignored = 0;
    GameEventListener<>& first = Listen(Make("first"), ignored);
    GameEventListener<>& second = Listen(Make("second"), ignored);
    first.response.AddListener([&] { order.push_back("first"); });
    second.response.AddListener([&] { order.push_back("second"); });
    // Re-enabling moves a listener to the end of the list.
    first.SetEnabled(false);
    first.SetEnabled(true);
    event->Raise();
    // The list now runs second, first, and a raise walks it from the back, so "first" answers
    // before "second".
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SharedAssetsGameEventListenerTest, UnloadingTheSceneUnregisters) {
    engine::Scene level = world().scenes().CreateScene("Level");
    int count = 0;
    Listen(engine::GameObject::CreateInScene("listener", level), count);
    world().scenes().UnloadSceneAsync(level);
    // The unload is asynchronous; this frame lets it finish, and the listener unregister, before
    // the raise.
    StepFrames(1);
    event->Raise();
    EXPECT_EQ(count, 0);
}

TEST_F(SharedAssetsGameEventListenerTest, ListenerWithoutEventReportsAndNeverResponds) {
    engine::GameObject& object = Make("orphan");
    // Plain AddComponent leaves the event unset, so the error is logged on enabling, before any
    // response is attached.
    auto& listener = object.AddComponent<GameEventListener<>>();
    int count = 0;
    listener.response.AddListener([&] { ++count; });
    EXPECT_TRUE(HasLog(engine::LogLevel::Error, "no event"));
    event->Raise();
    // Disabling takes the unregister path, which has to cope with the missing event as well.
    listener.SetEnabled(false);
    EXPECT_EQ(count, 0);
}

TEST_F(SharedAssetsGameEventListenerTest, BoundOnEventRaisedInvokesTheResponse) {
    int count = 0;
    engine::GameObject& object = Make("listener");
    // Deactivated before the listener is added, so it never registers and the count can come only
    // from the direct call.
    object.SetActive(false);
    GameEventListener<>& listener = Listen(object, count);
    // Scene data may call it directly, registered or not.
    listener.OnEventRaised();
    EXPECT_EQ(count, 1);
}

TEST_F(SharedAssetsGameEventListenerTest, TypedListenersPassValuesUnchanged) {
    OwnedAsset<StringGameEvent> said{"Said"};
    auto& text = AddConfigured<StringGameEventListener>(Make("text"), [&](auto& l) {
        l.*TestAccess::typedListenerEvent<StringGameEventListener> = said.ref();
    });
    std::vector<std::optional<std::string>> heard;
    text.response.AddListener([&](std::optional<std::string> s) { heard.push_back(s); });
    said->Raise(std::string("go"));
    said->Raise(std::nullopt);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], std::optional<std::string>("go"));
    // The missing string has to arrive as nullopt, distinct from an empty string.
    EXPECT_FALSE(heard[1].has_value());

    OwnedAsset<TransformGameEvent> spawned{"Spawned"};
    auto& where = AddConfigured<TransformGameEventListener>(Make("where"), [&](auto& l) {
        l.*TestAccess::typedListenerEvent<TransformGameEventListener> = spawned.ref();
    });
    engine::Transform* got = nullptr;
    where.response.AddListener([&](engine::Ref<engine::Transform> t) { got = t.get(); });
    engine::GameObject& runner = Make("runner");
    spawned->Raise(engine::Ref<engine::Transform>(runner.transform()));
    // Compares addresses: the response has to receive the runner's own transform.
    EXPECT_EQ(got, &runner.transform());
}

}  // namespace
}  // namespace Brenvale::SharedAssets::GameEvents
