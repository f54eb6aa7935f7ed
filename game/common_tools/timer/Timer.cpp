/*
 * Advances an elapsed time by one clock step per loop pass while _isAlive is set, and raises
 * Launched, Updated and Over around it. Update and FixedUpdate both lead to Advance, and timeScale
 * decides which of them gets through.
 */
#include "game/common_tools/timer/Timer.h"

#include "engine/core/Time.h"

namespace Brenvale::CommonTools::Timer {

void Timer::Launch() {
    _isAlive = true;
    Launched.Invoke();
}

void Timer::Pause() {
    _isAlive = false;
}

void Timer::Stop() {
    StopAllCoroutines();
    _isAlive = false;
    _elapsedTime = 0.0f;
}

void Timer::Reset() {
    _elapsedTime = 0.0f;
}

// Leaves a pending delayed start waiting; when that wait ends, the count goes back to zero once
// more.
void Timer::Relaunch() {
    _elapsedTime = 0.0f;
    _isAlive = true;
    Launched.Invoke();
}

void Timer::OnEnable() {
    if (startOnEnabled) {
        StartCoroutine(StartAfterDelay(delay));
    }
}

// Disabling loses the progress, so a timer enabled again does not resume.
void Timer::OnDisable() {
    Stop();
}

// Exactly one of the two loops advances the timer for a given timeScale; without the test each
// step would count twice.
void Timer::Update() {
    if (!AdvancesInFixedStep(timeScale)) {
        Advance();
    }
}

void Timer::FixedUpdate() {
    if (AdvancesInFixedStep(timeScale)) {
        Advance();
    }
}

float Timer::StepLength() const {
    switch (timeScale) {
        case TimeScale::Unscaled:
            return engine::Time::unscaledDeltaTime();
        case TimeScale::Fixed:
            return engine::Time::fixedDeltaTime();
        case TimeScale::FixedUnscaled:
            return engine::Time::fixedUnscaledDeltaTime();
        case TimeScale::Smooth:
            return engine::Time::smoothDeltaTime();
        case TimeScale::Scaled:
        default:
            return engine::Time::deltaTime();
    }
}

void Timer::Advance() {
    if (!_isAlive) {
        return;
    }
    _elapsedTime += StepLength();
    // A listener may destroy this timer at once; the handle tells us without touching it.
    const engine::Ref<Timer> self(this);
    // With time 5 and 5.01 s elapsed, listeners get 1.002 and -0.01.
    Updated.Invoke(_elapsedTime / time, time - _elapsedTime);
    if (!self) {
        return;
    }
    // Read after the listeners ran: with a positive duration, one that called Stop or Reset
    // prevents the end.
    if (_elapsedTime >= time) {
        // Stops before raising Over, so a listener can call Relaunch without being undone.
        Stop();
        Over.Invoke();
    }
}

engine::Routine Timer::StartAfterDelay(float seconds) {
    // Always waits, also for 0 s, so the start never lands inside the enabling call; the wait
    // runs on scaled time whatever clock the timer counts on.
    co_await engine::WaitForSeconds{seconds};
    _elapsedTime = 0.0f;
    _isAlive = true;
    Launched.Invoke();
}

void Timer::Reflect(engine::TypeBuilder<Timer>& type) {
    type.Field("time", &Timer::time)
        .Field("timeScale", &Timer::timeScale)
        .Field("startOnEnabled", &Timer::startOnEnabled)
        .Field("delay", &Timer::delay)
        .Field("Launched", &Timer::Launched)
        .Field("Updated", &Timer::Updated)
        .Field("Over", &Timer::Over)
        .Property("Time", &Timer::Time, &Timer::SetTime)
        .Property("TimeLeft", &Timer::TimeLeft, nullptr)
        .Property("Delay", nullptr, &Timer::SetDelay)
        .Method("Launch", &Timer::Launch)
        .Method("Pause", &Timer::Pause)
        .Method("Stop", &Timer::Stop)
        .Method("Reset", &Timer::Reset)
        .Method("Relaunch", &Timer::Relaunch);
}

}  // namespace Brenvale::CommonTools::Timer
