// Finish line: the first collider through decides, by its own object's tag, once.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "game/race/hazards/FinishLine.h"
#include "tests/game/race/hazards/HazardsFixture.h"

namespace race_testing {
namespace {

using engine::Vector3;
using Notes_t = std::vector<std::string>;

// Sends runners through a trigger box at z = 10 and checks which game events are raised and in
// what order. The constructor adds the event assets first, because the finish line and the
// listeners refer to them by path. A test joins the strings from Finish, Listeners and Runner into
// one scene, calls Run to launch the named runners, and reads the order of events from Notes().
class RaceFinishLineTest : public RaceHazardsTest {
protected:
    RaceFinishLineTest() {
        for (const char* event : {"FinishLineCrossed", "PlayerWon", "PlayerLost"}) {
            AddAsset(std::string("events/") + event, R"({"type": "GameEvent"})");
        }
    }

    // A listener per event that notes the event's name.
    static std::string Listeners() {
        // Every listener begins with a comma, so this text has to follow another object in the
        // list, as it does after Finish().
        std::string objects;
        for (const char* event : {"FinishLineCrossed", "PlayerWon", "PlayerLost"}) {
            objects += R"(, {"name": "on)" + std::string(event) +
                       R"(", "components": [{"type": "GameEventListener", "fields": {
                           "gameEvent": {"asset": "events/)" +
                       event + R"("}, "response": {"calls": [)" + NoteCall(event) + "]}}}]}";
        }
        return objects;
    }

    static std::string Finish(bool withEvents = true) {
        // Without events the component's field list is empty, while the trigger box stays the
        // same.
        const std::string events =
            withEvents ? R"("FinishLineCrossed": {"asset": "events/FinishLineCrossed"},
                          "PlayerWon": {"asset": "events/PlayerWon"},
                          "PlayerLost": {"asset": "events/PlayerLost"})"
                       : "";
        // The box is 20 wide and centred on x = 0, so runners at x = -3 and x = 3 both pass
        // through it. Its near face is at z = 9.75.
        return R"({"id": "finish", "name": "finish", "tag": "Finish",
                   "transform": {"position": [0, 0, 10]}, "components": [
                   {"type": "BoxCollider", "fields": {"size": [20, 4, 0.5], "isTrigger": true}},
                   {"type": "FinishLine", "fields": {)" +
               events + "}}]}";
    }

    // A floating runner at (x, 0, z) heading +z; its collider sits on the runner's own object,
    // or on a child object when `colliderOnChild`.
    static std::string Runner(const std::string& id, const std::string& tag, float x, float z,
                              bool colliderOnChild = false) {
        // With `colliderOnChild` the capsule moves to a child named after the runner with "Body"
        // added. That child is given no tag, so the runner's tag stays on the parent only.
        const std::string capsule = R"({"type": "CapsuleCollider", "fields": {"radius": 0.4}})";
        return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "tag": ")" + tag +
               R"(", "transform": {"position": [)" + std::to_string(x) + ", 0, " +
               std::to_string(z) + R"(]}, "components": [
                   {"type": "Rigidbody", "fields": {"useGravity": false}})" +
               (colliderOnChild ? "]" + std::string(R"(, "children": [{"name": ")") + id +
                                      R"(Body", "components": [)" + capsule + "]}]"
                                : ", " + capsule + "]") +
               "}";
    }

    void Run(const std::vector<std::string>& runners) {
        // All runners get the same speed, so their starting z alone decides who arrives first.
        for (const std::string& name : runners) {
            ComponentOf<engine::Rigidbody>(name).SetVelocity(Vector3(0, 0, 6));
        }
        // 200 steps are 4 seconds or 24 metres at speed 6, so a runner starting at z = 0 is also
        // well through the line.
        Steps(200);
    }
};

// `notes` lists the expected events in the order they are raised, not just as a set.
struct RaceCase {
    const char* name;
    const char* firstTag;
    bool firstColliderOnChild;
    const char* secondTag;
    Notes_t notes;
};

void PrintTo(const RaceCase& c, std::ostream* os) {
    *os << c.name;
}

class RaceFinishLineOrderTest : public RaceFinishLineTest,
                                public ::testing::WithParamInterface<RaceCase> {};

TEST_P(RaceFinishLineOrderTest, FirstEntrantDecidesOnce) {
    const RaceCase& c = GetParam();
    // "first" starts 4 metres ahead, which at speed 6 is about 0.67 seconds. The lanes are 6
    // metres apart, so the runners never touch each other.
    Build(Finish() + Listeners() + "," +
          Runner("first", c.firstTag, -3, 4, c.firstColliderOnChild) + "," +
          Runner("second", c.secondTag, 3, 0));
    Run({"first", "second"});
    // The second runner has crossed as well by now, so two notes and no more show that its entry
    // was ignored.
    EXPECT_EQ(Notes(), c.notes);
    EXPECT_TRUE(ComponentOf<FinishLine>("finish")._hasBeenTriggered);
    EXPECT_EQ(CountLogs(engine::LogLevel::Warning), 0);
}

// In the child collider case the first runner is tagged "Player", but the object that enters the
// trigger is its untagged child, so the race counts as lost. The tag is read from the collider's
// own object and not from its parents.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaceFinishLineOrderTest,
    ::testing::Values(
        RaceCase{
            "PlayerFirstWins", "Player", false, "Untagged", {"FinishLineCrossed", "PlayerWon"}},
        RaceCase{
            "OpponentFirstLoses", "Untagged", false, "Player", {"FinishLineCrossed", "PlayerLost"}},
        RaceCase{"PlayerTagOnTheParentOnlyLoses",
                 "Player",
                 true,
                 "Untagged",
                 {"FinishLineCrossed", "PlayerLost"}},
        RaceCase{
            "AnyOtherTagLoses", "Finish", false, "Player", {"FinishLineCrossed", "PlayerLost"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(RaceFinishLineTest, UnsetEventsAreSkipped) {
    Build(Finish(false) + Listeners() + "," + Runner("player", "Player", 0, 0));
    Run({"player"});
    // The listeners are in the scene, so silence means that no event was raised. The line still
    // counts as triggered.
    EXPECT_TRUE(Notes().empty());
    EXPECT_TRUE(ComponentOf<FinishLine>("finish")._hasBeenTriggered);
    EXPECT_EQ(CountLogs(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace race_testing
