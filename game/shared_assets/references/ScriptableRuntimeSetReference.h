#pragma once
// ScriptableRuntimeSetReference: the common base of the set references, values that stand either
// for a constant list entered by the designer or for a runtime set's live list.

#include "engine/reflect/TypeBuilder.h"

namespace Brenvale::SharedAssets::References {

class ScriptableRuntimeSetReference {
public:
    virtual ~ScriptableRuntimeSetReference() = default;

    static void Reflect(engine::TypeBuilder<ScriptableRuntimeSetReference>&) {}

protected:
    ScriptableRuntimeSetReference() = default;
    ScriptableRuntimeSetReference(const ScriptableRuntimeSetReference&) = default;
    ScriptableRuntimeSetReference& operator=(const ScriptableRuntimeSetReference&) = default;
};

}  // namespace Brenvale::SharedAssets::References
