// The shipped obstacle, hazard and end tiles and the runner templates agree with the product's
// layers and with each other: tiles lay end to end on the road layer, obstacles follow their
// controls from a rest outside the runners' lanes, the spikes knock out whoever touches them,
// the finish line sits across the road before its end, and runners stand on what the road is
// made of.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/race/controls/Control.h"
#include "game/race/hazards/Damager.h"
#include "game/race/hazards/FinishLine.h"
#include "game/race/hazards/Life.h"
#include "game/race/hazards/RoadBoundariesChecker.h"
#include "game/race/obstacles/AbstractObstacle.h"
#include "game/race/road/RoadTile.h"
#include "game/race/runner/PlayerController.h"
#include "tests/support/WorldTest.h"

namespace race_integration {
namespace {

using engine::Vector3;

// Runners spawn within this distance of the centre line and keep their lanes; with their
// capsule radius they reach this far sideways, and this high.
constexpr float kLaneHalfWidth = 3.5f + 0.5f;
constexpr float kRunnerHeight = 2.0f;

class RaceIntegrationShippedTilesTest : public engine::testing::WorldTest {
protected:
    RaceIntegrationShippedTilesTest() {
        assets().SetContentRoot(engine::AssetDatabase::DefaultContentRoot());
    }

    int Layer(const char* name) {
        const int layer = assets().product().NameToLayer(name);
        EXPECT_GE(layer, 0) << name;
        return layer;
    }

    engine::GameObject& Place(const std::string& templatePath, const Vector3& position) {
        engine::GameObject* prototype = LoadTemplate(templatePath);
        EXPECT_NE(prototype, nullptr) << templatePath;
        return engine::Instantiate(*prototype, position, engine::Quaternion::identity());
    }

    static void ForEachObject(engine::GameObject& object,
                              const std::function<void(engine::GameObject&)>& visit) {
        visit(object);
        for (int i = 0; i < object.transform().childCount(); ++i) {
            ForEachObject(object.transform().GetChild(i).gameObject(), visit);
        }
    }
};

struct TileCase {
    const char* name;
    float length;
    // Controls its obstacles follow ("" for none).
    const char* control;
    int obstacles;
};

void PrintTo(const TileCase& c, std::ostream* os) {
    *os << c.name;
}

class RaceIntegrationShippedTileTest : public RaceIntegrationShippedTilesTest,
                                       public ::testing::WithParamInterface<TileCase> {};

TEST_P(RaceIntegrationShippedTileTest, LaysOnTheRoadAndKeepsItsObstaclesOutOfTheLanesAtRest) {
    const TileCase& c = GetParam();
    engine::GameObject& tile = Place(std::string("tiles/") + c.name, Vector3::zero());

    // From the origin exactly to the exit, heading along +z and leaving level.
    const RoadTile* road = tile.GetComponent<RoadTile>();
    ASSERT_NE(road, nullptr);
    ASSERT_TRUE(road->ConnectionPoint());
    ASSERT_TRUE(road->CameraPath());
    const std::vector<Vector3>& points = road->CameraPath()->bezierPath.points();
    EXPECT_LT(Vector3::Distance(road->CameraPath()->transform().TransformPoint(points.front()),
                                Vector3::zero()),
              1e-5f);
    EXPECT_LT(Vector3::Distance(road->CameraPath()->transform().TransformPoint(points.back()),
                                road->ConnectionPoint()->position()),
              1e-5f);
    EXPECT_LT(Vector3::Distance(road->ConnectionPoint()->position(), Vector3(0, 0, c.length)),
              1e-5f);
    EXPECT_LT(Vector3::Distance(road->ConnectionPoint()->forward(), Vector3::forward()), 1e-5f);
    EXPECT_LT(Vector3::Distance(road->ConnectionPoint()->up(), Vector3::up()), 1e-5f);

    // The surface: a solid mesh collider on the road layer, the same mesh as is drawn.
    EXPECT_EQ(tile.layer(), Layer("Road"));
    const auto* filter = tile.GetComponent<engine::MeshFilter>();
    const auto* surface = tile.GetComponent<engine::MeshCollider>();
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(filter->sharedMesh(), surface->sharedMesh());
    EXPECT_FALSE(surface->isTrigger());

    // Obstacles: bodies on the obstacle layer that float, follow the named control, wear its
    // material and knock out what they meet; at rest every part of them is out of the lanes.
    std::vector<AbstractObstacle*> obstacles;
    tile.GetComponentsInChildren<AbstractObstacle>(obstacles);
    ASSERT_EQ(static_cast<int>(obstacles.size()), c.obstacles);
    for (AbstractObstacle* obstacle : obstacles) {
        SCOPED_TRACE(obstacle->gameObject().name());
        EXPECT_EQ(obstacle->control.get(), LoadAsset<Control>(c.control));
        EXPECT_EQ(obstacle->gameObject().layer(), Layer("Obstacle"));
        const auto* body = obstacle->GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->useGravity());
        EXPECT_NE(obstacle->GetComponent<Damager>(), nullptr);
        ASSERT_FALSE(obstacle->renderers.empty());
        for (const auto& renderer : obstacle->renderers) {
            EXPECT_EQ(renderer->sharedMaterial().get(), obstacle->control->material.get());
            EXPECT_EQ(renderer->gameObject().layer(), Layer("Obstacle"));
        }
    }
    ForEachObject(tile, [&](engine::GameObject& part) {
        if (&part == &tile || part.GetComponent<engine::MeshRenderer>() == nullptr ||
            part.GetComponentInParent<Damager>() == nullptr) {
            return;
        }
        const engine::Bounds box = part.GetComponent<engine::MeshRenderer>()->bounds();
        const bool beside = box.max().x < -kLaneHalfWidth || box.min().x > kLaneHalfWidth;
        EXPECT_TRUE(beside || box.min().y > kRunnerHeight)
            << part.name() << " stands in the lanes at rest";
    });
}

INSTANTIATE_TEST_SUITE_P(Tiles, RaceIntegrationShippedTileTest,
                         ::testing::Values(TileCase{"Pusher", 20, "controls/Blue", 1},
                                           TileCase{"Turnstile", 20, "controls/Red", 1},
                                           TileCase{"Propeller", 20, "controls/Red", 1},
                                           TileCase{"Spikes", 20, "", 0},
                                           TileCase{"End", 30, "", 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(RaceIntegrationShippedTilesTest, SpikesKnockOutWhoeverTouchesThem) {
    struct Case {
        float x;
        bool knockedOut;
    };
    const Case cases[] = {{4.6f, true}, {-4.6f, true}, {3.5f, false}, {0.0f, false}};
    Place("tiles/Spikes", Vector3::zero());
    std::vector<Life*> lives;
    for (const Case& c : cases) {
        lives.push_back(Place("runners/Opponent", Vector3(c.x, 0.05f, 10.0f)).GetComponent<Life>());
    }
    StepFrames(30, 0.02f);
    for (std::size_t i = 0; i < lives.size(); ++i) {
        EXPECT_EQ(lives[i]->isDead, cases[i].knockedOut) << "runner at x = " << cases[i].x;
    }
}

TEST_F(RaceIntegrationShippedTilesTest, FinishLineLiesAcrossTheRoadBeforeItsEnd) {
    engine::GameObject& tile = Place("tiles/End", Vector3::zero());
    FinishLine* finish = tile.GetComponentInChildren<FinishLine>();
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->gameObject().layer(), Layer("Trigger"));
    const auto* line = finish->GetComponent<engine::BoxCollider>();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isTrigger());
    // Wide enough for the whole road, high enough for a runner, short of the path's end.
    EXPECT_GE(line->size().x, 10.0f);
    EXPECT_GE(line->size().y, kRunnerHeight);
    const float z = finish->transform().position().z;
    EXPECT_GT(z, 0.0f);
    EXPECT_LT(z + line->size().z, tile.GetComponent<RoadTile>()->ConnectionPoint()->position().z);
    using Event = FinishLine::GameEvent;
    EXPECT_EQ(finish->FinishLineCrossed.get(), LoadAsset<Event>("events/FinishLineCrossed"));
    EXPECT_EQ(finish->PlayerWon.get(), LoadAsset<Event>("events/PlayerWon"));
    EXPECT_EQ(finish->PlayerLost.get(), LoadAsset<Event>("events/PlayerLost"));
}

TEST_F(RaceIntegrationShippedTilesTest, RunnersStandOnWhatTheRoadIsMadeOf) {
    const engine::LayerMask ground =
        (1 << Layer("Default")) | (1 << Layer("Obstacle")) | (1 << Layer("Road"));
    for (const char* name : {"runners/Player", "runners/Opponent"}) {
        SCOPED_TRACE(name);
        engine::GameObject* runner = LoadTemplate(name);
        ASSERT_NE(runner, nullptr);
        EXPECT_EQ(runner->layer(), Layer("Runner"));
        ASSERT_NE(runner->GetComponent<PlayerController>(), nullptr);
        EXPECT_EQ(runner->GetComponent<PlayerController>()->groundMask, ground);
        EXPECT_NE(runner->GetComponent<Life>(), nullptr);
        EXPECT_NE(runner->GetComponent<RoadBoundariesChecker>(), nullptr);
    }
    // Every object of every road tile sits on a layer the product names.
    for (const char* name : {"Start", "Straight", "SBend", "Ramp", "Pusher", "Turnstile",
                             "Propeller", "Spikes", "End"}) {
        ForEachObject(*LoadTemplate(std::string("tiles/") + name), [&](engine::GameObject& o) {
            EXPECT_FALSE(assets().product().LayerToName(o.layer()).empty())
                << name << "/" << o.name() << " is on layer " << o.layer();
        });
    }
}

}  // namespace
}  // namespace race_integration
