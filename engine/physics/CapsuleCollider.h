#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around `center` whose total length `height` (both caps included) runs along the
// local axis `direction` (0 = X, 1 = Y, 2 = Z). A height below twice the radius makes a sphere.
class CapsuleCollider : public Collider {
    ENGINE_COMPONENT(CapsuleCollider)
public:
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    // Throws ArgumentOutOfRangeError for anything but 0, 1 or 2.
    void SetDirection(int direction);

    static void Reflect(TypeBuilder<CapsuleCollider>& type) {
        type.Base<Collider>()
            .Field("center", &CapsuleCollider::center_)
            .Field("radius", &CapsuleCollider::radius_)
            .Field("height", &CapsuleCollider::height_)
            .Field("direction", &CapsuleCollider::direction_);
    }

protected:
    detail::BuiltShape BuildShape(const Vector3& scale) const override;

private:
    Vector3 center_ = Vector3::zero();
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
