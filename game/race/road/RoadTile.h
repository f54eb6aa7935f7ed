#pragma once
// RoadTile: sits on the root of every tile template. The tile's origin is its entry; its
// `connectionPoint` is its exit pose, where the next tile's origin goes; its `cameraPath` is its
// piece of the road path, running from the entry exactly to the exit.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/path/PathCreator.h"
#include "engine/reflect/TypeBuilder.h"

class RoadTile : public engine::Component {
public:
    const engine::Ref<engine::Transform>& ConnectionPoint() const { return connectionPoint; }
    const engine::Ref<engine::PathCreator>& CameraPath() const { return cameraPath; }

    static void Reflect(engine::TypeBuilder<RoadTile>& type) {
        type.Base<engine::Component>()
            .Field("connectionPoint", &RoadTile::connectionPoint)
            .Field("cameraPath", &RoadTile::cameraPath);
    }

private:
    engine::Ref<engine::Transform> connectionPoint;
    engine::Ref<engine::PathCreator> cameraPath;
};
