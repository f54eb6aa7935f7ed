/*
 * Temporarily replaces the value of one shared variable and puts the earlier value back
 * afterwards. The asset is held without its variable type, so saving, overwriting and restoring
 * each test it against the six supported classes and use the value field that belongs to the
 * match. The saved fields link the two halves: enabling fills them and disabling reads them.
 */
#include "game/shared_assets/tools/ValueOverwritter.h"

#include <typeinfo>

#include "game/shared_assets/variables/BoolVariable.h"
#include "game/shared_assets/variables/FloatVariable.h"
#include "game/shared_assets/variables/IntVariable.h"
#include "game/shared_assets/variables/StringVariable.h"
#include "game/shared_assets/variables/Vector2Variable.h"
#include "game/shared_assets/variables/Vector3Variable.h"

namespace Brenvale::SharedAssets::Tools {

namespace {

// The asset as exactly a V, or nullptr. Dereferencing the handle throws when it is missing.
template <typename V>
V* Exactly(const engine::Ref<engine::Asset>& asset) {
    // Binding a reference first makes a missing handle throw here, and lets typeid read the
    // asset's runtime class. The exact comparison is what keeps subclasses out, and it also
    // justifies the unchecked static_cast.
    engine::Asset& object = *asset;
    return typeid(object) == typeid(V) ? static_cast<V*>(&object) : nullptr;
}

}  // namespace

// Only the asset and the override values are registered; the saved originals are left out, as they
// are working state filled at enable.
void ValueOverwritter::Reflect(engine::TypeBuilder<ValueOverwritter>& type) {
    type.Base<engine::Component>()
        .Field("valueToOverwrite", &ValueOverwritter::valueToOverwrite, engine::Access::Private)
        .Field("floatValue", &ValueOverwritter::floatValue, engine::Access::Private)
        .Field("intValue", &ValueOverwritter::intValue, engine::Access::Private)
        .Field("boolValue", &ValueOverwritter::boolValue, engine::Access::Private)
        .Field("vector3Value", &ValueOverwritter::vector3Value, engine::Access::Private)
        .Field("vector2Value", &ValueOverwritter::vector2Value, engine::Access::Private)
        .Field("stringValue", &ValueOverwritter::stringValue, engine::Access::Private);
}

void ValueOverwritter::OnEnable() {
    // Must run before the overwrite, or the override itself would be saved as the original. With a
    // float variable at 5 and floatValue 2, this saves 5, the next call writes 2, and disabling
    // writes 5 again.
    SaveOriginalValue();
    OverwriteValue();
}

void ValueOverwritter::OnDisable() {
    RestoreOriginalValue();
}

// The classes tested are distinct and matched exactly, so at most one branch runs and the other
// saved fields keep their previous contents.
void ValueOverwritter::SaveOriginalValue() {
    if (auto* v = Exactly<Variables::FloatVariable>(valueToOverwrite)) {
        originalFloatValue = v->Value();
    }
    if (auto* v = Exactly<Variables::IntVariable>(valueToOverwrite)) {
        originalIntValue = v->Value();
    }
    if (auto* v = Exactly<Variables::BoolVariable>(valueToOverwrite)) {
        originalBoolValue = v->Value();
    }
    if (auto* v = Exactly<Variables::Vector3Variable>(valueToOverwrite)) {
        originalVector3Value = v->Value();
    }
    if (auto* v = Exactly<Variables::Vector2Variable>(valueToOverwrite)) {
        originalVector2Value = v->Value();
    }
    if (auto* v = Exactly<Variables::StringVariable>(valueToOverwrite)) {
        // The saved field is optional, unlike the configured stringValue, so that a variable
        // without a text can be told apart from one with an empty text.
        originalStringValue = v->Value();
    }
}

// The branches must cover the same classes as the save and restore steps; a class added to just
// one of them would be overwritten without being put back, or the reverse.
void ValueOverwritter::OverwriteValue() {
    if (auto* v = Exactly<Variables::FloatVariable>(valueToOverwrite)) {
        v->SetValue(floatValue);
    }
    if (auto* v = Exactly<Variables::IntVariable>(valueToOverwrite)) {
        v->SetValue(intValue);
    }
    if (auto* v = Exactly<Variables::BoolVariable>(valueToOverwrite)) {
        v->SetValue(boolValue);
    }
    if (auto* v = Exactly<Variables::Vector3Variable>(valueToOverwrite)) {
        v->SetValue(vector3Value);
    }
    if (auto* v = Exactly<Variables::Vector2Variable>(valueToOverwrite)) {
        v->SetValue(vector2Value);
    }
    if (auto* v = Exactly<Variables::StringVariable>(valueToOverwrite)) {
        v->SetValue(stringValue);
    }
}

// Writes the saved value without looking at the current one, so changes made in the meantime are
// dropped: saved 5, overridden to 2, set to 9 during play, it ends at 5.
void ValueOverwritter::RestoreOriginalValue() {
    if (auto* v = Exactly<Variables::FloatVariable>(valueToOverwrite)) {
        v->SetValue(originalFloatValue);
    }
    if (auto* v = Exactly<Variables::IntVariable>(valueToOverwrite)) {
        v->SetValue(originalIntValue);
    }
    if (auto* v = Exactly<Variables::BoolVariable>(valueToOverwrite)) {
        v->SetValue(originalBoolValue);
    }
    if (auto* v = Exactly<Variables::Vector3Variable>(valueToOverwrite)) {
        v->SetValue(originalVector3Value);
    }
    if (auto* v = Exactly<Variables::Vector2Variable>(valueToOverwrite)) {
        v->SetValue(originalVector2Value);
    }
    if (auto* v = Exactly<Variables::StringVariable>(valueToOverwrite)) {
        // Passes the optional on as it is, so a text that was absent at enable is not handed back
        // as an empty one.
        v->SetValue(originalStringValue);
    }
}

}  // namespace Brenvale::SharedAssets::Tools
