#pragma once
// RoadToPath: welds the path pieces of a freshly built road into the one road path that every
// runner follows, publishes it in the shared VertexPathVariable and raises the path-generated
// event. Data binds GeneratePath as the response of a RoadGameEventListener on the road's event.
//
// The welded points are world coordinates and the path component places its vertex path through
// this object's transform, so this object stays at the world origin, unrotated, at unit scale.

#include <vector>

#include "engine/core/Component.h"
#include "engine/path/PathCreator.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/race/path/VertexPathVariable.h"
#include "game/race/road/RoadTile.h"
#include "game/shared_assets/game_events/GameEvent.h"

class RoadToPath : public engine::Component {
public:
    // `generatedRoad`: the tile copies in road order, as the road's event carries them. A tile
    // without its path piece, or a piece that is no open path, is reported and nothing changes.
    void GeneratePath(const std::vector<engine::Ref<RoadTile>>& generatedRoad);

    // The component that holds the welded path (none before the first weld).
    engine::PathCreator* pathComponent() const { return _pathComponent.get(); }

    static void Reflect(engine::TypeBuilder<RoadToPath>& type) {
        type.Base<engine::Component>()
            .Field("sharedVertexPath", &RoadToPath::sharedVertexPath)
            .Field("pathGeneratedEvent", &RoadToPath::pathGeneratedEvent)
            .Method("GeneratePath", &RoadToPath::GeneratePath);
    }

private:
    engine::Ref<VertexPathVariable> sharedVertexPath;
    engine::Ref<Brenvale::SharedAssets::GameEvents::GameEvent<>> pathGeneratedEvent;
    engine::Ref<engine::PathCreator> _pathComponent;
    // Kept between welds so a new road reuses the storage.
    std::vector<engine::PathCreator*> pieces_;
};
