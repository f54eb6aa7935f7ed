/*
 * Records state callbacks as short text lines, so a test can compare the order of events with a
 * list of strings. One behaviour is shared by all states of a controller, and its callbacks append
 * to a single journal owned by the test. That journal must outlive any callback that writes to it.
 */
#pragma once
// Shared pieces of the animator tests: a behaviour that writes what it sees into a journal.

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace engine::testing {

class JournalBehaviour : public StateMachineBehaviour {
public:
    std::vector<std::string>* journal = nullptr;
    bool recordUpdates = false;
    std::function<void(Animator&, const AnimatorStateInfo&)> onEnter;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) override {
        Write("enter", animator, info, layer);
        // The entry is written first, so whatever the callback sets off is journaled after it.
        // Calling an empty std::function would throw, hence the test.
        if (onEnter) {
            onEnter(animator, info);
        }
    }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int layer) override {
        if (recordUpdates) {
            Write("update", animator, info, layer);
        }
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo& info, int layer) override {
        Write("exit", animator, info, layer);
    }

private:
    void Write(const char* what, Animator& animator, const AnimatorStateInfo& info, int layer) {
        if (journal == nullptr) {
            return;
        }
        const AnimatorController& controller = *animator.runtimeAnimatorController;
        // The info is only asked whether it matches a name, so the controller's states are tried
        // in turn; "?" stays if none matches.
        std::string state = "?";
        for (const AnimatorState& s : controller.states) {
            if (info.IsName(s.name)) {
                state = s.name;
            }
        }
        // Gives "enter Run" for a state named Run on layer 0, and "enter Run bad layer" on another
        // layer.
        journal->push_back(std::string(what) + " " + state + (layer != 0 ? " bad layer" : ""));
    }
};

// Attaches one journal behaviour to every state of the controller.
inline JournalBehaviour& JournalAllStates(AnimatorController& controller,
                                          std::vector<std::string>& journal) {
    // The controller needs at least one state, as front() on an empty list is undefined.
    JournalBehaviour& behaviour =
        controller.AddBehaviour<JournalBehaviour>(controller.states.front().name);
    behaviour.journal = &journal;
    // Starts at 1 because the first state received the behaviour when it was created.
    for (size_t i = 1; i < controller.states.size(); ++i) {
        controller.AttachBehaviour(controller.states[i].name,
                                   Ref<StateMachineBehaviour>(&behaviour));
    }
    return behaviour;
}

}  // namespace engine::testing
