#pragma once
// Initializer: a component that needs set-up time before its scene counts as ready. It raises
// `Initialized` from `Initialize`, which subclasses call last, after their own set-up.

#include "engine/callbacks/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace Brenvale::SceneManager {

class Initializer : public engine::Component {
public:
    engine::CallbackList<> Initialized;

    static void Reflect(engine::TypeBuilder<Initializer>& type) {
        type.Field("Initialized", &Initializer::Initialized);
    }

protected:
    virtual void Initialize() { Initialized.Invoke(); }
};

}  // namespace Brenvale::SceneManager
