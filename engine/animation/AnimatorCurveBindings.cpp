/*
 * Connects the float curves of a controller's states to component fields and writes them as a
 * state plays. Bind looks up each curve's object, component and field by name once and stores the
 * field's address, grouped by state. Apply then turns normalized time into seconds and writes
 * through those addresses without further lookups. It reads the curves from the controller passed
 * in, so that must be the one given to Bind, with its states and curves in the same order.
 */
#include "engine/animation/AnimatorCurveBindings.h"

#include <cmath>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/ValueCodec.h"

namespace engine {

namespace {

// The component's float field, or nullptr with `problem` saying why not.
float* FindTarget(const TypeRegistry& registry, GameObject& root, const AnimatorFloatCurve& curve,
                  Ref<Object>& owner, std::string& problem) {
    GameObject* object = &root;
    if (!curve.path.empty()) {
        Transform* child = root.transform().Find(curve.path);
        if (child == nullptr) {
            problem = "\"" + root.name() + "\" has no child \"" + curve.path + "\"";
            return nullptr;
        }
        object = &child->gameObject();
    }
    std::string error;
    const TypeInfo* type = registry.Resolve(curve.component, error);
    if (type == nullptr) {
        problem = error;
        return nullptr;
    }
    // The first component of the requested type decides. If it lacks the field or the field is not
    // a float, the search ends with a problem and later components of that type are not tried.
    for (const auto& component : object->components()) {
        void* self = type->FromObject(component.get());
        if (self == nullptr) {
            continue;
        }
        // FindField fills this in, and the address below is taken from it rather than from self.
        void* fieldOwner = nullptr;
        const FieldInfo* field = type->FindField(curve.field, self, fieldOwner);
        if (field == nullptr) {
            problem = type->name() + " has no field \"" + curve.field + "\"";
            return nullptr;
        }
        // Guards the cast to float* below: a field of another type would be overwritten with float
        // bits.
        if (dynamic_cast<const TypedCodec<float>*>(&field->codec()) == nullptr) {
            problem = type->name() + "." + curve.field + " is not a float field";
            return nullptr;
        }
        // Kept beside the raw address so that Apply can check the component before writing.
        owner = Ref<Object>(component.get());
        return static_cast<float*>(field->Address(fieldOwner));
    }
    problem = "\"" + object->name() + "\" has no " + curve.component;
    return nullptr;
}

}  // namespace

void AnimatorCurveBindings::Clear() {
    targets_.clear();
    states_.clear();
}

void AnimatorCurveBindings::Bind(const AnimatorController& controller, GameObject& root,
                                 const Object* context) {
    Clear();
    bool anyCurve = false;
    for (const AnimatorState& state : controller.states) {
        anyCurve = anyCurve || !state.curves.empty();
    }
    // A controller without curves needs no data layer, so it returns before that is asked for.
    // states_ stays empty, which makes Apply do nothing.
    if (!anyCurve) {
        return;
    }
    const AssetDatabase* data = AssetDatabase::Of(root.world());
    const std::string label =
        "AnimatorController \"" +
        (!controller.assetPath().empty() ? controller.assetPath() : controller.name()) + "\"";
    if (data == nullptr) {
        Log::Error(label + ": clip curves need the data layer; they are not played", context);
        return;
    }
    for (const AnimatorState& state : controller.states) {
        Range range;
        range.first = static_cast<int>(targets_.size());
        for (size_t i = 0; i < state.curves.size(); ++i) {
            const AnimatorFloatCurve& curve = state.curves[i];
            Ref<Object> owner;
            std::string problem;
            if (float* value = FindTarget(data->registry(), root, curve, owner, problem)) {
                // Stores the curve's own index, since skipped curves make the two lists differ: if
                // curve 1 of 3 fails, the targets hold curves 0 and 2.
                targets_.push_back({owner, value, static_cast<int>(i)});
            } else {
                Log::Error(label + ": the curve of state \"" + state.name + "\" on " +
                               curve.component + "." + curve.field + " is not played: " + problem,
                           context);
            }
        }
        range.count = static_cast<int>(targets_.size()) - range.first;
        // Pushed even when no curve was bound, so that states_ is indexed by the controller's
        // state number.
        states_.push_back(range);
    }
}

void AnimatorCurveBindings::Apply(const AnimatorController& controller, int state,
                                  float normalizedTime) const {
    // Covers both no current state (-1) and a Bind that stored no ranges.
    if (state < 0 || static_cast<size_t>(state) >= states_.size()) {
        return;
    }
    const AnimatorState& data = controller.states[static_cast<size_t>(state)];
    // A looping clip starts over every pass; a clip played once holds its last frame.
    const float pass = data.loop ? normalizedTime - std::floor(normalizedTime)
                                 : std::min(std::max(normalizedTime, 0.0f), 1.0f);
    // For a clip of length 2 at normalizedTime 2.25, looping gives pass 0.25 and 0.5 seconds,
    // while playing once clamps to 1 and gives 2 seconds. A looping clip at exactly 1 is already
    // back at 0.
    const float seconds = pass * data.length;
    const Range range = states_[static_cast<size_t>(state)];
    for (int i = range.first; i < range.first + range.count; ++i) {
        const Target& target = targets_[static_cast<size_t>(i)];
        if (target.owner) {
            *target.value = data.curves[static_cast<size_t>(target.curve)].curve.Evaluate(seconds);
        }
    }
}

}  // namespace engine
