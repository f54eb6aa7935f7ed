/*
 * Turns a list of road tiles into one published path. GeneratePath collects a piece from each
 * tile, has them welded, stores the result in a path component, then shares the vertex path and
 * raises the event. Failures up to the weld return early, before any of the published state is
 * touched.
 */
#include "game/race/path/RoadToPath.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/race/path/BezierPathWelder.h"

void RoadToPath::GeneratePath(const std::vector<engine::Ref<RoadTile>>& generatedRoad) {
    // An earlier call, even one that returned halfway, leaves its pieces here, so the list is
    // emptied first.
    pieces_.clear();
    for (std::size_t i = 0; i < generatedRoad.size(); ++i) {
        const RoadTile* tile = generatedRoad[i].get();
        engine::PathCreator* piece = tile != nullptr ? tile->CameraPath().get() : nullptr;
        if (piece == nullptr) {
            engine::Log::Error("RoadToPath: tile " + std::to_string(i) + " of the road " +
                                   (tile != nullptr ? "(\"" + tile->gameObject().name() + "\") "
                                                    : std::string("(missing) ")) +
                                   "has no path piece; the road path was not generated.",
                               this);
            return;
        }
        pieces_.push_back(piece);
    }
    if (pieces_.empty()) {
        engine::Log::Error("RoadToPath: the road has no tiles; the road path was not generated.",
                           this);
        return;
    }
    // Welded into a local, so a rejected piece leaves the component's current path as it was.
    engine::BezierPath welded;
    try {
        welded = BezierPathWelder::Weld(pieces_);
    } catch (const engine::ArgumentError& error) {
        engine::Log::Error(
            std::string("RoadToPath: ") + error.what() + " The road path was not generated.", this);
        return;
    }

    // Looked up or added once and then reused, so later roads replace the path within the same
    // component.
    if (!_pathComponent) {
        _pathComponent = GetComponent<engine::PathCreator>();
        if (!_pathComponent) {
            _pathComponent = &gameObject().AddComponent<engine::PathCreator>();
        }
    }
    _pathComponent->bezierPath = std::move(welded);

    if (sharedVertexPath) {
        // Published before the event is raised, so listeners that read the variable in response
        // find the new path.
        sharedVertexPath->value = _pathComponent->path();
    } else {
        engine::Log::Error(
            "RoadToPath: no sharedVertexPath is set; the road path is not "
            "published.",
            this);
    }
    // Raised even when there was no shared variable to publish to.
    if (pathGeneratedEvent) {
        pathGeneratedEvent->Raise();
    } else {
        engine::Log::Error(
            "RoadToPath: no pathGeneratedEvent is set; nobody hears of the new "
            "road path.",
            this);
    }
}
