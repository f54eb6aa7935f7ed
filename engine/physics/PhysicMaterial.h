#pragma once
// PhysicMaterial: the surface of a collider. When two surfaces meet, each value is combined by the
// mode of higher priority of the two (Average < Minimum < Multiply < Maximum).

#include <string>

#include "engine/assets/Asset.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

enum class PhysicMaterialCombine { Average = 0, Multiply = 1, Minimum = 2, Maximum = 3 };

class PhysicMaterial : public Asset {
public:
    explicit PhysicMaterial(std::string name = {});

    float dynamicFriction() const { return dynamicFriction_; }
    void SetDynamicFriction(float value);
    float staticFriction() const { return staticFriction_; }
    void SetStaticFriction(float value);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float value);
    PhysicMaterialCombine frictionCombine() const { return frictionCombine_; }
    void SetFrictionCombine(PhysicMaterialCombine mode) { frictionCombine_ = mode; }
    PhysicMaterialCombine bounceCombine() const { return bounceCombine_; }
    void SetBounceCombine(PhysicMaterialCombine mode) { bounceCombine_ = mode; }

    // The values a collider without a material uses.
    static constexpr float kDefaultFriction = 0.6f;
    static constexpr float kDefaultBounciness = 0.0f;

    // Combines two surface values by the mode of higher priority.
    static float Combine(float a, PhysicMaterialCombine modeA, float b,
                         PhysicMaterialCombine modeB);

    void OnAssetLoaded() override;

    static void Reflect(TypeBuilder<PhysicMaterial>& type) {
        type.Field("dynamicFriction", &PhysicMaterial::dynamicFriction_)
            .Field("staticFriction", &PhysicMaterial::staticFriction_)
            .Field("bounciness", &PhysicMaterial::bounciness_)
            .Field("frictionCombine", &PhysicMaterial::frictionCombine_)
            .Field("bounceCombine", &PhysicMaterial::bounceCombine_);
    }

private:
    // Friction is at least 0 and bounciness in [0, 1]; anything else (including NaN) is refused.
    bool Accept(const char* what, float value, float max);

    float dynamicFriction_ = kDefaultFriction;
    float staticFriction_ = kDefaultFriction;
    float bounciness_ = kDefaultBounciness;
    PhysicMaterialCombine frictionCombine_ = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine_ = PhysicMaterialCombine::Average;
};

}  // namespace engine
