// Callback lists bound in data: what each kind of call receives, the order of persistent calls
// and code listeners, destroyed targets, and exceptions.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/DataTestTypes.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

using datatest::Probe;
using datatest::Record;
using datatest::Relay;
using datatest::Target;

// Loads a scene whose callback lists are written in JSON, invokes a list from code and reads what
// was called from a shared record of strings. Build puts the fields under test on a Probe or
// Relay, where each call names a target, a method and perhaps a fixed argument. Targets append
// lines such as "t.TakeInt 3", so one comparison checks which calls ran, in what order and with
// which values. Calls that leave no line are checked through the state they change.
class ReflectCallbackBindingTest : public testing::WorldTest {
protected:
    // Record() is shared beyond one fixture object, so it is emptied here and again in the
    // destructor to keep lines from one test out of the next.
    ReflectCallbackBindingTest() {
        datatest::RegisterDataTestTypes(registry());
        AddAsset("counters/C", R"({"type": "Counter"})");
        Record().clear();
    }
    ~ReflectCallbackBindingTest() override { Record().clear(); }

    // A scene with a Probe on "p" whose fields are `probeFields`, and targets "t", "u" (a
    // Target each), "sw" (a bare object) and "off" (a Target to disable).
    Probe& Build(const std::string& probeFields, const std::string& relayFields = "{}") {
        // The field texts are pasted into the JSON as they are, so each must be a complete JSON
        // object; "{}" sets nothing.
        scene_ =
            BuildScene(R"({"objects": [
          {"id": "p", "name": "p", "components": [{"type": "Probe", "fields": )" +
                       probeFields + R"(}, {"type": "Relay", "fields": )" + relayFields + R"(}]},
          {"id": "t", "name": "t", "components": [{"type": "Target"}]},
          {"id": "u", "name": "u", "components": [{"type": "Target"}]},
          {"id": "sw", "name": "sw"},
          {"id": "off", "name": "off", "components": [{"type": "Target"}]}]})");
        return *Named("p")->GetComponent<Probe>();
    }
    GameObject* Named(const char* name) { return FindInScene(scene_, name); }

    Scene scene_;
};

TEST_F(ReflectCallbackBindingTest, PersistentCallsInOrderThenCodeListeners) {
    // A call without "arg" gets the invoked value, 2.5, while "arg": 3 overrides it. Ping takes no
    // value at all, and the call on enabled sets that component's state.
    Probe& probe = Build(R"({"onFloat": {"calls": [
        {"target": {"object": "t", "component": "Target"}, "method": "TakeFloat"},
        {"target": {"object": "t", "component": "Target"}, "method": "TakeInt", "arg": 3},
        {"target": {"object": "u", "component": "Target"}, "method": "Speed"},
        {"target": {"object": "sw"}, "method": "SetActive", "arg": false},
        {"target": {"object": "off", "component": "Target"}, "method": "enabled", "arg": false},
        {"target": {"object": "u", "component": "Target"}, "method": "Ping"}]}})");
    probe.onFloat.AddListener(
        [](float v) { Record().push_back("code " + datatest::Target::Format(v)); });
    // Listeners added in code aren't counted: six persistent calls, not seven.
    ASSERT_EQ(probe.onFloat.GetPersistentEventCount(), 6u);
    EXPECT_EQ(probe.onFloat.GetPersistentCall(0)->Describe(), "t.TakeFloat");

    probe.onFloat.Invoke(2.5f);
    // Seven calls leave five lines, since SetActive and enabled change state and write nothing.
    // The code listener comes last.
    EXPECT_EQ(Record(), (std::vector<std::string>{"t.TakeFloat 2.5", "t.TakeInt 3", "u.Speed 2.5",
                                                  "u.Ping", "code 2.5"}));
    EXPECT_FALSE(Named("sw")->activeSelf());
    EXPECT_FALSE(Named("off")->GetComponent<Target>()->enabled());
}

TEST_F(ReflectCallbackBindingTest, FixedArgumentsOfEveryKind) {
    // This list passes no values, so each argument has to come from the data. TakeTarget gets a
    // component although its argument names only the object, and null is a legal argument for
    // TakeObject.
    Probe& probe = Build(R"({"onNone": {"calls": [
        {"target": {"object": "t", "component": "Target"}, "method": "TakeBool", "arg": true},
        {"target": {"object": "t", "component": "Target"}, "method": "TakeFloat", "arg": 0.5},
        {"target": {"object": "t", "component": "Target"}, "method": "TakeText", "arg": "go"},
        {"target": {"object": "t", "component": "Target"}, "method": "TakeObject",
         "arg": {"object": "sw"}},
        {"target": {"object": "t", "component": "Target"}, "method": "TakeObject", "arg": null},
        {"target": {"object": "t", "component": "Target"}, "method": "TakeTarget",
         "arg": {"object": "u"}},
        {"target": {"asset": "counters/C"}, "method": "Add", "arg": 5},
        {"target": {"asset": "counters/C"}, "method": "Value", "arg": 2}]}})");
    auto* counter = LoadAsset<datatest::Counter>("counters/C");
    int changes = 0;
    counter->ValueChanged.AddListener([&changes] { ++changes; });

    probe.onNone.Invoke();
    EXPECT_EQ(Record(),
              (std::vector<std::string>{"t.TakeBool true", "t.TakeFloat 0.5", "t.TakeText go",
                                        "t.TakeObject sw", "t.TakeObject null", "t.TakeTarget u"}));
    EXPECT_EQ(counter->value, 2);  // 5 added, then the property set to 2
    // Two calls reach the counter, yet together they raise ValueChanged once.
    EXPECT_EQ(changes, 1);
}

TEST_F(ReflectCallbackBindingTest, ListsOfTwoAndFourArguments) {
    Build("{}", R"({
      "onPair": {"calls": [
        {"target": {"object": "t", "component": "Target"}, "method": "TakeTwo"},
        {"target": {"object": "u", "component": "Target"}, "method": "Ping"}]},
      "onFour": {"calls": [
        {"target": {"object": "t", "component": "Target"}, "method": "TakeFour"}]}})");
    Relay& relay = *Named("p")->GetComponent<Relay>();
    relay.onPair.Invoke(1.5f, 7);
    relay.onFour.Invoke(1, 2.0f, true, "four");
    EXPECT_EQ(Record(),
              (std::vector<std::string>{"t.TakeTwo 1.5 7", "u.Ping", "t.TakeFour 1 2 true four"}));
}

TEST_F(ReflectCallbackBindingTest, DestroyedTargetIsSkipped) {
    Probe& probe = Build(R"({"onNone": {"calls": [
        {"target": {"object": "t", "component": "Target"}, "method": "Ping"},
        {"target": {"object": "u", "component": "Target"}, "method": "Ping"},
        {"target": {"object": "t", "component": "Target"}, "method": "TakeObject",
         "arg": {"object": "sw"}}]}})");
    // Both the first and third calls target t. The third also has a destroyed argument, but the
    // dead target decides: the call is skipped rather than made with null.
    Object::DestroyImmediate(Named("t"));
    Object::DestroyImmediate(Named("sw"));
    probe.onNone.Invoke();
    EXPECT_EQ(Record(), (std::vector<std::string>{"u.Ping"}));
}

TEST_F(ReflectCallbackBindingTest, DestroyedObjectArgumentPassesNull) {
    Probe& probe = Build(R"({"onNone": {"calls": [
        {"target": {"object": "t", "component": "Target"}, "method": "TakeObject",
         "arg": {"object": "sw"}}]}})");
    Object::DestroyImmediate(Named("sw"));
    // The target is still alive here, so the call is made and only its argument becomes null.
    probe.onNone.Invoke();
    EXPECT_EQ(Record(), (std::vector<std::string>{"t.TakeObject null"}));
}

TEST_F(ReflectCallbackBindingTest, DestroyedObjectForAReferenceParameterThrows) {
    Probe& probe = Build(R"({"onNone": {"calls": [
        {"target": {"object": "t", "component": "Target"}, "method": "TakeTarget",
         "arg": {"object": "u"}}]}})");
    Object::DestroyImmediate(Named("u"));
    // TakeTarget takes a reference, which can't be null, so the call throws where TakeObject would
    // have received null.
    EXPECT_THROW(probe.onNone.Invoke(), NullReferenceError);
}

TEST_F(ReflectCallbackBindingTest, ExceptionReachesTheCallerOfInvoke) {
    Probe& probe = Build(R"({"onNone": {"calls": [
        {"target": {"object": "t", "component": "Target"}, "method": "Ping"},
        {"target": {"object": "t", "component": "Target"}, "method": "Boom"},
        {"target": {"object": "u", "component": "Target"}, "method": "Ping"}]}})");
    probe.onNone.AddListener([] { Record().push_back("code"); });
    EXPECT_THROW(probe.onNone.Invoke(), std::runtime_error);
    // The exception ends the run of the list: neither the later Ping on u nor the code listener
    // leaves a line.
    EXPECT_EQ(Record(), (std::vector<std::string>{"t.Ping"}));

    // This is the same Probe under another name. Its onFloat list holds only the listener added
    // here, so a throw from a code listener is tested on its own.
    Probe& other = *Named("p")->GetComponent<Probe>();
    other.onFloat.AddListener([](float) { throw std::logic_error("listener"); });
    EXPECT_THROW(other.onFloat.Invoke(1.0f), std::logic_error);
}

TEST_F(ReflectCallbackBindingTest, ObjectLoadedFromDataBindsAsItsWrittenForm) {
    Probe& probe = Build(R"({"onNone": {"calls": [
        {"target": {"object": "t", "component": "Target"}, "method": "TakeInt", "arg": 9}]}})");
    // Instantiate writes and reads the bindings again: the copy calls the same target.
    Probe& copy = Instantiate(probe);
    // Only the copy is invoked, so the single line comes from its own rebuilt binding, which still
    // points at t outside the copied object.
    copy.onNone.Invoke();
    EXPECT_EQ(Record(), (std::vector<std::string>{"t.TakeInt 9"}));
}

}  // namespace
}  // namespace engine
