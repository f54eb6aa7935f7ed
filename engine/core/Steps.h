#pragma once
// Which life-cycle steps a component type implements. The engine visits a component in a phase
// only when its type overrides that step, so an idle component costs nothing per frame.

#include <cstdint>
#include <tuple>
#include <type_traits>

namespace engine {

class Component;
class GameObject;
struct Collision;
class Collider;

enum Step : uint32_t {
    kStepAwake = 1u << 0,
    kStepOnEnable = 1u << 1,
    kStepStart = 1u << 2,
    kStepUpdate = 1u << 3,
    kStepFixedUpdate = 1u << 4,
    kStepLateUpdate = 1u << 5,
    kStepOnDisable = 1u << 6,
    kStepOnDestroy = 1u << 7,
    kStepOnCollisionEnter = 1u << 8,
    kStepOnTriggerEnter = 1u << 9,
};
using StepMask = uint32_t;

// Sibling component types a component needs on its own object; AddComponent adds the missing
// ones first. A component declares them as `using RequiredComponents = engine::Requires<A, B>;`.
template <typename... T>
struct Requires {
    static void AddTo(GameObject& gameObject);
};

namespace detail {

template <typename T, typename = void>
struct HasExecutionOrder : std::false_type {};
template <typename T>
struct HasExecutionOrder<T, std::void_t<decltype(T::kExecutionOrder)>> : std::true_type {};

template <typename T, typename = void>
struct HasRequired : std::false_type {};
template <typename T>
struct HasRequired<T, std::void_t<typename T::RequiredComponents>> : std::true_type {};

// Friend of Component and of every component class (through ENGINE_COMPONENT), so it may name
// their protected steps. A step named through T whose pointer type still belongs to Component
// was not overridden anywhere between Component and T.
struct StepDetector {
    template <typename T>
    static constexpr StepMask Detect() {
        StepMask mask = 0;
        if constexpr (!std::is_same_v<decltype(&T::Awake), void (Component::*)()>)
            mask |= kStepAwake;
        if constexpr (!std::is_same_v<decltype(&T::OnEnable), void (Component::*)()>)
            mask |= kStepOnEnable;
        if constexpr (!std::is_same_v<decltype(&T::Start), void (Component::*)()>)
            mask |= kStepStart;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>)
            mask |= kStepUpdate;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
            mask |= kStepFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
            mask |= kStepLateUpdate;
        if constexpr (!std::is_same_v<decltype(&T::OnDisable), void (Component::*)()>)
            mask |= kStepOnDisable;
        if constexpr (!std::is_same_v<decltype(&T::OnDestroy), void (Component::*)()>)
            mask |= kStepOnDestroy;
        if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter),
                                      void (Component::*)(const Collision&)>)
            mask |= kStepOnCollisionEnter;
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)>)
            mask |= kStepOnTriggerEnter;
        return mask;
    }
};

}  // namespace detail

// What the engine knows of a component type without the data layer.
template <typename T>
constexpr int ExecutionOrderOf() {
    if constexpr (detail::HasExecutionOrder<T>::value) {
        return T::kExecutionOrder;
    } else {
        return 0;
    }
}

template <typename T>
constexpr StepMask StepsOf() {
    return detail::StepDetector::Detect<T>();
}

}  // namespace engine

// Put in the class body of every component that overrides a life-cycle step.
#define ENGINE_COMPONENT(Type) friend struct ::engine::detail::StepDetector;
