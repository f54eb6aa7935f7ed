#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size`, centred on `center` in the object's own frame.
class BoxCollider : public Collider {
    ENGINE_COMPONENT(BoxCollider)
public:
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);
    Vector3 size() const { return size_; }
    // Negative sizes count as their absolute values.
    void SetSize(const Vector3& size);

    static void Reflect(TypeBuilder<BoxCollider>& type) {
        type.Base<Collider>()
            .Field("center", &BoxCollider::center_)
            .Field("size", &BoxCollider::size_);
    }

protected:
    detail::BuiltShape BuildShape(const Vector3& scale) const override;

private:
    Vector3 center_ = Vector3::zero();
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
