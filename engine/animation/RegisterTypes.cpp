/*
 * Fills a TypeRegistry with the animation enums and classes, each under a text name that includes
 * the engine namespace. AssetDatabase resolves the "type" of a document through such a registry,
 * so these strings are part of the data format, not mere labels.
 */
#include "engine/animation/RegisterTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& registry) {
    // Each pair ties the text of an enumerator to its value. An enumerator added to the C++ enum
    // has no text here until a pair is added too.
    registry.RegisterEnum<AnimatorControllerParameterType>(
        "engine::AnimatorControllerParameterType",
        {{"Float", AnimatorControllerParameterType::Float},
         {"Int", AnimatorControllerParameterType::Int},
         {"Bool", AnimatorControllerParameterType::Bool},
         {"Trigger", AnimatorControllerParameterType::Trigger}});
    registry.RegisterEnum<AnimatorConditionMode>("engine::AnimatorConditionMode",
                                                 {{"If", AnimatorConditionMode::If},
                                                  {"IfNot", AnimatorConditionMode::IfNot},
                                                  {"Greater", AnimatorConditionMode::Greater},
                                                  {"Less", AnimatorConditionMode::Less},
                                                  {"Equals", AnimatorConditionMode::Equals},
                                                  {"NotEqual", AnimatorConditionMode::NotEqual}});
    registry.RegisterEnum<AnimatorUpdateMode>("engine::AnimatorUpdateMode",
                                              {{"Normal", AnimatorUpdateMode::Normal},
                                               {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
    registry.Register<Animator>("engine::Animator");
    registry.Register<AnimatorController>("engine::AnimatorController");
    // StateMachineBehaviour derives from Asset, which the reader of asset documents demands of the
    // type a document names.
    registry.Register<StateMachineBehaviour>("engine::StateMachineBehaviour");
}

}  // namespace engine
