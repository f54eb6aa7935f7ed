#pragma once
// SceneObjectRuntimeSetReference: the designer's constant list, or the live list of a
// SceneObjectRuntimeSet (see RuntimeSetReference).

#include "game/shared_assets/references/RuntimeSetReference.h"
#include "game/shared_assets/runtime_sets/SceneObjectRuntimeSet.h"

namespace Brenvale::SharedAssets::References {

class SceneObjectRuntimeSetReference
    : public RuntimeSetReference<SceneObjectRuntimeSetReference,
                                 RuntimeSets::SceneObjectRuntimeSet> {
public:
    using RuntimeSetReference::RuntimeSetReference;
};

}  // namespace Brenvale::SharedAssets::References
