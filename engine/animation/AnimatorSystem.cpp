#include "engine/animation/AnimatorSystem.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

namespace engine {

AnimatorSystem& AnimatorSystem::Of(World& world) {
    if (AnimatorSystem* system = world.GetSystem<AnimatorSystem>()) {
        return *system;
    }
    return world.AddSystem(std::make_unique<AnimatorSystem>());
}

void AnimatorSystem::Add(Animator* animator) {
    if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end()) {
        animators_.push_back(animator);
    }
}

void AnimatorSystem::Remove(Animator* animator) {
    const auto it = std::find(animators_.begin(), animators_.end(), animator);
    if (it == animators_.end()) {
        return;
    }
    if (walking_) {
        // The walk in progress indexes the list: leave a hole, closed after the walk.
        *it = nullptr;
        hasHoles_ = true;
    } else {
        animators_.erase(it);
    }
}

std::size_t AnimatorSystem::count() const {
    return static_cast<std::size_t>(
        std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

void AnimatorSystem::AfterRoutines(World& world) {
    const TimeState& time = world.time();
    walking_ = true;
    // Animators enabled during the walk are appended and wait for the next frame.
    const std::size_t count = animators_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = animators_[i];
        if (animator == nullptr) {
            continue;
        }
        const float dt = animator->updateMode == AnimatorUpdateMode::UnscaledTime
                             ? time.unscaledDeltaTime
                             : time.deltaTime;
        try {
            animator->Advance(dt);
        } catch (const std::exception& error) {
            // The animator may be gone with its object; report it only while it lives.
            world.ReportException(i < animators_.size() ? animators_[i] : nullptr,
                                  "animator update", error);
        } catch (...) {
            Log::Error("Unknown exception in animator update");
        }
    }
    walking_ = false;
    if (hasHoles_) {
        animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr),
                         animators_.end());
        hasHoles_ = false;
    }
}

}  // namespace engine
