#pragma once
// Vector3RuntimeSetReference: the designer's constant list, or the live list of a
// Vector3RuntimeSet (see RuntimeSetReference).

#include "game/shared_assets/references/RuntimeSetReference.h"
#include "game/shared_assets/runtime_sets/Vector3RuntimeSet.h"

namespace Brenvale::SharedAssets::References {

class Vector3RuntimeSetReference
    : public RuntimeSetReference<Vector3RuntimeSetReference, RuntimeSets::Vector3RuntimeSet> {
public:
    using RuntimeSetReference::RuntimeSetReference;
};

}  // namespace Brenvale::SharedAssets::References
