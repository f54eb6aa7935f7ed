/*
 * Copies the progress of the PathFollower on the same object into a shared variable, zeroing it in
 * Awake and refreshing it in Update.
 */
#include "game/race/runner/NormalizedPathPositionRegisterer.h"

#include "engine/core/GameObject.h"

void NormalizedPathPositionRegisterer::Reflect(
    engine::TypeBuilder<NormalizedPathPositionRegisterer>& type) {
    type.Base<engine::Component>().Field(
        "normalizedPathPositionVariable",
        &NormalizedPathPositionRegisterer::normalizedPathPositionVariable);
}

void NormalizedPathPositionRegisterer::Awake() {
    pathFollower = engine::Ref<PathFollower>(GetComponent<PathFollower>());
    normalizedPathPositionVariable->SetValue(0.0f);
}

// Once following stops, the variable keeps the last progress written; nothing here sets it back to
// 0.
void NormalizedPathPositionRegisterer::Update() {
    // The missing variable was reported at creation; once is enough.
    if (!normalizedPathPositionVariable || !pathFollower || !pathFollower->Following()) {
        return;
    }
    normalizedPathPositionVariable->SetValue(pathFollower->NormalizePathPosition());
}
