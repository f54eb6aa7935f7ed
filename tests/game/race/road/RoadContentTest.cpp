// The shipped road content: plain tiles whose path pieces, exits and surfaces agree, the
// hand-made roads of the first levels, and the product's layers.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ContentCheck.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameModule.h"
#include "game/race/path/VertexPathVariable.h"
#include "game/race/road/RoadGenerator.h"
#include "tests/game/race/road/RoadTestSupport.h"

namespace road_test {
namespace {

using engine::Vector3;

// Checks the content under the default content root instead of assets made up by the test. The
// fixture points the world's asset database at that root; the tile tests then instantiate
// templates at the origin and measure them, and the level test wires generator, event, listener
// and path component together in one scene and casts rays down from the resulting path. The layer
// test builds a world by hand and compares the product's collision matrix with the one physics
// uses. The names here are the tiles the exit test loops over.
const char* const kPlainTiles[] = {"Start", "Straight", "SBend", "Ramp"};

class RaceRoadContentTest : public engine::testing::WorldTest {
protected:
    RaceRoadContentTest() { assets().SetContentRoot(engine::AssetDatabase::DefaultContentRoot()); }

    int RoadLayer() { return assets().product().NameToLayer("Road"); }
};

TEST_F(RaceRoadContentTest, ShippedContentHasNoErrors) {
    const engine::ContentCheckResult result = engine::CheckContent(assets());
    // Every error becomes a failure of its own and the loop goes on, so one run lists them all.
    for (const engine::DataError& error : result.errors) {
        ADD_FAILURE() << error.Format();
    }
    // A root without any content would have no errors either; the lower bound keeps such an empty
    // check from passing.
    EXPECT_GE(result.templates, 4);
}

TEST_F(RaceRoadContentTest, PlainTilesRunFromTheirOriginExactlyToTheirExit) {
    // ASSERT ends the test at once, so an unknown layer name shows as one failure and not as a
    // wrong layer on each tile.
    ASSERT_GE(RoadLayer(), 0);
    for (const char* name : kPlainTiles) {
        SCOPED_TRACE(name);
        engine::GameObject* prototype = LoadTemplate(std::string("tiles/") + name);
        ASSERT_NE(prototype, nullptr);
        // At the origin and unrotated, the tile's own axes are the world's, which lets the exit be
        // compared with the world's forward and up below.
        engine::GameObject& tile =
            engine::Instantiate(*prototype, Vector3::zero(), engine::Quaternion::identity());
        const RoadTile* road = tile.GetComponent<RoadTile>();
        ASSERT_NE(road, nullptr);
        ASSERT_TRUE(road->ConnectionPoint());
        ASSERT_TRUE(road->CameraPath());
        const engine::Transform& exit = *road->ConnectionPoint();
        const engine::PathCreator& piece = *road->CameraPath();
        // These points are local to the piece, which may sit anywhere in the tile, so they go
        // through its transform before they are compared with the tile's origin and the exit.
        const std::vector<Vector3>& points = piece.bezierPath.points();
        EXPECT_LT(Vector3::Distance(piece.transform().TransformPoint(points.front()),
                                    tile.transform().position()),
                  1e-5f);
        EXPECT_LT(
            Vector3::Distance(piece.transform().TransformPoint(points.back()), exit.position()),
            1e-5f);
        // Tiles head along +z and leave level, so any tile may follow any other.
        EXPECT_LT(Vector3::Distance(exit.forward(), Vector3::forward()), 1e-5f);
        // Forward alone does not fix the orientation: an exit rolled 30 degrees about z still
        // faces (0, 0, 1), yet it would tilt all the tiles laid after it.
        EXPECT_LT(Vector3::Distance(exit.up(), Vector3::up()), 1e-5f);

        EXPECT_EQ(tile.layer(), RoadLayer());
        const auto* filter = tile.GetComponent<engine::MeshFilter>();
        const auto* collider = tile.GetComponent<engine::MeshCollider>();
        ASSERT_NE(filter, nullptr);
        ASSERT_NE(collider, nullptr);
        EXPECT_NE(filter->sharedMesh().get(), nullptr);
        // With one mesh for both, what is drawn is also what is collided with.
        EXPECT_EQ(filter->sharedMesh(), collider->sharedMesh());
        EXPECT_FALSE(collider->isTrigger());
        ASSERT_NE(tile.GetComponent<engine::MeshRenderer>(), nullptr);
        EXPECT_TRUE(tile.GetComponent<engine::MeshRenderer>()->sharedMaterial());
        // Removed at once, so the next tile does not share the origin with this one.
        engine::Object::DestroyImmediate(&tile);
    }
}

TEST_F(RaceRoadContentTest, StartTileHasRoomForTheFieldOfRunners) {
    engine::GameObject& start = engine::Instantiate(*LoadTemplate("tiles/Start"), Vector3::zero(),
                                                    engine::Quaternion::identity());
    // Seven runners within a radius of 5 around the tile's middle.
    const engine::Bounds box = start.GetComponent<engine::MeshRenderer>()->bounds();
    // With the middle at z = 8 and a radius of 5, the box must span at least x from -5 to 5 and z
    // from 3 to 13.
    const Vector3 middle(0, 0, 8);
    EXPECT_LE(box.min().x, middle.x - 5.0f);
    EXPECT_GE(box.max().x, middle.x + 5.0f);
    EXPECT_LE(box.min().z, middle.z - 5.0f);
    EXPECT_GE(box.max().z, middle.z + 5.0f);
    EXPECT_NEAR(box.max().y, 0.0f, 1e-5f);  // the surface is at the tile's origin height
}

TEST_F(RaceRoadContentTest, HandMadeLevelsBuildRoadsWhoseSurfaceCarriesThePath) {
    const std::string scene = R"({"objects": [
      {"id": "road", "name": "Road", "components": [{"type": "RoadGenerator", "fields": {
          "CurrentLevel": {"useConstant": false, "Reference": {"asset": "variables/CurrentLevel"}},
          "startingTileTemplate": {"template": "tiles/Start", "component": "RoadTile"},
          "endingTileTemplate": {"template": "tiles/Straight", "component": "RoadTile"},
          "predefinedLevels": [{"asset": "roads/Level01"}, {"asset": "roads/Level02"}],
          "RoadGenerated": {"asset": "events/RoadGenerated"}}}]},
      {"id": "path", "name": "RoadPath", "components": [
          {"type": "RoadGameEventListener", "fields": {"gameEvent": {"asset": "events/RoadGenerated"},
              "response": {"calls": [{"target": {"object": "path", "component": "RoadToPath"},
                                      "method": "GeneratePath"}]}}},
          {"type": "RoadToPath", "fields": {"sharedVertexPath": {"asset": "variables/RoadPath"},
              "pathGeneratedEvent": {"asset": "events/PathGenerated"}}}]}]})";
    // One GenerateRoad call runs the whole chain: the generator raises events/RoadGenerated, the
    // listener on "RoadPath" answers by calling GeneratePath, and that leaves the path in
    // variables/RoadPath, where the test picks it up.
    engine::Scene built = BuildScene(scene);
    RoadGenerator& generator = *FindInScene(built, "Road")->GetComponent<RoadGenerator>();
    auto* level =
        LoadAsset<Brenvale::SharedAssets::Variables::IntVariable>("variables/CurrentLevel");
    ASSERT_NE(level, nullptr);

    struct Case {
        int level;
        std::vector<std::string> tiles;
    };
    // The level is an index into predefinedLevels, so 0 means roads/Level01. The first name in
    // each list comes from the starting template and the last "Straight" from the ending one; only
    // the names between them belong to the road asset.
    const Case cases[] = {
        {0, {"Start", "Straight", "SBend", "Straight", "Straight"}},
        {1, {"Start", "Straight", "Ramp", "SBend", "Straight", "SBend", "Straight"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        level->SetValue(c.level);
        // Enabling is when the generator seeds its draws from the level, so the counter is set
        // first and the component is then switched off and on, as on a new visit.
        generator.SetEnabled(false);
        generator.SetEnabled(true);
        generator.GenerateRoad();
        std::vector<std::string> names;
        for (const auto& tile : generator.generatedRoad()) {
            names.push_back(tile->gameObject().name());
        }
        EXPECT_EQ(names, c.tiles);

        // Read right after GenerateRoad with no frame in between, so the event and its response
        // must run within that call. It is fetched anew for each level, since each road brings
        // another path.
        const auto path = LoadAsset<VertexPathVariable>("variables/RoadPath")->value;
        ASSERT_NE(path, nullptr);
        const int roadMask = 1 << RoadLayer();
        // Samples run from 0.01 to 0.99 and leave out the two end points of the path.
        for (int i = 1; i < 100; ++i) {
            const Vector3 p = path->GetPointAtTime(static_cast<float>(i) / 100.0f);
            engine::RaycastHit hit;
            // The ray starts 3 above the path and is 6 long, so it finds a surface up to 3 below
            // the path as well. The mask lets only the road layer count as a hit.
            ASSERT_TRUE(engine::Physics::Raycast(p + Vector3(0, 3, 0), Vector3::down(), hit, 6.0f,
                                                 roadMask))
                << "no road under the path at " << i;
            EXPECT_NEAR(hit.point().y, p.y, 0.05f) << "at " << i;
            // The road reaches at least 4 either side of the path, along world x.
            EXPECT_TRUE(
                engine::Physics::Raycast(p + Vector3(4, 3, 0), Vector3::down(), 6.0f, roadMask));
            EXPECT_TRUE(
                engine::Physics::Raycast(p + Vector3(-4, 3, 0), Vector3::down(), 6.0f, roadMask));
        }
    }
}

TEST(RaceRoadProductTest, LayersCollideAsTheRaceNeeds) {
    // Declared before the world, the registry is destroyed after it. Both sets of types are
    // registered before the database is attached.
    engine::TypeRegistry registry;
    engine::RegisterEngineTypes(registry);
    game::RegisterGameModule(registry);
    engine::WorldSettings settings;
    settings.logToStderr = false;
    engine::World world(settings);
    engine::AssetDatabase& assets =
        engine::AssetDatabase::Attach(world, registry, engine::AssetDatabase::DefaultContentRoot());
    const engine::ProductSettings& product = assets.product();
    EXPECT_TRUE(product.HasTag("Player"));

    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot stand in
    // a lambda that returns an int.
    const auto layer = [&](const char* name) {
        const int index = product.NameToLayer(name);
        EXPECT_GE(index, 0) << name;
        return index;
    };
    struct Case {
        const char* a;
        const char* b;
        bool collide;
    };
    // Each pair is listed in one order only. Runners touch road, obstacles and triggers but pass
    // through one another.
    const Case cases[] = {
        {"Runner", "Road", true},     {"Runner", "Obstacle", true},  {"Runner", "Trigger", true},
        {"Runner", "Runner", false},  {"Ragdoll", "Road", true},     {"Ragdoll", "Obstacle", true},
        {"Ragdoll", "Runner", false}, {"Ragdoll", "Trigger", false}, {"Obstacle", "Trigger", false},
        {"Obstacle", "Road", true},
    };
    // The world's physics has the product's matrix from the start.
    const engine::PhysicsSettings& physics = engine::PhysicsWorld::Get(world).settings();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(product.LayersCollide(layer(c.a), layer(c.b)), c.collide);
        // Physics states the opposite, whether a pair is ignored, hence the negation: for Runner /
        // Runner the product says false, physics says ignored, and both sides come out as false.
        EXPECT_EQ(!physics.GetIgnoreLayerCollision(layer(c.a), layer(c.b)), c.collide);
    }
    // Default raycasts skip "Ignore Raycast" (layer 2): the road must not sit there.
    EXPECT_NE(layer("Road"), 2);
}

}  // namespace
}  // namespace road_test
