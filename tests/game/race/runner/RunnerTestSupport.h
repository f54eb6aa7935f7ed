#pragma once
// Runners built in code for the runner and participants tests: a world stepped one fixed step
// (0.02 s) per frame, curves and road paths made on the spot.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/CurveAsset.h"
#include "engine/math/AnimationCurve.h"
#include "engine/path/VertexPath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "game/race/path/VertexPathVariable.h"
#include "game/race/runner/PathFollower.h"
#include "game/race/runner/PlayerController.h"
#include "tests/support/WorldTest.h"

namespace race::testing {

// Names parameterised cases after their `name` member.
struct CaseName {
    template <typename P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return info.param.name;
    }
};

// Layers of the shipped product settings.
constexpr int kRoadLayer = 2;
constexpr int kRunnerLayer = 3;

class RunnerTest : public engine::testing::WorldTest {
protected:
    static constexpr float kStep = 0.02f;

    // One fixed step per frame.
    void Steps(int count) { StepFrames(count, kStep); }

    engine::CurveAsset& Curve(engine::AnimationCurve curve) {
        engine::CurveAsset& asset = assets().CreateAsset<engine::CurveAsset>();
        asset.curve = std::move(curve);
        return asset;
    }
    engine::CurveAsset& ConstantCurve(float value) {
        return Curve(engine::AnimationCurve::Constant(-10.0f, 10.0f, value));
    }

    // The runners' surface: the move force alone sets their speed.
    engine::PhysicMaterial& Frictionless() {
        if (frictionless_ == nullptr) {
            frictionless_ = &assets().CreateAsset<engine::PhysicMaterial>();
            frictionless_->SetDynamicFriction(0.0f);
            frictionless_->SetStaticFriction(0.0f);
            frictionless_->SetFrictionCombine(engine::PhysicMaterialCombine::Minimum);
        }
        return *frictionless_;
    }

    struct RunnerOptions {
        engine::Vector3 position = engine::Vector3::zero();
        float mass = 1.0f;
        bool gravity = false;
        bool kinematic = false;
        float speedCurveValue = 1.0f;
    };
    // A runner's object: body, capsule (radius 0.5, height 2, feet at the pivot) and controller,
    // the speed curve flat at `speedCurveValue`.
    engine::GameObject& Runner(const std::string& name, const RunnerOptions& options) {
        engine::GameObject& object = Make(name);
        object.SetLayer(kRunnerLayer);
        object.transform().SetPosition(options.position);
        auto& body = object.AddComponent<engine::Rigidbody>();
        body.SetMass(options.mass);
        body.SetUseGravity(options.gravity);
        body.SetIsKinematic(options.kinematic);
        body.SetAngularDrag(0.0f);
        auto& capsule = object.AddComponent<engine::CapsuleCollider>();
        capsule.SetCenter(engine::Vector3(0.0f, 1.0f, 0.0f));
        capsule.SetSharedMaterial(Frictionless());
        auto& controller = object.AddComponent<PlayerController>();
        controller.velocityToTargetDistance = ConstantCurve(options.speedCurveValue);
        return object;
    }
    engine::GameObject& Runner(const std::string& name) { return Runner(name, RunnerOptions{}); }

    // A static box whose top face is at height 0, on the road layer.
    engine::GameObject& Ground(float size = 400.0f) {
        engine::GameObject& ground = Make("Ground");
        ground.SetLayer(kRoadLayer);
        ground.transform().SetPosition(engine::Vector3(0.0f, -0.5f, 0.0f));
        ground.AddComponent<engine::BoxCollider>().SetSize(engine::Vector3(size, 1.0f, size));
        return ground;
    }

    static std::shared_ptr<const engine::VertexPath> StraightPath(float length) {
        return std::make_shared<engine::VertexPath>(engine::VertexPath::FromPoints(
            {engine::Vector3(0.0f, 0.0f, 0.0f), engine::Vector3(0.0f, 0.0f, length)}));
    }
    // A quarter circle of `radius` from the origin heading +z, turning right to head +x, then
    // a straight run of `tail` along +x.
    static std::shared_ptr<const engine::VertexPath> RightTurnPath(float radius, float tail) {
        std::vector<engine::Vector3> points;
        constexpr int kSegments = 64;
        for (int i = 0; i <= kSegments; ++i) {
            const float a = 1.5707964f * static_cast<float>(i) / kSegments;
            points.emplace_back(radius - radius * std::cos(a), 0.0f, radius * std::sin(a));
        }
        points.emplace_back(radius + tail, 0.0f, radius);
        return std::make_shared<engine::VertexPath>(
            engine::VertexPath::FromPoints(std::move(points)));
    }

    VertexPathVariable& PublishedPath(std::shared_ptr<const engine::VertexPath> path) {
        VertexPathVariable& variable = assets().CreateAsset<VertexPathVariable>();
        variable.value = std::move(path);
        return variable;
    }
    // Gives the follower of `runner` the shared path in `variable`.
    static PathFollower& FollowerOf(engine::GameObject& runner, VertexPathVariable& variable) {
        PathFollower* follower = runner.GetComponent<PathFollower>();
        if (follower == nullptr) {
            follower = &runner.AddComponent<PathFollower>();
        }
        follower->pathReference = VertexPathReference(engine::Ref<VertexPathVariable>(variable));
        return *follower;
    }

    static engine::Rigidbody& BodyOf(engine::GameObject& object) {
        return *object.GetComponent<engine::Rigidbody>();
    }
    static PlayerController& ControllerOf(engine::GameObject& object) {
        return *object.GetComponent<PlayerController>();
    }
    engine::PhysicMaterial* frictionless_ = nullptr;

    int NonFiniteRefusals() const { return CountLogs(engine::LogLevel::Error, "is not finite"); }
};

}  // namespace race::testing
