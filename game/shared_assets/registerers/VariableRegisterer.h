#pragma once
// VariableRegisterer: publishes any configured object in any shared variable's Value at
// creation, without knowing the variable's type: it looks the "Value" property up on the
// variable's class through the data layer and writes it with the object, which runs the
// variable's setter (one notification). A variable without such a property is left alone. An
// object that is not of the variable's type fails with ArgumentError and changes nothing.

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/shared_assets/TestAccess.h"
#include "game/shared_assets/variables/AbstractVariable.h"

namespace Brenvale::SharedAssets::Registerers {

class VariableRegisterer : public engine::Component {
    ENGINE_COMPONENT(VariableRegisterer)
public:
    VariableRegisterer() = default;

    // Configuration check for the tools: true exactly when the variable's ValueType is the exact
    // class of `obj` (an object of a derived class is refused here, though the write takes it).
    bool ValidateValueType(const engine::Ref<engine::Object>& obj) const;

    static void Reflect(engine::TypeBuilder<VariableRegisterer>& type);

protected:
    // A missing variable throws NullReferenceError and nothing is written.
    void Awake() override;

private:
    friend struct ::Brenvale::SharedAssets::TestAccess;

    engine::Ref<Variables::AbstractVariable> variable;
    engine::Ref<engine::Object> value;
};

}  // namespace Brenvale::SharedAssets::Registerers
