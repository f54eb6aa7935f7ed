#pragma once
// AbstractObstacle: an obstacle that follows a Control. While enabled it counts itself among the
// control's linked obstacles and wears the control's material; every physics step it hands the
// control's value to the concrete obstacle's Apply.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Axis.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "game/race/controls/Control.h"

class AbstractObstacle : public engine::Component {
    ENGINE_COMPONENT(AbstractObstacle)

public:
    // The control this obstacle follows.
    engine::Ref<Control> control;
    // Painted with the control's material when the obstacle is enabled.
    std::vector<engine::Ref<engine::Renderer>> renderers;

    static void Reflect(engine::TypeBuilder<AbstractObstacle>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() final;

    // Drives the obstacle toward what `value` asks for; once per physics step.
    virtual void Apply(float value) = 0;

    // 0, 1 or 2 for X, Y or Z; -1 for None. Throws ArgumentOutOfRangeError for anything else
    // (a combination of flags or an unknown number).
    static int IndexOf(engine::Axis axis);

    // The start of every step of an obstacle that drives a body along or about one axis: the
    // axis's index, or -1 when `axis` is None (logged; the step then does nothing). Throws
    // ArgumentOutOfRangeError for an unknown axis, then NullReferenceError with `missingBody`
    // when there is no body to drive.
    int DrivenAxisIndex(engine::Axis axis, bool hasBody, const char* missingBody) const;

private:
    void Recolor();

    // The control counted at enable, so that disabling gives back exactly what enabling took
    // even when `control` was changed in between.
    engine::Ref<Control> _registeredControl;
};
