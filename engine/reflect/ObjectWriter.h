#pragma once
// Writing scene objects back to data in the shape ObjectReader reads. Every object of the tree
// gets an id ("#0", "#1", ...) so references inside the tree can point at it; rotations are
// written as quaternions, exactly.

#include "engine/core/GameObject.h"
#include "engine/reflect/DataContext.h"
#include "engine/reflect/Json.h"

namespace engine {

// Gives every object of the tree an id in the context (call for each root before writing).
void AssignIds(const GameObject& root, WriteContext& context);
Json WriteObjectTree(const GameObject& root, WriteContext& context);
// {"objects": [...]} of every root of the scene.
Json WriteSceneDocument(Scene scene, WriteContext& context);

}  // namespace engine
