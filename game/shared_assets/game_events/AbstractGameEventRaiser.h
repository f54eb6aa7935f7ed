#pragma once
// AbstractGameEventRaiser: a component that raises an event on its own schedule, set in scene
// data: at creation, at its first frame, periodically, once a counter reaches a threshold, at
// most once, at once or after a delay, on the scaled or the unscaled clock. Every scheduled raise
// goes through one gate (PreRaiseEvent); RaiseEvent says what raising means and bypasses it.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "game/shared_assets/TestAccess.h"
#include "game/shared_assets/references/BoolReference.h"
#include "game/shared_assets/references/FloatReference.h"
#include "game/shared_assets/references/IntReference.h"

namespace Brenvale::SharedAssets::GameEvents {

class AbstractGameEventRaiser : public engine::Component {
    ENGINE_COMPONENT(AbstractGameEventRaiser)
public:
    // Raises now, outside the schedule: no once or threshold test, no delay, no state change.
    virtual void RaiseEvent() = 0;

    // Counts one; in threshold mode, requests a raise once the counter reached the threshold.
    void IncrementCounter();
    // Starts or restarts the period from now (raises only with raiseOnInterval set).
    void StartInterval();
    void StopInterval();

    static void Reflect(engine::TypeBuilder<AbstractGameEventRaiser>& type);

protected:
    AbstractGameEventRaiser() = default;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    friend struct ::Brenvale::SharedAssets::TestAccess;

    float GetCurrentTime() const;
    void PreRaiseEvent();
    engine::Routine RaiseDelayed(float wait);

    bool raiseOnAwake = false;
    bool raiseOnStart = false;
    bool raiseOnInterval = false;
    References::FloatReference raiseInterval;
    bool autoStartInterval = false;
    bool delayRaising = false;
    References::FloatReference raiseDelay;
    bool raiseAfterThreshold = false;
    References::IntReference counterRaiseThreshold;
    References::BoolReference scaledTime;
    bool raiseOnce = false;

    int32_t counter = 0;
    bool raised = false;
    bool intervalStarted = false;
    float lastIntervalTick = 0.0f;
};

}  // namespace Brenvale::SharedAssets::GameEvents
