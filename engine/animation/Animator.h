#pragma once
// Animator: plays an AnimatorController on its scene object. It holds the parameter values,
// the current state and its time, and takes transitions. The world's AnimatorSystem advances
// every enabled animator once per frame, after the routines (see docs/animation.md).
//
// Parameters are addressed by name or by StringToHash(name). An unknown parameter, or one of
// another kind, logs a warning naming it and changes nothing (reads give 0 or false).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorCurveBindings.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

class AnimatorSystem;

enum class AnimatorUpdateMode {
    Normal = 0,        // scaled frame time: pauses with the time scale
    UnscaledTime = 1,  // real frame time: plays on while the game is paused
};

class Animator : public Component {
    ENGINE_COMPONENT(Animator)

public:
    Ref<AnimatorController> runtimeAnimatorController;
    // Multiplies every state's speed.
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    static int32_t StringToHash(std::string_view name) { return NameHash(name); }

    void SetFloat(std::string_view name, float value);
    void SetFloat(int32_t id, float value);
    float GetFloat(std::string_view name);
    float GetFloat(int32_t id);
    void SetInteger(std::string_view name, int value);
    void SetInteger(int32_t id, int value);
    int GetInteger(std::string_view name);
    int GetInteger(int32_t id);
    // Bool parameters; triggers answer too, with whether they are set.
    void SetBool(std::string_view name, bool value);
    void SetBool(int32_t id, bool value);
    bool GetBool(std::string_view name);
    bool GetBool(int32_t id);
    // A trigger stays set until a transition that tests it is taken, or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int32_t id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int32_t id);

    // Quiet lookups: no warning for a parameter that does not exist.
    bool HasParameter(std::string_view name);
    bool HasParameter(int32_t id);
    // The controller's parameters (empty without a controller).
    const std::vector<AnimatorControllerParameter>& parameters();
    int parameterCount() { return static_cast<int>(parameters().size()); }

    // The one layer is 0; any other index logs an error and gives an empty state.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex);
    int layerCount() const { return 1; }

    // One evaluation of `deltaTime` seconds: enters the default state when due, advances the
    // state's time and writes its clip's curves, then takes at most one transition. The
    // AnimatorSystem calls it every frame.
    void Advance(float deltaTime);

    static void Reflect(TypeBuilder<Animator>& type) {
        type.Field("runtimeAnimatorController", &Animator::runtimeAnimatorController)
            .Field("speed", &Animator::speed)
            .Field("updateMode", &Animator::updateMode)
            // Data calls pass the name as text: bound through functions taking a string.
            .Method(
                "SetTrigger",
                +[](Animator& animator, const std::string& name) { animator.SetTrigger(name); })
            .Method(
                "ResetTrigger",
                +[](Animator& animator, const std::string& name) { animator.ResetTrigger(name); });
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct ParameterValue {
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;
    };

    // Binds to the controller when it was replaced or edited: values back to the defaults and
    // the default state due for entry. False without a playable controller.
    bool EnsureBound();
    // Index of the parameter, after binding; -1 with a warning when there is none of that kind.
    int Lookup(std::string_view name, AnimatorControllerParameterType wanted, bool boolLike);
    int Lookup(int32_t id, AnimatorControllerParameterType wanted, bool boolLike);
    int CheckKind(int index, AnimatorControllerParameterType wanted, bool boolLike);
    bool ConditionsHold(const AnimatorController::ResolvedTransition& transition) const;
    // The transition to take now, or -1.
    int ChooseTransition(const AnimatorController& controller) const;
    AnimatorStateInfo StateInfo(const AnimatorController& controller) const;
    // Runs one of the behaviour steps of the current state. False when the animator or its
    // controller went away meanwhile, which ends the update.
    bool CallBehaviours(void (StateMachineBehaviour::*step)(Animator&, const AnimatorStateInfo&,
                                                            int));

    Ref<AnimatorController> bound_;
    uint64_t boundRevision_ = 0;
    std::vector<ParameterValue> values_;
    AnimatorCurveBindings curves_;
    int state_ = -1;
    float normalizedTime_ = 0.0f;
    bool entryDue_ = false;
    AnimatorSystem* system_ = nullptr;
};

}  // namespace engine
