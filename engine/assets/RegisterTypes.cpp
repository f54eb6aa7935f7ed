/*
 * Registers the asset types under their qualified names; Asset is registered as abstract, with
 * ReflectAsset declaring Object as its base, while Material and CurveAsset are registered without
 * a callback.
 */
#include "engine/assets/RegisterTypes.h"

#include "engine/assets/Asset.h"
#include "engine/assets/CurveAsset.h"
#include "engine/assets/Material.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace {
void ReflectAsset(TypeBuilder<Asset>& type) {
    type.Base<Object>();
}
}  // namespace

void RegisterAssetsTypes(TypeRegistry& registry) {
    registry.RegisterAbstract<Asset>("engine::Asset", &ReflectAsset);
    registry.Register<Material>("engine::Material");
    registry.Register<CurveAsset>("engine::CurveAsset");
}

}  // namespace engine
