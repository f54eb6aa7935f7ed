/*
 * Declares the function that registers the render folder's types.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace engine
