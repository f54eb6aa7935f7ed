#pragma once
// Timer: counts a duration up from zero and reports its progress. It starts by itself when
// enabled (after an optional delay) or through the public operations that scene data binds to
// buttons and events.

#include "engine/callbacks/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"

namespace Brenvale::CommonTools::Timer {

class Timer : public engine::Component {
    ENGINE_COMPONENT(Timer)

public:
    // Which clock advances the timer, and in which loop.
    enum class TimeScale {
        Scaled = 0,         // frame's scaled step, every frame
        Unscaled = 1,       // frame's unscaled step, every frame
        Fixed = 2,          // fixed step, every physics step
        FixedUnscaled = 3,  // unscaled fixed step, every physics step
        Smooth = 4,         // smoothed frame step, every frame
    };

    // Listeners take the normalised time and the time left.
    class TimerEvent : public engine::CallbackList<float, float> {};

    // Duration in seconds.
    float time = 5.0f;
    TimeScale timeScale = TimeScale::Scaled;
    bool startOnEnabled = false;
    // Scaled seconds to wait before starting by itself.
    float delay = 0.0f;

    engine::CallbackList<> Launched;
    // (normalizedTime, timeLeft), every step while running; neither is clamped.
    TimerEvent Updated;
    engine::CallbackList<> Over;

    float Time() const { return time; }
    void SetTime(float duration) { time = duration; }
    // time minus the elapsed time; negative after the last step overshoots.
    float TimeLeft() const { return time - _elapsedTime; }
    void SetDelay(float seconds) { delay = seconds; }

    // Runs from the elapsed time as it stands, so a paused timer resumes where it stopped.
    void Launch();
    void Pause();
    // Cancels a pending delayed start and goes back to zero, without any event.
    void Stop();
    // Back to zero; running state unchanged, no event.
    void Reset();
    void Relaunch();

    static void Reflect(engine::TypeBuilder<Timer>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    static bool AdvancesInFixedStep(TimeScale scale) {
        return scale == TimeScale::Fixed || scale == TimeScale::FixedUnscaled;
    }
    float StepLength() const;
    void Advance();
    engine::Routine StartAfterDelay(float seconds);

    bool _isAlive = false;
    float _elapsedTime = 0.0f;
};

}  // namespace Brenvale::CommonTools::Timer
