// The same scene run twice gives the same poses frame by frame, bit for bit.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

// Pushes its body about every fixed step, as the game's controllers do.
class Shover : public Component {
    ENGINE_COMPONENT(Shover)
public:
    // Sets where in its circle the push begins. The scene gives its runners 0, 1 and 2, so they
    // head in different directions.
    float phase = 0.0f;

protected:
    // Needs a Rigidbody on the same object, as the pointer is used unchecked. The force keeps a
    // strength of 20 and turns by 0.1 radians a call, a full circle in about 63 calls.
    void FixedUpdate() override {
        Rigidbody* body = GetComponent<Rigidbody>();
        phase += 0.1f;
        body->AddForce(Vector3(std::sin(phase) * 20.0f, 0.0f, std::cos(phase) * 20.0f));
        body->AddTorque(Vector3(0.0f, std::sin(phase * 0.7f), 0.0f));
        RaycastHit hit;
        // The result of a query decides whether another force is added, so a difference in query
        // results would also show up in the recorded poses.
        if (Physics::SphereCast(body->position() + Vector3(0, 1, 0), 0.4f, Vector3::down(), hit,
                                1.5f)) {
            body->AddForceAtPosition(Vector3(0, -5, 0), body->position());
        }
    }
};

// Builds its own world on every call and returns plain numbers, so the first world is gone before
// the second run starts and nothing of it is referred to later.
std::vector<float> RunScene() {
    WorldSettings settings;
    settings.logToStderr = false;
    World world(settings);
    GameObject& ground = GameObject::Create("Ground");
    ground.transform().SetPosition(Vector3(0, -0.5f, 0));
    ground.AddComponent<BoxCollider>().SetSize(Vector3(30, 1, 30));
    std::vector<Transform*> tracked;
    // Three columns of four layers, with slightly different offsets, turns and masses. For i = 7
    // the crate sits at (-0.1, 2.7, 0.3), turned by 91 degrees, with mass 1.7.
    for (int i = 0; i < 12; ++i) {
        GameObject& crate = GameObject::Create("Crate");
        crate.transform().SetPosition(Vector3(static_cast<float>(i % 3) * 0.9f - 1.0f,
                                              0.6f + static_cast<float>(i / 3) * 1.05f,
                                              static_cast<float>(i % 2) * 0.3f));
        crate.transform().SetRotation(Quaternion::Euler(0.0f, 13.0f * static_cast<float>(i), 0.0f));
        crate.AddComponent<BoxCollider>();
        crate.AddComponent<Rigidbody>().SetMass(1.0f + 0.1f * static_cast<float>(i));
        tracked.push_back(&crate.transform());
    }
    for (int i = 0; i < 3; ++i) {
        GameObject& runner = GameObject::Create("Runner");
        runner.transform().SetPosition(Vector3(4.0f + static_cast<float>(i), 1.0f, -3.0f));
        runner.AddComponent<CapsuleCollider>();
        // Freezing x and z keeps the capsules upright while leaving them free to turn about y,
        // where the torque acts.
        runner.AddComponent<Rigidbody>().SetConstraints(RigidbodyConstraints::FreezeRotationX |
                                                        RigidbodyConstraints::FreezeRotationZ);
        runner.AddComponent<Shover>().phase = static_cast<float>(i);
        tracked.push_back(&runner.transform());
    }
    GameObject& ball = GameObject::Create("Ball");
    ball.transform().SetPosition(Vector3(0, 8, 0.2f));
    ball.AddComponent<SphereCollider>();
    ball.AddComponent<Rigidbody>().SetMass(3.0f);
    tracked.push_back(&ball.transform());

    std::vector<float> record;
    for (int frame = 0; frame < 200; ++frame) {
        world.Step(0.02f);
        for (const Transform* t : tracked) {
            const Vector3 p = t->position();
            const Quaternion q = t->rotation();
            // Seven floats for each of 16 objects make 112 per frame and 22,400 per run, in the
            // same order every frame.
            record.insert(record.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
    }
    return record;
}

TEST(PhysicsDeterminismTest, TwoRunsGiveIdenticalPosesEveryFrame) {
    const std::vector<float> first = RunScene();
    const std::vector<float> second = RunScene();
    ASSERT_EQ(first.size(), second.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Compared exactly, without a tolerance, because a tiny difference grows over later
        // frames. A NaN would count as differing, since it is not equal to itself.
        differing += first[i] == second[i] ? 0 : 1;
    }
    EXPECT_EQ(differing, 0u);
    // The scene did move: the ball fell and the stack settled.
    const std::size_t perFrame = first.size() / 200;
    // The ball was tracked last, so its seven values close each frame and index 112 - 6 = 106 is
    // its y. The last frame is compared with the first.
    EXPECT_NE(first[perFrame * 199 + perFrame - 6], first[perFrame - 6]);
}

}  // namespace
}  // namespace engine
