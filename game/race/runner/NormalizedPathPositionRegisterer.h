#pragma once
// NormalizedPathPositionRegisterer: publishes the progress of the player's runner in a shared
// FloatVariable, which the opponents' pacing reads. At creation it writes 0 (the runner has not
// started yet); then, every frame while the follower follows, the follower's progress, notifying
// the variable's listeners every time. Without its variable it reports the missing asset at
// creation (NullReferenceError) and publishes nothing.

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/race/runner/PathFollower.h"
#include "game/shared_assets/variables/FloatVariable.h"

class NormalizedPathPositionRegisterer : public engine::Component {
    ENGINE_COMPONENT(NormalizedPathPositionRegisterer)
public:
    using RequiredComponents = engine::Requires<PathFollower>;

    engine::Ref<Brenvale::SharedAssets::Variables::FloatVariable> normalizedPathPositionVariable;

    static void Reflect(engine::TypeBuilder<NormalizedPathPositionRegisterer>& type);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<PathFollower> pathFollower;
};
