// Particle system settings: the start colour as data writes it and as code reads it back.

#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

class ParticlesSystemTest : public testing::WorldTest {};

TEST_F(ParticlesSystemTest, StartColourFromDataAndFromCode) {
    // Auto-play is turned off in the data, so the system must still be stopped once the scene is
    // built. Colours are written as red, green, blue and alpha.
    Scene scene = BuildScene(R"({"objects": [{"id": "fx", "name": "fx", "components": [
        {"type": "ParticleSystem", "fields": {"main": {"playOnAwake": false,
            "startColor": {"mode": "TwoColors", "colorMin": [1, 0, 0, 1], "colorMax": [0, 0, 1, 1]}}}}]}]})");
    ParticleSystem& particles = *FindInScene(scene, "fx")->GetComponent<ParticleSystem>();
    EXPECT_FALSE(particles.isPlaying());
    EXPECT_EQ(particles.main.startColor.mode, ParticleSystemGradientMode::TwoColors);
    EXPECT_EQ(particles.main.startColor.colorMax, Color::blue());

    // Assigning a plain colour replaces the whole setting, mode included. If the mode stayed at
    // TwoColors, the loaded red and blue would still be in force and the green would have no
    // effect.
    particles.main.startColor = Color::green();
    EXPECT_EQ(particles.main.startColor.mode, ParticleSystemGradientMode::Color)
        << "a colour written is a constant colour";
    EXPECT_EQ(particles.main.startColor.color, Color::green());
}

}  // namespace
}  // namespace engine
