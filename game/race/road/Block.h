#pragma once
// Block: marks a scene object as a block of the road; it has no data and no behaviour.

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

class Block : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Block>& type) { type.Base<engine::Component>(); }
};
