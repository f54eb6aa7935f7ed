// Game events: raise order over live positions, registration rules, warnings, nesting, errors.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/shared_assets/game_events/GameEvent.h"
#include "game/shared_assets/game_events/GameEventListener.h"
#include "game/shared_assets/game_events/IntGameEvent.h"
#include "game/shared_assets/game_events/IntGameEventListener.h"
#include "game/shared_assets/game_events/Vector3GameEvent.h"
#include "game/shared_assets/game_events/Vector3GameEventListener.h"
#include "tests/game/shared_assets/TestAccess.h"
#include "tests/support/WorldTest.h"

namespace Brenvale::SharedAssets::GameEvents {
namespace {

using testing::AddConfigured;
using testing::OwnedAsset;

// Named listeners share one event, and each appends its name to `calls` when it answers. Comparing
// the whole list checks the order as well as missing and repeated calls. The raise walks positions
// from the last down to 0 over the live list, so a response that changes the list can shift what
// the next position holds; several tests below pin down the result.
class SharedAssetsGameEventTest : public engine::testing::WorldTest {
protected:
    // A listener of `event` on its own object, enabled (and so registered) at once; its
    // response records its name.
    GameEventListener<>& Listen(const std::string& name) {
        engine::GameObject& object = Make(name);
        auto& listener = AddConfigured<GameEventListener<>>(
            object, [&](auto& l) { l.*TestAccess::listenerEvent = event.ref(); });
        // The name is captured by copy, since the parameter may refer to a temporary that ends
        // with the call. This response is added first, so the name is recorded before any response
        // a test adds later.
        listener.response.AddListener([this, name] { calls.push_back(name); });
        return listener;
    }

    OwnedAsset<GameEvent<>> event{"FinishLineCrossed"};
    std::vector<std::string> calls;
};

TEST_F(SharedAssetsGameEventTest, LastRegisteredIsCalledFirst) {
    Listen("A");
    Listen("B");
    Listen("C");
    event->Raise();
    // The list is A, B, C at positions 0 to 2, walked as 2, 1, 0.
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(SharedAssetsGameEventTest, RegisteringTwiceKeepsOneEntry) {
    GameEventListener<>& a = Listen("A");
    // Enabling has already registered A, so this second registration must not add another entry.
    event->RegisterListener(&a);
    event->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
    event->UnregisterListener(&a);
    // The entry is already gone; a repeated unregister has to do nothing.
    event->UnregisterListener(&a);
    event->Raise();
    EXPECT_EQ(calls.size(), 1u);
    // Only the second raise went unheard. The first one reached A and must not warn.
    EXPECT_EQ(CountLogs(engine::LogLevel::Warning), 1);
}

TEST_F(SharedAssetsGameEventTest, UnheardRaiseWarnsWithTheEventsName) {
    event->Raise();
    ASSERT_EQ(logs().size(), 1u);
    EXPECT_EQ(logs()[0].level, engine::LogLevel::Warning);
    // The plain event puts its own name into the text, while the typed one below uses a text
    // without it; both give the asset's name as context.
    EXPECT_EQ(logs()[0].message,
              "Hey, FinishLineCrossed's speaking, it seems that I have been raised but nobody is "
              "listening to me. Maybe something is wrong?");
    EXPECT_EQ(logs()[0].context, "FinishLineCrossed");

    OwnedAsset<IntGameEvent> typed{"Score"};
    typed->Raise(3);
    ASSERT_EQ(logs().size(), 2u);
    EXPECT_EQ(logs()[1].message,
              "It seems that I have been raised but nobody is listening to me. Maybe something is "
              "wrong?");
    EXPECT_EQ(logs()[1].context, "Score");
}

TEST_F(SharedAssetsGameEventTest, SelfUnregisteringLeavesTheWalkUndisturbed) {
    Listen("A");
    Listen("B");
    GameEventListener<>& c = Listen("C");
    // C sits at position 2 and removes itself. A and B keep positions 0 and 1, so the walk goes on
    // at 1 without skipping anyone.
    c.response.AddListener([&] { c.gameObject().SetActive(false); });
    event->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(SharedAssetsGameEventTest, ListenerRegisteredDuringARaiseWaitsForTheNext) {
    Listen("A");
    GameEventListener<>& c = Listen("C");
    engine::GameObject& dObject = Make("D");
    // Kept inactive while the listener is added, so that D registers only when C's response
    // activates the object.
    dObject.SetActive(false);
    auto& d = AddConfigured<GameEventListener<>>(
        dObject, [&](auto& l) { l.*TestAccess::listenerEvent = event.ref(); });
    d.response.AddListener([&] { calls.push_back("D"); });
    // D is appended at position 2 while the walk stands at 1 and moves down to 0, so this raise
    // passes it by. The next raise starts at 2 and calls D first.
    c.response.AddListener([&] { dObject.SetActive(true); });
    event->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "A"}));
    calls.clear();
    event->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"D", "C", "A"}));
}

TEST_F(SharedAssetsGameEventTest, RemovingAnUncalledListenerCallsTheCurrentOneTwice) {
    GameEventListener<>& a = Listen("A");
    Listen("B");
    GameEventListener<>& c = Listen("C");
    // C is at position 2 when A leaves position 0, which moves B to 0 and C to 1. The walk goes on
    // at 1 and meets C again, then B at 0; A is not called.
    c.response.AddListener([&] { a.SetEnabled(false); });
    event->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "C", "B"}));
}

TEST_F(SharedAssetsGameEventTest, RemovingACalledListenerLeavesTheWalkUndisturbed) {
    Listen("A");
    GameEventListener<>& b = Listen("B");
    GameEventListener<>& c = Listen("C");
    // B is at position 1 and removes C from 2. Nothing below the walk moves, so A at 0 follows as
    // usual.
    b.response.AddListener([&] { c.SetEnabled(false); });
    event->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(SharedAssetsGameEventTest, WalkStopsWhenResponsesShrankTheListBelowItsPosition) {
    Listen("A");
    GameEventListener<>& b = Listen("B");
    GameEventListener<>& c = Listen("C");
    c.response.AddListener([&] {
        c.SetEnabled(false);
        b.SetEnabled(false);
    });
    // After C's response only A is left, at position 0; the walk's next position (1) lies past
    // the end, so the raise ends there.
    event->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"C"}));
    calls.clear();
    // A was not reached by the raise that ended early, but it is still registered and answers this
    // one.
    event->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

TEST_F(SharedAssetsGameEventTest, NestedRaiseRunsWholeBeforeTheOuterWalkGoesOn) {
    Listen("A");
    GameEventListener<>& b = Listen("B");
    // Limits the nesting to one level. It is set before the inner Raise because that raise runs
    // this same response again and would otherwise recurse without end.
    bool raisedAgain = false;
    b.response.AddListener([&] {
        if (!raisedAgain) {
            raisedAgain = true;
            event->Raise();
        }
    });
    event->Raise();
    // The outer raise records B, the inner one then runs B and A to its end, and only after that
    // does the outer walk reach A.
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "B", "A", "A"}));
}

TEST_F(SharedAssetsGameEventTest, ErrorInAResponseEndsTheRaiseAndReachesTheCaller) {
    Listen("A");
    GameEventListener<>& b = Listen("B");
    Listen("C");
    b.response.AddListener([] { throw std::runtime_error("response failed"); });
    EXPECT_THROW(event->Raise(), std::runtime_error);
    // B's name is there because its recording response ran before the throwing one; A, next in the
    // walk, is never reached.
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B"}));
}

TEST_F(SharedAssetsGameEventTest, DestroyedListenerThatNeverUnregisteredIsSkipped) {
    Listen("A");
    GameEventListener<>& stale = Listen("Stale");
    // Swapping the event while enabled makes the disable unregister from the other event, so
    // the entry stays behind in this one.
    OwnedAsset<GameEvent<>> other{"Other"};
    stale.*TestAccess::listenerEvent = other.ref();
    engine::Object::DestroyImmediate(&stale.gameObject());
    // The list still holds A and the destroyed entry, and the walk meets the dead one first. It
    // has to pass over it and go on to A.
    event->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

TEST_F(SharedAssetsGameEventTest, TypedEventHandsTheSameArgumentsToEveryListener) {
    OwnedAsset<Vector3GameEvent> moved{"Moved"};
    std::vector<engine::Vector3> received;
    for (const char* name : {"first", "second"}) {
        auto& listener = AddConfigured<Vector3GameEventListener>(Make(name), [&](auto& l) {
            l.*TestAccess::typedListenerEvent<Vector3GameEventListener> = moved.ref();
        });
        listener.response.AddListener([&](engine::Vector3 v) { received.push_back(v); });
    }
    // Three different components, so that a mixed-up order would show.
    moved->Raise(engine::Vector3(1.0f, 2.0f, 3.0f));
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(received[1], engine::Vector3(1.0f, 2.0f, 3.0f));
}

// The forms with two to four arguments exist for future use; close one here.
class PairEvent : public GameEvent<int, float> {};
// A typed listener stores its own event and response, and the base reaches them only through the
// two overrides below. The members are public so that the test can set them without TestAccess.
class PairListener : public GameEventListener<int, float> {
public:
    engine::CallbackList<int, float> response;
    engine::Ref<PairEvent> gameEvent;

protected:
    // Null while no event is set. Within this class the name GameEvent means this function and
    // hides the template, so the return type is spelled with the base's EventType.
    EventType* GameEvent() const override { return gameEvent.get(); }
    ResponseType* Response() override { return &response; }
};

TEST_F(SharedAssetsGameEventTest, MultiArgumentEventsKeepArgumentOrder) {
    OwnedAsset<PairEvent> pair{"Pair"};
    engine::GameObject& object = Make("listener");
    auto& listener =
        AddConfigured<PairListener>(object, [&](auto& l) { l.gameEvent = pair.ref(); });
    int gotInt = 0;
    float gotFloat = 0.0f;
    listener.response.AddListener([&](int i, float f) {
        gotInt = i;
        gotFloat = f;
    });
    // Swapped arguments would show: 0.5 would turn into 0 as an int, and 4 would arrive as the
    // float.
    pair->Raise(4, 0.5f);
    EXPECT_EQ(gotInt, 4);
    EXPECT_EQ(gotFloat, 0.5f);
}

}  // namespace
}  // namespace Brenvale::SharedAssets::GameEvents
