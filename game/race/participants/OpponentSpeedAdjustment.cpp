/*
 * Paces an opponent by its lead or lag against the player. Awake caches the two sibling
 * components, OnEnable picks a curve, and each FixedUpdate turns the progress difference into a
 * curve input and hands the result to the runner.
 */
#include "game/race/participants/OpponentSpeedAdjustment.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "game/common_tools/extensions/EngineExtensions.h"

void OpponentSpeedAdjustment::Reflect(engine::TypeBuilder<OpponentSpeedAdjustment>& type) {
    type.Base<engine::Component>()
        .Field("mainPlayerNormalizedPosition",
               &OpponentSpeedAdjustment::mainPlayerNormalizedPosition)
        .Field("maxNormalizedDelta", &OpponentSpeedAdjustment::maxNormalizedDelta)
        .Field("speedAdjustmentPatterns", &OpponentSpeedAdjustment::speedAdjustmentPatterns);
}

void OpponentSpeedAdjustment::Awake() {
    playerController = engine::Ref<PlayerController>(GetComponent<PlayerController>());
    pathFollower = engine::Ref<PathFollower>(GetComponent<PathFollower>());
}

void OpponentSpeedAdjustment::OnEnable() {
    // Dropped first, so enabling again with an empty list does not keep the curve of the previous
    // enable.
    speedAdjustmentPattern = nullptr;
    if (speedAdjustmentPatterns.empty()) {
        ReportMissingPattern();
        return;
    }
    const int count = static_cast<int>(speedAdjustmentPatterns.size());
    // The index must stay below `count`, so this relies on the integer Range leaving out its upper
    // end.
    speedAdjustmentPattern = speedAdjustmentPatterns[engine::Random::Range(0, count)];
    if (!speedAdjustmentPattern) {
        ReportMissingPattern();
    }
}

void OpponentSpeedAdjustment::ReportMissingPattern() {
    if (reportedMissingPattern_) {
        return;
    }
    // Never reset, so an object that is enabled many times reports only once.
    reportedMissingPattern_ = true;
    engine::Log::Error("OpponentSpeedAdjustment on \"" + gameObject().name() +
                           "\" has no speed adjustment pattern; its speed is left unpaced.",
                       this);
}

float OpponentSpeedAdjustment::PatternInput(float delta) const {
    // With maxNormalizedDelta 0.1 a lead of 0.05 reads 0.5, and a lead of 0.3 maps to 3 and is
    // clamped to 1.
    const float x = Brenvale::CommonTools::Extensions::EngineExtensions::Remap(
        delta, -maxNormalizedDelta, maxNormalizedDelta, -1.0f, 1.0f);
    // An empty range maps a tie to 0 / 0.
    if (x != x) {
        return 0.0f;
    }
    return engine::Mathf::Clamp(x, -1.0f, 1.0f);
}

void OpponentSpeedAdjustment::FixedUpdate() {
    // A skipped step leaves the coefficient at whatever was set last.
    if (!speedAdjustmentPattern || !playerController || !pathFollower) {
        return;
    }
    const float delta =
        pathFollower->NormalizePathPosition() - mainPlayerNormalizedPosition.Value();
    playerController->SetSpeedCoefficient(speedAdjustmentPattern->Evaluate(PatternInput(delta)));
}
