/*
 * Returns the cached vertex path while the Bezier path's version, the spacing and the world matrix
 * all equal those of the last build, and samples anew otherwise. Input that cannot be sampled is
 * logged and still ends in a usable path, so a caller has no failure case to handle. Holders of an
 * earlier path keep it, because a rebuild replaces the shared pointer and not the object.
 */
#include "engine/path/PathCreator.h"

#include <cmath>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

std::shared_ptr<const VertexPath> PathCreator::path() {
    const Matrix4x4 matrix = transform().localToWorldMatrix();
    if (path_ != nullptr && builtVersion_ == bezierPath.version() &&
        builtSpacing_ == vertexSpacing && builtMatrix_ == matrix) {
        return path_;
    }
    // Recorded before the build is tried, so that a fallback counts as built too: a spacing of -1
    // is logged once, not on every read.
    builtVersion_ = bezierPath.version();
    builtSpacing_ = vertexSpacing;
    builtMatrix_ = matrix;

    float spacing = vertexSpacing;
    // Written as a negated comparison so that NaN, which fails every comparison, is caught too.
    if (!(spacing > 0.0f) || !std::isfinite(spacing)) {
        Log::Error("PathCreator: vertexSpacing must be a positive number, not " +
                       std::to_string(spacing) + "; using " +
                       std::to_string(VertexPath::kDefaultVertexSpacing) + ".",
                   this);
        spacing = VertexPath::kDefaultVertexSpacing;
    }
    if (!BezierPath::IsValidPointCount(bezierPath.NumPoints(), bezierPath.IsClosed())) {
        Log::Error("PathCreator: the Bezier path has " + std::to_string(bezierPath.NumPoints()) +
                       " points, which is no " + (bezierPath.IsClosed() ? "closed" : "open") +
                       " path (an open path has 3 per anchor after the first, plus 1).",
                   this);
    } else {
        try {
            path_ = std::make_shared<const VertexPath>(bezierPath, matrix, spacing);
            return path_;
        } catch (const ArgumentError& error) {
            Log::Error(std::string("PathCreator: ") + error.what(), this);
        }
    }
    const Vector3 here = transform().position();
    // FromPoints needs two points; two equal ones give a path of length 0.
    path_ = std::make_shared<const VertexPath>(VertexPath::FromPoints({here, here}));
    return path_;
}

void PathCreator::Reflect(TypeBuilder<PathCreator>& type) {
    type.Base<Component>()
        .Field("bezierPath", &PathCreator::bezierPath)
        .Field("vertexSpacing", &PathCreator::vertexSpacing);
}

}  // namespace engine
