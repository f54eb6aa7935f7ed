/*
 * Produces random numbers from four 32-bit words of state. Each draw goes through NextUInt, which
 * advances that state, so a result depends on the seed and on how many draws came before it. The
 * static Random functions forward to the current world's generator or, when there is none, to one
 * shared idle generator.
 */
#include "engine/core/Random.h"

#include "engine/core/World.h"

namespace engine {

RandomGenerator::RandomGenerator() {
    InitState(0);
}

void RandomGenerator::InitState(int32_t seed) {
    // The usual multiplier spreads small seeds over all four words.
    x_ = static_cast<uint32_t>(seed);
    // The + 1 keeps the four words from all being zero, a state xorshift can never leave: seed 0
    // gives x 0 but y 1.
    y_ = x_ * 1812433253u + 1u;
    z_ = y_ * 1812433253u + 1u;
    w_ = z_ * 1812433253u + 1u;
}

void RandomGenerator::SetState(State s) {
    x_ = s.x;
    y_ = s.y;
    z_ = s.z;
    w_ = s.w;
}

uint32_t RandomGenerator::NextUInt() {
    const uint32_t t = x_ ^ (x_ << 11);
    x_ = y_;
    y_ = z_;
    z_ = w_;
    w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
    return w_;
}

float RandomGenerator::Value() {
    // 23 random bits over 2^23 - 1 steps: both 0 and 1 can come out.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

int32_t RandomGenerator::Range(int32_t min, int32_t max) {
    // An equal pair returns without drawing, so the sequence does not advance, and the modulo
    // below never sees a span of 0.
    if (min == max) {
        return min;
    }
    if (max > min) {
        // Subtracting in 64 bits keeps wide ranges from overflowing: -2147483648 to 2147483647
        // gives a span of 4294967295.
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
        return static_cast<int32_t>(min + static_cast<int64_t>(NextUInt() % span));
    }
    // Reversed range: Range(5, 2) has a span of 3 and yields 5, 4 or 3.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(min) - max);
    return static_cast<int32_t>(min - static_cast<int64_t>(NextUInt() % span));
}

float RandomGenerator::Range(float min, float max) {
    const float t = Value();
    return min + (max - min) * t;
}

Vector3 RandomGenerator::InsideUnitSphere() {
    // Points of the cube that fall outside the sphere are drawn again, so the number of draws per
    // call varies, three for each try.
    for (;;) {
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

Vector3 RandomGenerator::OnUnitSphere() {
    for (;;) {
        const Vector3 p = InsideUnitSphere();
        // A point too close to the centre has no usable direction to normalize, so another is
        // drawn.
        if (p.sqrMagnitude() > 1e-6f) {
            return p.normalized();
        }
    }
}

RandomGenerator& Random::Generator() {
    if (World* world = World::Current()) {
        return world->random();
    }
    static RandomGenerator idle;
    return idle;
}

void Random::InitState(int32_t seed) {
    Generator().InitState(seed);
}
float Random::value() {
    return Generator().Value();
}
int32_t Random::Range(int32_t min, int32_t max) {
    return Generator().Range(min, max);
}
float Random::Range(float min, float max) {
    return Generator().Range(min, max);
}
Vector3 Random::insideUnitSphere() {
    return Generator().InsideUnitSphere();
}
Vector3 Random::onUnitSphere() {
    return Generator().OnUnitSphere();
}

}  // namespace engine
