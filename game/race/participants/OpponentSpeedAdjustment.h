#pragma once
// OpponentSpeedAdjustment: the rubber band of an opponent. Every physics step it compares the
// opponent's progress with the player's and sets the opponent's speed coefficient from its own
// pacing curve, picked at random among speedAdjustmentPatterns each time it is enabled. The
// curve is read at the progress difference mapped from -maxNormalizedDelta..maxNormalizedDelta
// onto -1..1 and clamped there (positive when the opponent is ahead).
//
// With no pattern to pick (an empty list, or a missing curve picked) it logs an error once and
// leaves the coefficient alone.

#include <vector>

#include "engine/assets/CurveAsset.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/race/runner/PathFollower.h"
#include "game/race/runner/PlayerController.h"
#include "game/shared_assets/references/FloatReference.h"

class OpponentSpeedAdjustment : public engine::Component {
    ENGINE_COMPONENT(OpponentSpeedAdjustment)
public:
    using RequiredComponents = engine::Requires<PlayerController, PathFollower>;

    // The player's progress along the road, 0..1; normally the shared progress variable.
    Brenvale::SharedAssets::References::FloatReference mainPlayerNormalizedPosition;
    // The progress difference that reaches the ends of the curve (0..1).
    float maxNormalizedDelta = 0.1f;
    // Candidate curves from -1..1 to a speed coefficient.
    std::vector<engine::Ref<engine::CurveAsset>> speedAdjustmentPatterns;

    // Where the pattern is read for a progress difference `delta` (opponent minus player):
    // within [-1, 1]. With maxNormalizedDelta 0 any lead reads 1, any lag -1, and a tie 0.
    float PatternInput(float delta) const;

    // The curve in use; null before the first enable or when there was none to pick.
    const engine::Ref<engine::CurveAsset>& pattern() const { return speedAdjustmentPattern; }

    static void Reflect(engine::TypeBuilder<OpponentSpeedAdjustment>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

private:
    void ReportMissingPattern();

    engine::Ref<PlayerController> playerController;
    engine::Ref<PathFollower> pathFollower;
    engine::Ref<engine::CurveAsset> speedAdjustmentPattern;
    bool reportedMissingPattern_ = false;
};
