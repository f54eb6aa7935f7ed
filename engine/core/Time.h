#pragma once
// Frame and fixed-step clocks. The World advances them; game code reads them through the static
// accessors, which read the current world.

#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0.0;  // scaled seconds since the world started
    double unscaledTime = 0.0;
    double fixedTime = 0.0;  // scaled time of the latest fixed step
    double fixedUnscaledTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float smoothDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    // Cap on the scaled time one frame may feed into fixed steps, so a long stall does not
    // run hundreds of physics steps at once.
    float maximumDeltaTime = 1.0f / 3.0f;
    int64_t frameCount = 0;
    int64_t fixedStepCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    static float time();
    static float unscaledTime();
    static float fixedTime();
    static float fixedUnscaledTime();
    // Inside FixedUpdate this is the fixed step length, as game code expects.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // Unscaled length of one fixed step: fixedDeltaTime divided by the time scale.
    static float fixedUnscaledDeltaTime();
    static float timeScale();
    // Negative or non-finite scales throw ArgumentError.
    static void SetTimeScale(float scale);
    static int64_t frameCount();
    static bool inFixedTimeStep();

    static TimeState& State();
};

}  // namespace engine
