#pragma once
// ParticleSystem: the settings of a particle effect. It simulates nothing: it holds what the
// game writes (start colour and the like) and whether it plays, for a renderer to show.

#include "engine/core/Component.h"
#include "engine/particles/MinMaxGradient.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

class ParticleSystem : public Component {
    ENGINE_COMPONENT(ParticleSystem)

public:
    // Values each particle starts with.
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        MinMaxGradient startColor;
        int maxParticles = 1000;
        bool playOnAwake = true;

        static void Reflect(TypeBuilder<MainModule>& type) {
            type.Field("duration", &MainModule::duration)
                .Field("loop", &MainModule::loop)
                .Field("startLifetime", &MainModule::startLifetime)
                .Field("startSpeed", &MainModule::startSpeed)
                .Field("startSize", &MainModule::startSize)
                .Field("startColor", &MainModule::startColor)
                .Field("maxParticles", &MainModule::maxParticles)
                .Field("playOnAwake", &MainModule::playOnAwake);
        }
    };

    MainModule main;

    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

    static void Reflect(TypeBuilder<ParticleSystem>& type) {
        type.Field("main", &ParticleSystem::main)
            .Method("Play", &ParticleSystem::Play)
            .Method("Stop", &ParticleSystem::Stop);
    }

protected:
    void Awake() override {
        if (main.playOnAwake) {
            playing_ = true;
        }
    }

private:
    bool playing_ = false;
};

}  // namespace engine
