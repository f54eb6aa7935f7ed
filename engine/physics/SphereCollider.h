#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere of `radius` around `center`. A non-uniform scale uses its largest axis.
class SphereCollider : public Collider {
    ENGINE_COMPONENT(SphereCollider)
public:
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);

    static void Reflect(TypeBuilder<SphereCollider>& type) {
        type.Base<Collider>()
            .Field("center", &SphereCollider::center_)
            .Field("radius", &SphereCollider::radius_);
    }

protected:
    detail::BuiltShape BuildShape(const Vector3& scale) const override;

private:
    Vector3 center_ = Vector3::zero();
    float radius_ = 0.5f;
};

}  // namespace engine
