#include "game/common_tools/extensions/DebugExtension.h"

#include "engine/core/Log.h"
#include "engine/text/Format.h"

namespace Brenvale::CommonTools::Extensions {

void DebugExtension::DrawCross(const engine::Vector3& center, float size) {
    DrawCross(center, size, engine::Color::white(), 0.0f);
}

void DebugExtension::DrawCross(const engine::Vector3& center, float size,
                               const engine::Color& color) {
    DrawCross(center, size, color, 0.0f);
}

void DebugExtension::DrawCross(const engine::Vector3& center, float size,
                               const engine::Color& color, float duration) {
    // Checked once here so a cross costs nothing when debug lines are not kept.
    if (!engine::Log::IsEnabled(engine::LogLevel::Debug)) {
        return;
    }
    const engine::Vector3 axes[] = {engine::Vector3::up(), engine::Vector3::right(),
                                    engine::Vector3::forward()};
    for (const engine::Vector3& axis : axes) {
        const engine::Vector3 arm = axis * size;
        DrawLine(center - arm, center + arm, color, duration);
    }
}

void DebugExtension::DrawLine(const engine::Vector3& start, const engine::Vector3& end,
                              const engine::Color& color, float duration) {
    if (!engine::Log::IsEnabled(engine::LogLevel::Debug)) {
        return;
    }
    engine::Log::Debug(engine::text::Format(
        "Debug line ({0}, {1}, {2}) to ({3}, {4}, {5}), colour ({6}, {7}, {8}, {9}), {10} s",
        start.x, start.y, start.z, end.x, end.y, end.z, color.r, color.g, color.b, color.a,
        duration));
}

}  // namespace Brenvale::CommonTools::Extensions
