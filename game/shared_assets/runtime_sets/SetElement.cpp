/*
 * Builds the two errors that the SetElement conversions raise when a set is handed something it
 * cannot store. Both messages start with the same label, so a report tells which asset refused the
 * element.
 */
#include "game/shared_assets/runtime_sets/SetElement.h"

#include <string>
#include <typeinfo>

namespace Brenvale::SharedAssets::RuntimeSets::detail {

namespace {
// Since typeid is applied to a reference to a polymorphic object, the label names the set's
// concrete class and not engine::Object, followed by the asset name in quotes.
std::string SetLabel(const engine::Object& set) {
    return std::string(engine::DemangledTypeName(typeid(set))) + " '" + set.name() + "'";
}
}  // namespace

void ThrowCannotTake(const engine::Object& set, const UntypedValue& value,
                     const char* elementType) {
    throw engine::InvalidCastError(SetLabel(set) + " holds elements of type " + elementType +
                                   " and cannot take " + engine::VariantKindName(value) + ".");
}

// Takes no value, unlike the function above, because an absent element has no kind to report.
void ThrowAbsentVector(const engine::Object& set, const char* elementType) {
    throw engine::NullReferenceError(SetLabel(set) + " holds elements of type " + elementType +
                                     " and cannot take nothing.");
}

}  // namespace Brenvale::SharedAssets::RuntimeSets::detail
