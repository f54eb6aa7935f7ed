/*
 * Decides when a raiser component fires its event. Awake, Start, Update and IncrementCounter only
 * request a raise; PreRaiseEvent accepts or refuses the request and calls RaiseEvent at once or
 * through the RaiseDelayed coroutine. The requests share the counter, the raised flag and the time
 * of the last accepted raise, which Awake resets.
 */
#include "game/shared_assets/game_events/AbstractGameEventRaiser.h"

#include "engine/core/Time.h"
#include "engine/math/IntegerMath.h"

namespace Brenvale::SharedAssets::GameEvents {

void AbstractGameEventRaiser::Reflect(engine::TypeBuilder<AbstractGameEventRaiser>& type) {
    type.Base<engine::Component>()
        .Field("raiseOnAwake", &AbstractGameEventRaiser::raiseOnAwake, engine::Access::Private)
        .Field("raiseOnStart", &AbstractGameEventRaiser::raiseOnStart, engine::Access::Private)
        .Field("raiseOnInterval", &AbstractGameEventRaiser::raiseOnInterval,
               engine::Access::Private)
        .Field("raiseInterval", &AbstractGameEventRaiser::raiseInterval, engine::Access::Private)
        .Field("autoStartInterval", &AbstractGameEventRaiser::autoStartInterval,
               engine::Access::Private)
        .Field("delayRaising", &AbstractGameEventRaiser::delayRaising, engine::Access::Private)
        .Field("raiseDelay", &AbstractGameEventRaiser::raiseDelay, engine::Access::Private)
        .Field("raiseAfterThreshold", &AbstractGameEventRaiser::raiseAfterThreshold,
               engine::Access::Private)
        .Field("counterRaiseThreshold", &AbstractGameEventRaiser::counterRaiseThreshold,
               engine::Access::Private)
        .Field("scaledTime", &AbstractGameEventRaiser::scaledTime, engine::Access::Private)
        .Field("raiseOnce", &AbstractGameEventRaiser::raiseOnce, engine::Access::Private)
        .Method("RaiseEvent", &AbstractGameEventRaiser::RaiseEvent)
        .Method("IncrementCounter", &AbstractGameEventRaiser::IncrementCounter)
        .Method("StartInterval", &AbstractGameEventRaiser::StartInterval)
        .Method("StopInterval", &AbstractGameEventRaiser::StopInterval);
}

float AbstractGameEventRaiser::GetCurrentTime() const {
    return scaledTime.Value() ? engine::Time::time() : engine::Time::unscaledTime();
}

void AbstractGameEventRaiser::PreRaiseEvent() {
    if (raised && raiseOnce) {
        return;
    }
    // The threshold holds back every request, not just counted ones. With a threshold of 3,
    // raiseOnAwake is refused because the counter is still 0.
    if (raiseAfterThreshold && counter < counterRaiseThreshold.Value()) {
        return;
    }
    if (delayRaising) {
        // The wait is fixed now and always runs on scaled time. On the scaled clock the delay is
        // divided by the time scale, so at scale 0 the wait never ends.
        const float delay = raiseDelay.Value();
        const float wait = scaledTime.Value() ? delay / engine::Time::timeScale() : delay;
        StartCoroutine(RaiseDelayed(wait));
    } else {
        RaiseEvent();
    }
    // With a delay this takes effect when the wait starts: under raiseOnce, requests made during
    // the wait are refused.
    lastIntervalTick = GetCurrentTime();
    raised = true;
}

engine::Routine AbstractGameEventRaiser::RaiseDelayed(float wait) {
    co_await engine::WaitForSeconds{wait};
    // Calls RaiseEvent directly, so a pending raise is not tested again and StopInterval does not
    // cancel it.
    RaiseEvent();
}

void AbstractGameEventRaiser::Awake() {
    // The state is reset before the request below, because PreRaiseEvent reads it.
    raised = false;
    intervalStarted = false;
    counter = 0;
    lastIntervalTick = GetCurrentTime();
    if (raiseOnAwake) {
        PreRaiseEvent();
    }
}

void AbstractGameEventRaiser::Start() {
    if (raiseOnStart) {
        PreRaiseEvent();
    }
    if (autoStartInterval && raiseOnInterval) {
        intervalStarted = true;
        lastIntervalTick = GetCurrentTime();
    }
}

void AbstractGameEventRaiser::Update() {
    if (!raiseOnInterval || !intervalStarted) {
        return;
    }
    const float now = GetCurrentTime();
    // The next period counts from the accepted raise, so lateness is not made up: with an interval
    // of 1 and a last tick at 10.0, a frame at 11.3 raises and the next is due at 12.3. A refused
    // request leaves the tick alone and is repeated every frame.
    if (now >= lastIntervalTick + raiseInterval.Value()) {
        PreRaiseEvent();
    }
}

void AbstractGameEventRaiser::IncrementCounter() {
    counter = engine::WrappingAdd(counter, 1);
    // Reaching the threshold does not clear the counter. With a threshold of 3, the third call
    // requests a raise and so does the fourth, unless raiseOnce refuses it.
    if (raiseAfterThreshold && counter >= counterRaiseThreshold.Value()) {
        PreRaiseEvent();
    }
}

void AbstractGameEventRaiser::StartInterval() {
    intervalStarted = true;
    lastIntervalTick = GetCurrentTime();
}

void AbstractGameEventRaiser::StopInterval() {
    intervalStarted = false;
}

}  // namespace Brenvale::SharedAssets::GameEvents
