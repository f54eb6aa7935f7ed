#pragma once
// TransformRuntimeSetReference: the designer's constant list, or the live list of a
// TransformRuntimeSet (see RuntimeSetReference).

#include "game/shared_assets/references/RuntimeSetReference.h"
#include "game/shared_assets/runtime_sets/TransformRuntimeSet.h"

namespace Brenvale::SharedAssets::References {

class TransformRuntimeSetReference
    : public RuntimeSetReference<TransformRuntimeSetReference, RuntimeSets::TransformRuntimeSet> {
public:
    using RuntimeSetReference::RuntimeSetReference;
};

}  // namespace Brenvale::SharedAssets::References
