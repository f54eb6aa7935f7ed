/*
 * Fills the caller's type registry with the shared-asset types, pairing each C++ class with the
 * text name under which data can refer to it. RegisterSharedAssetsTypes is the entry point: it
 * hands the registry to the file-local RegisterBases for the abstract bases, then adds the rest
 * group by group. Nothing is returned or kept here, so the registry carries the whole result. The
 * long include list is there because a type has to be declared before it can be a template
 * argument; a new type takes both an include and a registration.
 */
#include "game/shared_assets/RegisterTypes.h"

#include "game/shared_assets/game_events/AbstractGameEventRaiser.h"
#include "game/shared_assets/game_events/BoolGameEvent.h"
#include "game/shared_assets/game_events/BoolGameEventListener.h"
#include "game/shared_assets/game_events/FloatGameEvent.h"
#include "game/shared_assets/game_events/FloatGameEventListener.h"
#include "game/shared_assets/game_events/GameEvent.h"
#include "game/shared_assets/game_events/GameEventListener.h"
#include "game/shared_assets/game_events/GameEventRaiser.h"
#include "game/shared_assets/game_events/IntGameEvent.h"
#include "game/shared_assets/game_events/IntGameEventListener.h"
#include "game/shared_assets/game_events/QuaternionGameEvent.h"
#include "game/shared_assets/game_events/QuaternionGameEventListener.h"
#include "game/shared_assets/game_events/SceneObjectGameEvent.h"
#include "game/shared_assets/game_events/SceneObjectGameEventListener.h"
#include "game/shared_assets/game_events/StringGameEvent.h"
#include "game/shared_assets/game_events/StringGameEventListener.h"
#include "game/shared_assets/game_events/TransformGameEvent.h"
#include "game/shared_assets/game_events/TransformGameEventListener.h"
#include "game/shared_assets/game_events/Vector2GameEvent.h"
#include "game/shared_assets/game_events/Vector2GameEventListener.h"
#include "game/shared_assets/game_events/Vector3GameEvent.h"
#include "game/shared_assets/game_events/Vector3GameEventListener.h"
#include "game/shared_assets/game_events/raisers/GameEventRaiser.h"
#include "game/shared_assets/observers/VariableObserver.h"
#include "game/shared_assets/references/BoolReference.h"
#include "game/shared_assets/references/FloatReference.h"
#include "game/shared_assets/references/IntReference.h"
#include "game/shared_assets/references/QuaternionReference.h"
#include "game/shared_assets/references/SceneObjectReference.h"
#include "game/shared_assets/references/SceneObjectRuntimeSetReference.h"
#include "game/shared_assets/references/ScriptableReference.h"
#include "game/shared_assets/references/ScriptableRuntimeSetReference.h"
#include "game/shared_assets/references/StringReference.h"
#include "game/shared_assets/references/TransformReference.h"
#include "game/shared_assets/references/TransformRuntimeSetReference.h"
#include "game/shared_assets/references/Vector2Reference.h"
#include "game/shared_assets/references/Vector2RuntimeSetReference.h"
#include "game/shared_assets/references/Vector3Reference.h"
#include "game/shared_assets/references/Vector3RuntimeSetReference.h"
#include "game/shared_assets/registerers/TransformRegisterer.h"
#include "game/shared_assets/registerers/VariableRegisterer.h"
#include "game/shared_assets/runtime_sets/BaseRuntimeSet.h"
#include "game/shared_assets/runtime_sets/RuntimeSet.h"
#include "game/shared_assets/runtime_sets/RuntimeSetReseter.h"
#include "game/shared_assets/runtime_sets/SceneObjectRuntimeSet.h"
#include "game/shared_assets/runtime_sets/SceneObjectRuntimeSetReseter.h"
#include "game/shared_assets/runtime_sets/StringRuntimeSet.h"
#include "game/shared_assets/runtime_sets/StringRuntimeSetReseter.h"
#include "game/shared_assets/runtime_sets/TransformRuntimeSet.h"
#include "game/shared_assets/runtime_sets/TransformRuntimeSetReseter.h"
#include "game/shared_assets/runtime_sets/Vector2RuntimeSet.h"
#include "game/shared_assets/runtime_sets/Vector2RuntimeSetReseter.h"
#include "game/shared_assets/runtime_sets/Vector3RuntimeSet.h"
#include "game/shared_assets/runtime_sets/Vector3RuntimeSetReseter.h"
#include "game/shared_assets/tools/RuntimeSetOverWriter.h"
#include "game/shared_assets/tools/RuntimeSetUpdater.h"
#include "game/shared_assets/tools/ValueOverwritter.h"
#include "game/shared_assets/variables/AbstractVariable.h"
#include "game/shared_assets/variables/BoolVariable.h"
#include "game/shared_assets/variables/FloatVariable.h"
#include "game/shared_assets/variables/GenericVariable.h"
#include "game/shared_assets/variables/IntVariable.h"
#include "game/shared_assets/variables/QuaternionVariable.h"
#include "game/shared_assets/variables/RangeVariable.h"
#include "game/shared_assets/variables/SceneObjectVariable.h"
#include "game/shared_assets/variables/StringVariable.h"
#include "game/shared_assets/variables/TransformVariable.h"
#include "game/shared_assets/variables/Vector2Variable.h"
#include "game/shared_assets/variables/Vector3Variable.h"

namespace {

using namespace Brenvale::SharedAssets;

// The abstract bases data may name; template bases are described through their subclasses.
void RegisterBases(engine::TypeRegistry& registry) {
    // The bases go through RegisterAbstract, not Register, because C++ cannot create an object of
    // an abstract class. Which of the two calls a type gets follows from whether an object of
    // exactly that type can exist.
    registry.RegisterAbstract<References::ScriptableReference>(
        "Brenvale::SharedAssets::References::ScriptableReference");
    registry.RegisterAbstract<References::ScriptableRuntimeSetReference>(
        "Brenvale::SharedAssets::References::ScriptableRuntimeSetReference");
    // RaiseEvent is pure virtual in this class and its constructor is protected, so it exists only
    // as the base part of a concrete raiser. The schedule settings are still described once, in
    // its own Reflect.
    registry.RegisterAbstract<GameEvents::AbstractGameEventRaiser>(
        "Brenvale::SharedAssets::GameEvents::AbstractGameEventRaiser");
    // BaseRuntimeSet takes no template argument, so it is one type that one name can stand for. A
    // template base is a separate type for each argument and has no such single name.
    registry.RegisterAbstract<RuntimeSets::BaseRuntimeSet>(
        "Brenvale::SharedAssets::RuntimeSets::BaseRuntimeSet");
}

}  // namespace

// The using directive above sits in an unnamed namespace, whose contents are visible in the rest
// of the file, so short forms such as Variables::BoolVariable resolve here too. The text names get
// no such help: each must spell out its full path.
void RegisterSharedAssetsTypes(engine::TypeRegistry& registry) {
    // The abstract names are in the registry before any type below is added.
    RegisterBases(registry);

    // Variables. AbstractVariable is a plain class: an asset of it has no value to write.
    registry.Register<Variables::AbstractVariable>(
        "Brenvale::SharedAssets::Variables::AbstractVariable");
    // The compiler does not compare the template argument with the text beside it. BoolVariable
    // registered under the text of IntVariable would still compile, and the mistake would show
    // only when data is read. Copying a line for a new type means changing both halves.
    registry.Register<Variables::BoolVariable>("Brenvale::SharedAssets::Variables::BoolVariable");
    registry.Register<Variables::FloatVariable>("Brenvale::SharedAssets::Variables::FloatVariable");
    // RangeVariable stands alone: unlike the float and int variables around it, it has no
    // reference, event or listener of its own in the groups below.
    registry.Register<Variables::RangeVariable>("Brenvale::SharedAssets::Variables::RangeVariable");
    registry.Register<Variables::IntVariable>("Brenvale::SharedAssets::Variables::IntVariable");
    registry.Register<Variables::SceneObjectVariable>(
        "Brenvale::SharedAssets::Variables::SceneObjectVariable");
    registry.Register<Variables::QuaternionVariable>(
        "Brenvale::SharedAssets::Variables::QuaternionVariable");
    registry.Register<Variables::StringVariable>(
        "Brenvale::SharedAssets::Variables::StringVariable");
    registry.Register<Variables::TransformVariable>(
        "Brenvale::SharedAssets::Variables::TransformVariable");
    registry.Register<Variables::Vector2Variable>(
        "Brenvale::SharedAssets::Variables::Vector2Variable");
    registry.Register<Variables::Vector3Variable>(
        "Brenvale::SharedAssets::Variables::Vector3Variable");

    // References
    registry.Register<References::BoolReference>(
        "Brenvale::SharedAssets::References::BoolReference");
    // Components use these types for their settings. AbstractGameEventRaiser, for one, holds its
    // interval and delay as FloatReference, its threshold as IntReference and its choice of clock
    // as BoolReference, and calls Value() at each use instead of keeping a copy.
    registry.Register<References::FloatReference>(
        "Brenvale::SharedAssets::References::FloatReference");
    registry.Register<References::IntReference>("Brenvale::SharedAssets::References::IntReference");
    registry.Register<References::SceneObjectReference>(
        "Brenvale::SharedAssets::References::SceneObjectReference");
    registry.Register<References::QuaternionReference>(
        "Brenvale::SharedAssets::References::QuaternionReference");
    registry.Register<References::StringReference>(
        "Brenvale::SharedAssets::References::StringReference");
    registry.Register<References::TransformReference>(
        "Brenvale::SharedAssets::References::TransformReference");
    registry.Register<References::Vector2Reference>(
        "Brenvale::SharedAssets::References::Vector2Reference");
    registry.Register<References::Vector3Reference>(
        "Brenvale::SharedAssets::References::Vector3Reference");
    // References to whole sets exist for four element types: scene objects, transforms and the two
    // vectors. StringRuntimeSet is registered further down without a reference type to match, so
    // the two groups are not parallel.
    registry.Register<References::SceneObjectRuntimeSetReference>(
        "Brenvale::SharedAssets::References::SceneObjectRuntimeSetReference");
    registry.Register<References::TransformRuntimeSetReference>(
        "Brenvale::SharedAssets::References::TransformRuntimeSetReference");
    registry.Register<References::Vector2RuntimeSetReference>(
        "Brenvale::SharedAssets::References::Vector2RuntimeSetReference");
    registry.Register<References::Vector3RuntimeSetReference>(
        "Brenvale::SharedAssets::References::Vector3RuntimeSetReference");

    // Variable tools
    registry.Register<Runtime::Scripts::Observers::VariableObserver>(
        "Runtime::Scripts::Observers::VariableObserver");
    registry.Register<Registerers::TransformRegisterer>(
        "Brenvale::SharedAssets::Registerers::TransformRegisterer");
    registry.Register<Registerers::VariableRegisterer>(
        "Brenvale::SharedAssets::Registerers::VariableRegisterer");
    // The doubled t is part of the name, as are the spellings Reseter and OverWriter further down.
    // Tidying one inside a string would still compile, but data written with the present name
    // would no longer match it.
    registry.Register<Tools::ValueOverwritter>("Brenvale::SharedAssets::Tools::ValueOverwritter");

    // Events, listeners and raisers
    registry.Register<GameEvents::GameEvent<>>("Brenvale::SharedAssets::GameEvents::GameEvent");
    // From here on each event has a class name of its own. The plain GameEvent<> before it is a
    // template used with an empty argument list, and its text name leaves the angle brackets out.
    registry.Register<GameEvents::BoolGameEvent>(
        "Brenvale::SharedAssets::GameEvents::BoolGameEvent");
    registry.Register<GameEvents::FloatGameEvent>(
        "Brenvale::SharedAssets::GameEvents::FloatGameEvent");
    registry.Register<GameEvents::SceneObjectGameEvent>(
        "Brenvale::SharedAssets::GameEvents::SceneObjectGameEvent");
    registry.Register<GameEvents::IntGameEvent>("Brenvale::SharedAssets::GameEvents::IntGameEvent");
    registry.Register<GameEvents::QuaternionGameEvent>(
        "Brenvale::SharedAssets::GameEvents::QuaternionGameEvent");
    registry.Register<GameEvents::StringGameEvent>(
        "Brenvale::SharedAssets::GameEvents::StringGameEvent");
    registry.Register<GameEvents::TransformGameEvent>(
        "Brenvale::SharedAssets::GameEvents::TransformGameEvent");
    registry.Register<GameEvents::Vector2GameEvent>(
        "Brenvale::SharedAssets::GameEvents::Vector2GameEvent");
    registry.Register<GameEvents::Vector3GameEvent>(
        "Brenvale::SharedAssets::GameEvents::Vector3GameEvent");
    // The listeners repeat the list of events in the same order, starting again with the
    // template's empty form under a name without brackets. Keeping both lists in step makes a
    // forgotten partner easy to spot.
    registry.Register<GameEvents::GameEventListener<>>(
        "Brenvale::SharedAssets::GameEvents::GameEventListener");
    registry.Register<GameEvents::BoolGameEventListener>(
        "Brenvale::SharedAssets::GameEvents::BoolGameEventListener");
    registry.Register<GameEvents::FloatGameEventListener>(
        "Brenvale::SharedAssets::GameEvents::FloatGameEventListener");
    registry.Register<GameEvents::SceneObjectGameEventListener>(
        "Brenvale::SharedAssets::GameEvents::SceneObjectGameEventListener");
    registry.Register<GameEvents::IntGameEventListener>(
        "Brenvale::SharedAssets::GameEvents::IntGameEventListener");
    registry.Register<GameEvents::QuaternionGameEventListener>(
        "Brenvale::SharedAssets::GameEvents::QuaternionGameEventListener");
    registry.Register<GameEvents::StringGameEventListener>(
        "Brenvale::SharedAssets::GameEvents::StringGameEventListener");
    registry.Register<GameEvents::TransformGameEventListener>(
        "Brenvale::SharedAssets::GameEvents::TransformGameEventListener");
    registry.Register<GameEvents::Vector2GameEventListener>(
        "Brenvale::SharedAssets::GameEvents::Vector2GameEventListener");
    registry.Register<GameEvents::Vector3GameEventListener>(
        "Brenvale::SharedAssets::GameEvents::Vector3GameEventListener");
    // This type and VariableObserver are the two whose text names do not start with
    // Brenvale::SharedAssets. The path matters here, because two included headers are called
    // GameEventRaiser.h, one in game_events and one in its raisers folder; this is the type from
    // the Scripts namespace.
    registry.Register<Scripts::GameEvents::Raisers::GameEventRaiser>(
        "Scripts::GameEvents::Raisers::GameEventRaiser");

    // Runtime sets and their tools
    registry.Register<RuntimeSets::SceneObjectRuntimeSet>(
        "Brenvale::SharedAssets::RuntimeSets::SceneObjectRuntimeSet");
    // Sets cover five element types. Bool, float, int and quaternion have variables and events but
    // no set.
    registry.Register<RuntimeSets::StringRuntimeSet>(
        "Brenvale::SharedAssets::RuntimeSets::StringRuntimeSet");
    registry.Register<RuntimeSets::TransformRuntimeSet>(
        "Brenvale::SharedAssets::RuntimeSets::TransformRuntimeSet");
    registry.Register<RuntimeSets::Vector2RuntimeSet>(
        "Brenvale::SharedAssets::RuntimeSets::Vector2RuntimeSet");
    registry.Register<RuntimeSets::Vector3RuntimeSet>(
        "Brenvale::SharedAssets::RuntimeSets::Vector3RuntimeSet");
    // One reseter for each of the five sets, in the same order as the sets.
    registry.Register<RuntimeSets::SceneObjectRuntimeSetReseter>(
        "Brenvale::SharedAssets::RuntimeSets::SceneObjectRuntimeSetReseter");
    registry.Register<RuntimeSets::StringRuntimeSetReseter>(
        "Brenvale::SharedAssets::RuntimeSets::StringRuntimeSetReseter");
    registry.Register<RuntimeSets::TransformRuntimeSetReseter>(
        "Brenvale::SharedAssets::RuntimeSets::TransformRuntimeSetReseter");
    registry.Register<RuntimeSets::Vector2RuntimeSetReseter>(
        "Brenvale::SharedAssets::RuntimeSets::Vector2RuntimeSetReseter");
    registry.Register<RuntimeSets::Vector3RuntimeSetReseter>(
        "Brenvale::SharedAssets::RuntimeSets::Vector3RuntimeSetReseter");
    // The last two tools are registered once each, not once per element type.
    registry.Register<Tools::RuntimeSetUpdater>("Brenvale::SharedAssets::Tools::RuntimeSetUpdater");
    registry.Register<Tools::RuntimeSetOverWriter>(
        "Brenvale::SharedAssets::Tools::RuntimeSetOverWriter");
}
