#pragma once
// ScriptableReference: the common base of the constant-or-variable references. A reference is a
// value carried by a component or asset: it holds a constant of its own or a shared variable,
// and readers ask for its Value without caring which.

#include "engine/reflect/TypeBuilder.h"

namespace Brenvale::SharedAssets::References {

class ScriptableReference {
public:
    // Polymorphic so that equality can test the exact class of another reference.
    virtual ~ScriptableReference() = default;

    static void Reflect(engine::TypeBuilder<ScriptableReference>&) {}

protected:
    ScriptableReference() = default;
    ScriptableReference(const ScriptableReference&) = default;
    ScriptableReference& operator=(const ScriptableReference&) = default;
};

}  // namespace Brenvale::SharedAssets::References
