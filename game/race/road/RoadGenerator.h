#pragma once
// RoadGenerator: builds a level's road under its own scene object when data calls GenerateRoad:
// a copy of the starting tile, the middle tiles, and a copy of the ending tile, each placed at the
// exit of the one before. The middle tiles come from the level's hand-made RoadDefinition or from
// a random draw over a pool of tile templates. The draw uses the global random generator, which
// the generator seeds with the level number whenever it is enabled, so a level's random road is
// the same on every visit. It can replace the tiles' colliders by one merged collider, and it
// announces the built road through a RoadGameEvent.
//
// A failed generation (a template missing, no tile to draw, no way to lay a random road) logs
// "Road generation failed: missing prefab references." and changes nothing: the previous road,
// `_generatedRoad` and the merged collider stay, and no event is raised.
//
// With `consolidateCollider` the merged vertices are world coordinates held by a collider on this
// object, so this object stays at the world origin, unrotated, at unit scale.

#include <memory>
#include <vector>

#include "engine/assets/Mesh.h"
#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/race/road/RoadDefinition.h"
#include "game/race/road/RoadGameEvent.h"
#include "game/race/road/RoadTile.h"
#include "game/shared_assets/references/IntReference.h"

class RoadGenerator : public engine::Component {
    ENGINE_COMPONENT(RoadGenerator)
public:
    static constexpr const char* GENERATION_FAILED =
        "Road generation failed: missing prefab references.";
    // Draws of one random middle tile before the pool counts as unable to continue the road
    // (every tile it offers would turn back).
    static constexpr int MAX_DRAWS_PER_TILE = 1000;
    // An exit counts as turning back below this dot product with the generator's forward axis.
    static constexpr float BACKWARD_TOLERANCE = -0.01f;

    // Builds the road anew (called from data after the generator was enabled).
    void GenerateRoad();
    // Destroys every child of this object at once.
    void Clear();

    // The tile copies of the latest road: the starting copy, the middle copies in road order,
    // the ending copy.
    const RoadTileArray& generatedRoad() const { return _generatedRoad; }
    // The merged collision mesh of the latest consolidation, or null.
    const engine::Mesh* mergedMesh() const { return mergedMesh_.get(); }

    static void Reflect(engine::TypeBuilder<RoadGenerator>& type) {
        type.Base<engine::Component>()
            .Field("CurrentLevel", &RoadGenerator::CurrentLevel)
            .Field("startingTileTemplate", &RoadGenerator::startingTileTemplate)
            .Field("endingTileTemplate", &RoadGenerator::endingTileTemplate)
            .Field("predefinedLevels", &RoadGenerator::predefinedLevels)
            .Field("availableTileTemplates", &RoadGenerator::availableTileTemplates)
            .Field("consolidateCollider", &RoadGenerator::consolidateCollider)
            .Field("layersToIgnoreForColliderMerging",
                   &RoadGenerator::layersToIgnoreForColliderMerging)
            .Field("autoGenerateRoadIfNoPredefinedLevels",
                   &RoadGenerator::autoGenerateRoadIfNoPredefinedLevels)
            .Field("roadLength", &RoadGenerator::roadLength)
            .Field("physicMaterial", &RoadGenerator::physicMaterial)
            .Field("RoadGenerated", &RoadGenerator::RoadGenerated)
            .Method("GenerateRoad", &RoadGenerator::GenerateRoad)
            .Method("Clear", &RoadGenerator::Clear);
    }

protected:
    // Seeds the global random generator with the level number.
    void OnEnable() override;

private:
    // The middle templates of the road to build (a definition's own list, or the random chain),
    // or null after logging why there are none.
    const RoadTileArray* GetRoad();
    // Lays trial copies to draw a chain of `length` pool templates whose exits never turn back.
    bool DrawRandomChain(int length);
    void DestroyTrialCopies();
    void ConsolidateCollider();
    bool Fail(const char* detail);

    Brenvale::SharedAssets::References::IntReference CurrentLevel;
    engine::Ref<RoadTile> startingTileTemplate;
    engine::Ref<RoadTile> endingTileTemplate;
    std::vector<engine::Ref<RoadDefinition>> predefinedLevels;
    RoadTileArray availableTileTemplates;
    bool consolidateCollider = false;
    engine::LayerMask layersToIgnoreForColliderMerging;
    bool autoGenerateRoadIfNoPredefinedLevels = false;
    int roadLength = 5;
    engine::Ref<engine::PhysicMaterial> physicMaterial;
    engine::Ref<RoadGameEvent> RoadGenerated;

    RoadTileArray _generatedRoad;
    RoadTileArray randomRoad_;
    std::vector<engine::Ref<engine::GameObject>> trialCopies_;
    std::unique_ptr<engine::Mesh> mergedMesh_;
};
