#pragma once
// AnimatorSystem: advances every enabled Animator of a world once per frame, after the routines
// and before LateUpdate, in the order the animators were enabled. Created on first use.

#include <vector>

#include "engine/core/World.h"

namespace engine {

class Animator;

class AnimatorSystem : public WorldSystem {
public:
    // The world's animator system, added to the world on first use.
    static AnimatorSystem& Of(World& world);

    void Add(Animator* animator);
    void Remove(Animator* animator);
    std::size_t count() const;

    void AfterRoutines(World& world) override;

private:
    std::vector<Animator*> animators_;
    bool walking_ = false;
    bool hasHoles_ = false;
};

}  // namespace engine
