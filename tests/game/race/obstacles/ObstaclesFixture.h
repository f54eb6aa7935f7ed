#pragma once
// Obstacle scenes from inline data: a control asset, bodies that float (no gravity) and one
// physics step per frame, so a block's motion is exactly what its controller asks for.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/race/controls/Control.h"
#include "game/race/obstacles/MovingBlock.h"
#include "game/race/obstacles/RotatingBlock.h"
#include "tests/support/WorldTest.h"

namespace race_testing {

class RaceObstaclesTest : public engine::testing::WorldTest {
protected:
    static constexpr float kStep = 0.02f;

    // One physics step per frame.
    void Steps(int count) { StepFrames(count, kStep); }

    // A Control asset at controls/<name> whose material is controls/<name>Material.
    Control& AddControl(const std::string& name, float value = 0.0f) {
        AddAsset("controls/" + name + "Material",
                 R"({"type": "engine::Material", "fields": {"colors": [{"name": "_BaseColor",
                     "value": [0.2, 0.4, 0.9, 1]}]}})");
        AddAsset("controls/" + name,
                 R"({"type": "Control", "fields": {"value": )" + std::to_string(value) +
                     R"(, "material": {"asset": "controls/)" + name + R"(Material"}}})");
        Control* control = LoadAsset<Control>("controls/" + name);
        EXPECT_NE(control, nullptr);
        return *control;
    }

    // A floating box body carrying one obstacle component; `obstacle` is the component's JSON
    // object without the closing brace of its fields, e.g. {"type": "MovingBlock", "fields": {...
    static std::string BlockObject(const std::string& id, const std::string& position,
                                   const std::string& obstacle, float mass = 1.0f) {
        return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "transform": {"position": )" +
               position +
               R"(}, "components": [
                   {"type": "Rigidbody", "fields": {"useGravity": false, "mass": )" +
               std::to_string(mass) + R"(}},
                   {"type": "BoxCollider"},
                   )" +
               obstacle + R"(, "root": {"object": ")" + id + R"(", "component": "Rigidbody"}}}]})";
    }

    engine::Scene Build(const std::string& objects) {
        return BuildScene(R"({"objects": [)" + objects + "]}");
    }

    template <typename T>
    T& ComponentOf(engine::Scene scene, const std::string& name) {
        engine::GameObject* object = FindInScene(scene, name);
        EXPECT_NE(object, nullptr) << name;
        T* component = object != nullptr ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << name;
        return *component;
    }
};

}  // namespace race_testing
