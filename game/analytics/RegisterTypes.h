#pragma once
// Registers every type of the analytics area with the data layer.

namespace engine {
class TypeRegistry;
}

void RegisterAnalyticsTypes(engine::TypeRegistry& registry);
