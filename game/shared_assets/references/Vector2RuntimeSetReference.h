#pragma once
// Vector2RuntimeSetReference: the designer's constant list, or the live list of a
// Vector2RuntimeSet (see RuntimeSetReference).

#include "game/shared_assets/references/RuntimeSetReference.h"
#include "game/shared_assets/runtime_sets/Vector2RuntimeSet.h"

namespace Brenvale::SharedAssets::References {

class Vector2RuntimeSetReference
    : public RuntimeSetReference<Vector2RuntimeSetReference, RuntimeSets::Vector2RuntimeSet> {
public:
    using RuntimeSetReference::RuntimeSetReference;
};

}  // namespace Brenvale::SharedAssets::References
