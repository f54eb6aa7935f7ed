#pragma once
// Debug crosses for looking at points in a level while tuning it. The lines go to the log at
// debug level; a build without debug logging draws nothing.

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Brenvale::CommonTools::Extensions {

class DebugExtension {
public:
    DebugExtension() = delete;

    // Three lines through `center` along the world's up, right and forward axes, each running
    // from center - axis * size to center + axis * size.
    static void DrawCross(const engine::Vector3& center, float size);
    static void DrawCross(const engine::Vector3& center, float size, const engine::Color& color);
    static void DrawCross(const engine::Vector3& center, float size, const engine::Color& color,
                          float duration);

    // One debug line; white and one frame long unless told otherwise.
    static void DrawLine(const engine::Vector3& start, const engine::Vector3& end,
                         const engine::Color& color = engine::Color::white(),
                         float duration = 0.0f);
};

}  // namespace Brenvale::CommonTools::Extensions
