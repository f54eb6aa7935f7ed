#pragma once
// MeshFilter: gives its object a render mesh. The mesh is shared (an asset or a mesh made in
// code): changing it changes every object that shows it.

#include "engine/assets/Mesh.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

class MeshFilter : public Component {
public:
    Ref<Mesh> sharedMesh() const { return sharedMesh_; }
    void SetSharedMesh(Ref<Mesh> mesh) { sharedMesh_ = std::move(mesh); }

    static void Reflect(TypeBuilder<MeshFilter>& type) {
        type.Base<Component>().Field("sharedMesh", &MeshFilter::sharedMesh_);
    }

private:
    Ref<Mesh> sharedMesh_;
};

}  // namespace engine
