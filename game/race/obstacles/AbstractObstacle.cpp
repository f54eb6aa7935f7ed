/*
 * Shared base for obstacles that follow a Control. Enabling registers with the control and paints
 * the renderers, each physics step hands the control's value to Apply, and disabling undoes the
 * registration. DrivenAxisIndex checks an axis setting and turns it into a component index.
 */
#include "game/race/obstacles/AbstractObstacle.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

void AbstractObstacle::OnEnable() {
    if (!control) {
        return;
    }
    control->Register();
    // Remembered separately because `control` may be changed while enabled; OnDisable must release
    // the one that was counted.
    _registeredControl = control;
    Recolor();
}

void AbstractObstacle::OnDisable() {
    if (!_registeredControl) {
        return;
    }
    _registeredControl->Unregister();
    // Cleared so that a second disable cannot lower the count twice.
    _registeredControl = nullptr;
}

void AbstractObstacle::FixedUpdate() {
    if (!control) {
        return;
    }
    Apply(control->value);
}

// Reads control->material without a test, so `control` must be set before the call.
void AbstractObstacle::Recolor() {
    for (const engine::Ref<engine::Renderer>& renderer : renderers) {
        if (!renderer) {
            continue;
        }
        // With two or more materials only index 1 changes; with one or none the whole list becomes
        // the control's material.
        if (renderer->sharedMaterials().size() > 1) {
            // The first material stays (the obstacle's own look); the second shows the control.
            std::vector<engine::Ref<engine::Material>> materials = renderer->sharedMaterials();
            materials[1] = control->material;
            renderer->SetSharedMaterials(std::move(materials));
        } else {
            renderer->SetSharedMaterials({control->material});
        }
    }
}

int AbstractObstacle::IndexOf(engine::Axis axis) {
    switch (axis) {
        case engine::Axis::None:
            return -1;
        case engine::Axis::X:
            return 0;
        case engine::Axis::Y:
            return 1;
        case engine::Axis::Z:
            return 2;
    }
    // Reached only by a value outside the enum, such as a number cast to Axis.
    throw engine::ArgumentOutOfRangeError("axis " + std::to_string(static_cast<int>(axis)) +
                                          " is not one of None, X, Y and Z");
}

int AbstractObstacle::DrivenAxisIndex(engine::Axis axis, bool hasBody,
                                      const char* missingBody) const {
    // Tested before the body, so an obstacle with no axis only logs and gets -1, even when its
    // body is missing too.
    if (axis == engine::Axis::None) {
        engine::Log::Info("No axis set for rotation", this);
        return -1;
    }
    const int index = IndexOf(axis);
    if (!hasBody) {
        throw engine::NullReferenceError(missingBody);
    }
    return index;
}

void AbstractObstacle::Reflect(engine::TypeBuilder<AbstractObstacle>& type) {
    type.Field("control", &AbstractObstacle::control)
        .Field("renderers", &AbstractObstacle::renderers);
}
