/*
 * Builds a road in two passes. GetRoad first settles the list of middle tile templates: a
 * hand-made list, or a chain that DrawRandomChain tests by laying temporary copies under this
 * object. GenerateRoad then clears the children, instantiates the chosen templates end to end,
 * stores the copies, merges collision if asked and raises the event. What passes from the first to
 * the second is a pointer to templates, not to scene copies, so the tiles are instantiated afresh.
 */
#include "game/race/road/RoadGenerator.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/reflect/Instantiate.h"
#include "engine/render/MeshFilter.h"
#include "game/common_tools/extensions/EngineExtensions.h"
#include "game/race/road/MeshCombiner.h"

using Brenvale::CommonTools::Extensions::EngineExtensions;

namespace {

// Both placing loops dereference each tile and its exit unchecked, so a list must pass here first.
// An empty list passes.
bool AllPresent(const RoadTileArray& templates) {
    for (const engine::Ref<RoadTile>& tile : templates) {
        if (!tile || !tile->ConnectionPoint()) {
            return false;
        }
    }
    return true;
}

// A copy of `tile` as a child of `parent` at the world pose of `point`.
RoadTile& PlaceAt(const RoadTile& tile, const engine::Transform& point, engine::Transform& parent) {
    return engine::Instantiate(tile, point.position(), point.rotation(), &parent);
}

}  // namespace

void RoadGenerator::OnEnable() {
    // GenerateRoad does not seed again, so a random road depends on the draws made since this
    // point.
    engine::Random::InitState(CurrentLevel.Value());
}

// Logs the general message, then `detail` unless it is null. The constant false lets
// DrawRandomChain fail and return in one statement.
bool RoadGenerator::Fail(const char* detail) {
    engine::Log::Error(GENERATION_FAILED, this);
    if (detail != nullptr) {
        engine::Log::Error(std::string("RoadGenerator: ") + detail, this);
    }
    return false;
}

void RoadGenerator::GenerateRoad() {
    if (!startingTileTemplate || !endingTileTemplate) {
        Fail(nullptr);
        return;
    }
    if (availableTileTemplates.empty() && predefinedLevels.empty()) {
        Fail(nullptr);
        return;
    }
    // The ending tile gets no such check, because nothing is placed at its exit.
    if (!startingTileTemplate->ConnectionPoint()) {
        Fail("the starting tile template has no connectionPoint.");
        return;
    }
    // Every check and every draw comes before the previous road goes, so a failure leaves it.
    const RoadTileArray* middle = GetRoad();
    // GetRoad has already logged the reason.
    if (middle == nullptr) {
        return;
    }
    Clear();

    // Two extra slots hold the ends: with 3 middle tiles the size is 5, the middle copies take
    // slots 1 to 3 and the ending copy slot 4.
    RoadTileArray road(middle->size() + 2);
    engine::Transform& parent = transform();
    RoadTile& first = engine::Instantiate(*startingTileTemplate, &parent);
    road.front() = first;
    engine::Ref<engine::Transform> point = first.ConnectionPoint();
    for (std::size_t i = 0; i < middle->size(); ++i) {
        RoadTile& copy = PlaceAt(*(*middle)[i], *point, parent);
        road[i + 1] = copy;
        point = copy.ConnectionPoint();
    }
    road.back() = PlaceAt(*endingTileTemplate, *point, parent);
    // Stored before the event is raised, so a listener that calls generatedRoad() already gets the
    // new road.
    _generatedRoad = std::move(road);

    // Merging comes after Clear and the placing, so it gathers the new tiles, and before the
    // event, so listeners meet the final collision setup.
    if (consolidateCollider) {
        ConsolidateCollider();
    }
    if (RoadGenerated) {
        RoadGenerated->Raise(_generatedRoad);
    } else {
        engine::Log::Error(
            "RoadGenerator: no RoadGenerated event is set; nobody hears of the "
            "new road.",
            this);
    }
}

void RoadGenerator::Clear() {
    EngineExtensions::ClearChildren(transform());
}

// The result points into a definition's own list or into randomRoad_, which is a member so that
// the list outlives this call.
const RoadTileArray* RoadGenerator::GetRoad() {
    int level = CurrentLevel.Value();
    if (level < 0) {
        engine::Log::Error("RoadGenerator: the level number " + std::to_string(level) +
                               " is negative; the road of level 0 is built.",
                           this);
        level = 0;
    }
    const int count = static_cast<int>(predefinedLevels.size());
    // With 3 hand-made roads, level 2 takes index 2. Level 3 is past the end: it takes a random
    // one of the three, or goes on to the random chain if autoGenerateRoadIfNoPredefinedLevels is
    // set. With no hand-made roads the chain is the only choice.
    if (count > 0 && (level < count || !autoGenerateRoadIfNoPredefinedLevels)) {
        const int index = level < count ? level : engine::Random::Range(0, count);
        const RoadDefinition* definition = predefinedLevels[static_cast<std::size_t>(index)].get();
        if (definition == nullptr) {
            Fail(("hand-made road " + std::to_string(index) + " is missing.").c_str());
            return nullptr;
        }
        if (!AllPresent(definition->tiles)) {
            Fail(("a tile of hand-made road " + std::to_string(index) +
                  " is missing or has no connectionPoint.")
                     .c_str());
            return nullptr;
        }
        // The list may be empty; the ending tile then joins the starting tile directly.
        return &definition->tiles;
    }

    if (availableTileTemplates.empty()) {
        Fail("a random road is needed and availableTileTemplates is empty.");
        return nullptr;
    }
    if (!AllPresent(availableTileTemplates)) {
        Fail("a tile of availableTileTemplates is missing or has no connectionPoint.");
        return nullptr;
    }
    int length = roadLength;
    if (length < 0) {
        engine::Log::Error("RoadGenerator: roadLength " + std::to_string(length) +
                               " is negative; the random road has no middle tiles.",
                           this);
        length = 0;
    }
    return DrawRandomChain(length) ? &randomRoad_ : nullptr;
}

// A tile's exit direction depends on all the turns before it, so the chain is tested with real
// copies at their real poses. They stand beside the previous road until they are destroyed.
bool RoadGenerator::DrawRandomChain(int length) {
    RoadTileArray result(static_cast<std::size_t>(length));
    engine::Transform& parent = transform();
    const int poolCount = static_cast<int>(availableTileTemplates.size());

    trialCopies_.clear();
    RoadTile& first = engine::Instantiate(*startingTileTemplate, &parent);
    trialCopies_.emplace_back(first.gameObject());
    engine::Ref<engine::Transform> point = first.ConnectionPoint();
    for (int i = 0; i < length; ++i) {
        bool placed = false;
        for (int draw = 0; draw < MAX_DRAWS_PER_TILE && !placed; ++draw) {
            const int r = engine::Random::Range(0, poolCount);
            const engine::Ref<RoadTile>& tile = availableTileTemplates[static_cast<std::size_t>(r)];
            RoadTile& copy = PlaceAt(*tile, *point, parent);
            // For unit axes this is the cosine of the angle between them. A right-angle exit gives
            // about 0 and passes despite rounding; one at 91 degrees gives about -0.017 and is
            // rejected.
            const float dot =
                engine::Vector3::Dot(parent.forward(), copy.ConnectionPoint()->forward());
            if (dot < BACKWARD_TOLERANCE) {
                // A rejected copy is not yet in trialCopies_, so it has to be destroyed here.
                // `point` has not moved, so the next draw tries the same spot.
                engine::Object::DestroyImmediate(&copy.gameObject());
                continue;
            }
            trialCopies_.emplace_back(copy.gameObject());
            point = copy.ConnectionPoint();
            // Keeps the template, not the copy: the copies are gone before the road is built.
            result[static_cast<std::size_t>(i)] = tile;
            placed = true;
        }
        if (!placed) {
            DestroyTrialCopies();
            return Fail(("no tile of availableTileTemplates continues the road at middle tile " +
                         std::to_string(i) + " after " + std::to_string(MAX_DRAWS_PER_TILE) +
                         " draws: each one turns back.")
                            .c_str());
        }
    }
    DestroyTrialCopies();
    // Replaced only on success, so a failed draw leaves the earlier chain in place.
    randomRoad_ = std::move(result);
    return true;
}

void RoadGenerator::DestroyTrialCopies() {
    // Last first, as the road itself is cleared.
    for (auto it = trialCopies_.rbegin(); it != trialCopies_.rend(); ++it) {
        if (engine::GameObject* copy = it->get()) {
            engine::Object::DestroyImmediate(copy);
        }
    }
    trialCopies_.clear();
}

void RoadGenerator::ConsolidateCollider() {
    // A collider left by an earlier consolidation is reused, so rebuilding does not pile up
    // components.
    engine::MeshCollider* merged = GetComponent<engine::MeshCollider>();
    if (merged == nullptr) {
        merged = &gameObject().AddComponent<engine::MeshCollider>();
    }
    merged->SetSharedMaterial(physicMaterial);

    std::vector<engine::MeshFilter*> filters;
    gameObject().GetComponentsInChildren(filters, false);
    std::vector<engine::MeshFilter*> kept;
    kept.reserve(filters.size());
    for (engine::MeshFilter* filter : filters) {
        const engine::GameObject& owner = filter->gameObject();
        // Only the object's first collider decides: a trigger there keeps the mesh out, while an
        // object with no collider at all is still merged.
        const engine::Collider* first = owner.GetComponent<engine::Collider>();
        if ((first == nullptr || !first->isTrigger()) &&
            !EngineExtensions::Contains(layersToIgnoreForColliderMerging, owner.layer())) {
            kept.push_back(filter);
        }
    }
    std::unique_ptr<engine::Mesh> mesh = MeshCombiner::CombineMeshes(transform(), kept);
    // The collider gets a bare pointer; mergedMesh_ is what keeps the mesh alive.
    merged->SetSharedMesh(mesh.get());
    // The previous merged mesh goes only now that the collider no longer uses it.
    mergedMesh_ = std::move(mesh);

    std::vector<engine::Collider*> colliders;
    gameObject().GetComponentsInChildren(colliders, false);
    for (engine::Collider* collider : colliders) {
        // The merged collider may turn up in this search too and must stay enabled. Triggers and
        // colliders on ignored layers keep working on their own.
        if (collider != merged && !collider->isTrigger() &&
            !EngineExtensions::Contains(layersToIgnoreForColliderMerging,
                                        collider->gameObject().layer())) {
            collider->SetEnabled(false);
        }
    }
}
