#pragma once
// RoadMaker: marks the scene object that makes the road; it has no data and no behaviour.

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

class RoadMaker : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RoadMaker>& type) { type.Base<engine::Component>(); }
};
