// Code listeners of callback lists: order, the snapshot rule, removal and destroyed owners.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/callbacks/CallbackList.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

// Checks in which order a callback list calls its listeners and what happens when they are
// removed, destroyed or throw. Listener components and a stand-alone persistent call write
// "label:value" strings through this global pointer into a vector owned by the fixture, and the
// tests compare that vector after each Invoke. The pointer is set only while a fixture lives, so
// lists may be invoked only inside a test body.
std::vector<std::string>* g_calls = nullptr;

class Listener : public Component {
public:
    std::string label;
    void OnValue(int value) { g_calls->push_back(label + ":" + std::to_string(value)); }
    // The "-other" suffix tells this member's calls apart from OnValue's when both are registered
    // for one component.
    void Other(int value) { g_calls->push_back(label + "-other:" + std::to_string(value)); }
};

// Stands for a call that comes from data and not from code. Its target is always reported alive,
// so the list has no reason to skip it.
class RecordingCall : public PersistentCall<int> {
public:
    explicit RecordingCall(std::string label) : label_(std::move(label)) {}
    bool TargetAlive() const override { return true; }
    void Invoke(int value) override { g_calls->push_back(label_ + ":" + std::to_string(value)); }
    std::string Describe() const override { return label_; }

private:
    std::string label_;
};

class CallbackListTest : public testing::WorldTest {
protected:
    CallbackListTest() { g_calls = &calls; }
    ~CallbackListTest() override { g_calls = nullptr; }

    // Each listener gets a game object of its own, so a test can destroy one owner without
    // touching the others.
    Listener& MakeListener(const std::string& label) {
        Listener& l = Make(label).AddComponent<Listener>();
        l.label = label;
        return l;
    }

    std::vector<std::string> calls;
};

TEST_F(CallbackListTest, PersistentCallsFirstThenCodeListenersInOrderAdded) {
    CallbackList<int> list;
    Listener& a = MakeListener("a");
    Listener& b = MakeListener("b");
    list.AddListener(&b, &Listener::OnValue);
    list.AddListener(&a, &Listener::OnValue);
    // Added last but expected first in the record, which shows that the kind of call outranks the
    // order of adding.
    list.AddPersistentCall(std::make_unique<RecordingCall>("data"));
    list.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"data:1", "b:1", "a:1"}));
}

TEST_F(CallbackListTest, ChangesDuringInvocationActFromTheNextOne) {
    CallbackList<int> list;
    Listener& late = MakeListener("late");
    // Declared before the lambda, which captures it by reference. The handle is filled in when
    // AddListener returns, well before Invoke runs the lambda and reads it.
    ListenerHandle self = 0;
    self = list.AddListener([&](int v) {
        calls.push_back("adder:" + std::to_string(v));
        list.AddListener(&late, &Listener::OnValue);
        list.RemoveListener(self);
    });
    list.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"adder:1"}));
    // The first call added "late" and removed the adder, so only "late:2" is new. Had the removal
    // failed, "adder:2" would appear as well.
    list.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"adder:1", "late:2"}));
}

TEST_F(CallbackListTest, RemovalBySameOwnerAndMember) {
    CallbackList<int> list;
    Listener& a = MakeListener("a");
    list.AddListener(&a, &Listener::OnValue);
    list.AddListener(&a, &Listener::Other);
    list.RemoveListener(&a, &Listener::OnValue);
    list.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a-other:3"})) << "only that member's listener goes";
}

TEST_F(CallbackListTest, DestroyedOwnerIsSkippedAndDropped) {
    CallbackList<int> list;
    Listener& a = MakeListener("a");
    Listener& b = MakeListener("b");
    list.AddListener(&a, &Listener::OnValue);
    list.AddListener(&b, &Listener::OnValue);
    // No RemoveListener call follows; the list has to notice the dead owner itself, and after the
    // next Invoke only b's listener is counted.
    Object::DestroyImmediate(&a.gameObject());
    list.Invoke(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:4"}));
    EXPECT_EQ(list.GetListenerCount(), 1u);
}

TEST_F(CallbackListTest, ExceptionReachesTheCallerOfInvoke) {
    CallbackList<> list;
    list.AddListener([] { throw std::runtime_error("listener failed"); });
    EXPECT_THROW(list.Invoke(), std::runtime_error);
}

}  // namespace
}  // namespace engine
