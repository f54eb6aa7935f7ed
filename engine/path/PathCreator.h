#pragma once
// PathCreator: the component that holds a Bezier path in its object's local space and hands out
// the vertex path that samples it in world space through the object's transform.

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/path/BezierPath.h"
#include "engine/path/VertexPath.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

class PathCreator : public Component {
public:
    // Edit in place or replace; the vertex path follows on its next read.
    BezierPath bezierPath;
    // World length between vertices of the vertex path.
    float vertexSpacing = VertexPath::kDefaultVertexSpacing;

    // The vertex path of `bezierPath` as the transform places it now. Built on the first read
    // after the Bezier path, the spacing or the transform changed; until then every read hands
    // out the same object, which its holders may keep: a rebuild makes a new one and leaves
    // theirs as it was. A spacing that is not a positive number is logged and the default used;
    // a Bezier path that cannot be sampled (bad data) is logged and gives a path of one place,
    // the object's position.
    std::shared_ptr<const VertexPath> path();

    static void Reflect(TypeBuilder<PathCreator>& type);

private:
    std::shared_ptr<const VertexPath> path_;
    uint64_t builtVersion_ = 0;
    float builtSpacing_ = 0.0f;
    Matrix4x4 builtMatrix_;
};

}  // namespace engine
