// Every type of the render folder, registered by its full name.

#include "engine/render/RegisterTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// The enum's names are paired with its values by hand, so a shape added to ProceduralMesh::Shape
// needs its own pair here too.
void RegisterRenderTypes(TypeRegistry& registry) {
    registry.RegisterEnum<ProceduralMesh::Shape>(
        "engine::ProceduralMesh::Shape", {{"Box", ProceduralMesh::Shape::Box},
                                          {"Capsule", ProceduralMesh::Shape::Capsule},
                                          {"Plane", ProceduralMesh::Shape::Plane},
                                          {"RoadSegment", ProceduralMesh::Shape::RoadSegment}});
    registry.Register<ProceduralMesh>("engine::ProceduralMesh");
    registry.Register<MeshFilter>("engine::MeshFilter");
    // Renderer has a pure virtual bounds(), so no plain Renderer can be constructed; it is
    // registered as abstract, while MeshRenderer below goes through the ordinary Register.
    registry.RegisterAbstract<Renderer>("engine::Renderer");
    registry.Register<MeshRenderer>("engine::MeshRenderer");
}

}  // namespace engine
