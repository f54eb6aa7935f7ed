#pragma once
// TransformRegisterer: publishes the transform of its own scene object in a TransformVariable at
// creation. A missing variable throws NullReferenceError there and nothing is written.

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/shared_assets/TestAccess.h"
#include "game/shared_assets/variables/TransformVariable.h"

namespace Brenvale::SharedAssets::Registerers {

class TransformRegisterer : public engine::Component {
    ENGINE_COMPONENT(TransformRegisterer)
public:
    TransformRegisterer() = default;

    static void Reflect(engine::TypeBuilder<TransformRegisterer>& type) {
        type.Base<engine::Component>().Field(
            "transformVariable", &TransformRegisterer::transformVariable, engine::Access::Private);
    }

protected:
    void Awake() override {
        transformVariable->SetValue(engine::Ref<engine::Transform>(transform()));
    }

private:
    friend struct ::Brenvale::SharedAssets::TestAccess;

    engine::Ref<Variables::TransformVariable> transformVariable;
};

}  // namespace Brenvale::SharedAssets::Registerers
