#pragma once
// ValueOverwritter: replaces a shared variable's value with its own while enabled and puts the
// value saved at the enable back when disabled. It runs early (order -500), so in one scene load
// its override is in place before the components of the default order are enabled.
//
// It handles six variable classes, matched by exact class (a RangeVariable matches none):
// FloatVariable, IntVariable, BoolVariable, Vector3Variable, Vector2Variable, StringVariable.
// An asset of any other class is left alone without a report.

#include <optional>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/shared_assets/TestAccess.h"

namespace Brenvale::SharedAssets::Tools {

class ValueOverwritter : public engine::Component {
    ENGINE_COMPONENT(ValueOverwritter)
public:
    static constexpr int kExecutionOrder = -500;

    ValueOverwritter() = default;

    static void Reflect(engine::TypeBuilder<ValueOverwritter>& type);

protected:
    // A missing asset throws NullReferenceError from both, before anything is saved or written.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct ::Brenvale::SharedAssets::TestAccess;

    void SaveOriginalValue();
    void OverwriteValue();
    void RestoreOriginalValue();

    engine::Ref<engine::Asset> valueToOverwrite;
    float floatValue = 0.0f;
    int intValue = 0;
    bool boolValue = false;
    engine::Vector3 vector3Value;
    engine::Vector2 vector2Value;
    std::string stringValue;

    float originalFloatValue = 0.0f;
    int originalIntValue = 0;
    bool originalBoolValue = false;
    engine::Vector3 originalVector3Value;
    engine::Vector2 originalVector2Value;
    std::optional<std::string> originalStringValue;
};

}  // namespace Brenvale::SharedAssets::Tools
