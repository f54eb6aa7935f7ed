/*
 * Gives access to the current world's clock values, or to one shared idle state when there is no
 * world, so calls work then too. The delta functions switch to fixed-step values while a fixed
 * step runs, and the setters check a value before storing it.
 */
#include "engine/core/Time.h"

#include <cmath>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/World.h"

namespace engine {

TimeState& Time::State() {
    if (World* world = World::Current()) {
        return world->time();
    }
    static TimeState idle;
    return idle;
}

float Time::time() {
    return static_cast<float>(State().time);
}
float Time::unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float Time::fixedTime() {
    return static_cast<float>(State().fixedTime);
}
float Time::fixedUnscaledTime() {
    return static_cast<float>(State().fixedUnscaledTime);
}
float Time::deltaTime() {
    const TimeState& s = State();
    // With a fixedDeltaTime of 0.02, code in a fixed step gets 0.02 however long the frame took.
    return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() {
    const TimeState& s = State();
    return s.inFixedStep ? fixedUnscaledDeltaTime() : s.unscaledDeltaTime;
}
float Time::smoothDeltaTime() {
    return State().smoothDeltaTime;
}
float Time::fixedDeltaTime() {
    return State().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // The negated comparison also rejects NaN, for which every ordering test is false; isfinite
    // rejects infinity.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        throw ArgumentError("fixedDeltaTime must be a positive number of seconds, not " +
                            std::to_string(seconds));
    }
    State().fixedDeltaTime = seconds;
}
float Time::fixedUnscaledDeltaTime() {
    const TimeState& s = State();
    // At a timeScale of 0.5, a step of 0.02 game seconds spans 0.04 unscaled seconds. A scale of 0
    // would divide by zero, so the step is returned unchanged.
    return s.timeScale > 0.0f ? s.fixedDeltaTime / s.timeScale : s.fixedDeltaTime;
}
float Time::timeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Zero is accepted here, which is why fixedUnscaledDeltaTime has to handle it.
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        throw ArgumentError("timeScale must be a finite number of at least 0, not " +
                            std::to_string(scale));
    }
    State().timeScale = scale;
}
int64_t Time::frameCount() {
    return State().frameCount;
}
bool Time::inFixedTimeStep() {
    return State().inFixedStep;
}

}  // namespace engine
