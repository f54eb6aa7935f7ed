#pragma once
// engine::testing::WorldTest: a fresh World per test, frame stepping and log capture.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"

namespace engine::testing {

class WorldTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    WorldTest() {
        WorldSettings settings;
        settings.logToStderr = false;
        settings.logLevel = LogLevel::Debug;
        world_ = std::make_unique<World>(settings);
        world_->logger().AddSink([this](const LogEntry& entry) { logs_.push_back(entry); });
    }
    ~WorldTest() override { world_.reset(); }

    World& world() { return *world_; }

    void StepFrames(int frames, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) {
            world_->Step(dt);
        }
    }
    void StepSeconds(float seconds, float dt = kFrame) {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        StepFrames(frames, dt);
    }

    const std::vector<LogEntry>& logs() const { return logs_; }
    void ClearLogs() { logs_.clear(); }
    int CountLogs(LogLevel level, std::string_view containing = {}) const {
        int count = 0;
        for (const LogEntry& entry : logs_) {
            if (entry.level == level && entry.message.find(containing) != std::string::npos) {
                ++count;
            }
        }
        return count;
    }
    bool HasLog(LogLevel level, std::string_view containing) const {
        return CountLogs(level, containing) > 0;
    }

    // Creates a scene object in the active scene.
    GameObject& Make(std::string name, Transform* parent = nullptr) {
        return GameObject::Create(std::move(name), parent);
    }

private:
    std::unique_ptr<World> world_;
    std::vector<LogEntry> logs_;
};

}  // namespace engine::testing
