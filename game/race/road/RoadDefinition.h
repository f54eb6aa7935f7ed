#pragma once
// RoadDefinition: the middle tiles of one hand-made road, in road order. It never lists the
// starting or the ending tile: the generator adds those.

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/race/road/RoadTile.h"

class RoadDefinition : public engine::Asset {
public:
    // Tile templates ({"template": "tiles/Straight", "component": "RoadTile"}).
    std::vector<engine::Ref<RoadTile>> tiles;

    static void Reflect(engine::TypeBuilder<RoadDefinition>& type) {
        type.Base<engine::Asset>().Field("tiles", &RoadDefinition::tiles);
    }
};
