#pragma once
// Road scenes for the race tests, built from inline data as a level scene would be: tile
// templates with an exit pose and a path piece, a generator with its event, and a recorder that
// answers the event.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/race/road/RoadGameEvent.h"
#include "game/race/road/RoadGenerator.h"
#include "tests/support/WorldTest.h"

namespace road_test {

// Keeps what each raise of the road event handed over.
class RoadTestRecorder : public engine::Component {
public:
    std::vector<RoadTileArray> received;
    int counted = 0;

    void Record(const RoadTileArray& road) { received.push_back(road); }
    void Count() { ++counted; }

    static void Reflect(engine::TypeBuilder<RoadTestRecorder>& type) {
        type.Base<engine::Component>()
            .Method("Record", &RoadTestRecorder::Record)
            .Method("Count", &RoadTestRecorder::Count);
    }
};

// Counts the copies made of the tiles that carry it.
class RoadTestCopyCounter : public engine::Component {
    ENGINE_COMPONENT(RoadTestCopyCounter)
public:
    static int& Count() {
        static int count = 0;
        return count;
    }
    static void Reflect(engine::TypeBuilder<RoadTestCopyCounter>& type) {
        type.Base<engine::Component>();
    }

protected:
    void Awake() override { ++Count(); }
};

struct TileShape {
    const char* name;
    engine::Vector3 exit;
    float exitYaw = 0.0f;  // degrees about +y; 90 turns right
    bool counted = false;  // carries a RoadTestCopyCounter
};

inline std::string Vec(const engine::Vector3& v) {
    return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) +
           "]";
}

// A tile whose path piece is a straight cubic from its origin to its exit.
inline std::string TileTemplate(const TileShape& shape) {
    const engine::Vector3 e = shape.exit;
    return std::string(R"({"id": "tile", "name": ")") + shape.name + R"(",
      "components": [
        {"type": "RoadTile", "fields": {"connectionPoint": {"object": "exit"},
            "cameraPath": {"object": "tile", "component": "PathCreator"}}},
        {"type": "PathCreator", "fields": {"bezierPath": {"controlMode": 2, "points": [[0, 0, 0], )" +
           Vec(e * (1.0f / 3.0f)) + ", " + Vec(e * (2.0f / 3.0f)) + ", " + Vec(e) + R"(]}}})" +
           (shape.counted ? R"(, {"type": "RoadTestCopyCounter"})" : "") + R"(],
      "children": [{"id": "exit", "name": "Exit",
          "transform": {"position": )" +
           Vec(e) + R"(, "rotation": [0, )" + std::to_string(shape.exitYaw) + R"(, 0]}}]})";
}

inline std::string TileRef(const std::string& name) {
    return R"({"template": "tiles/)" + name + R"(", "component": "RoadTile"})";
}

class RoadTest : public engine::testing::WorldTest {
protected:
    RoadTest() {
        registry().Register<RoadTestRecorder>("road_test::RoadTestRecorder");
        registry().Register<RoadTestCopyCounter>("road_test::RoadTestCopyCounter");
        RoadTestCopyCounter::Count() = 0;
        AddAsset("variables/Level", R"({"type": "IntVariable", "fields": {"value": 0}})");
        AddAsset("events/Road", R"({"type": "RoadGameEvent"})");
        AddTile({"Start", {0, 0, 10}});
        AddTile({"End", {0, 0, 5}});
        AddTile({"Straight", {0, 0, 20}});
    }

    void AddTile(const TileShape& shape) {
        AddTemplate(std::string("tiles/") + shape.name, TileTemplate(shape));
    }

    // A scene with the generator on "Road" (start and end tiles, the level from the shared
    // variable, the road event) and a recorder answering the event. `fields` adds to or
    // replaces the generator's settings.
    // `objects` adds scene objects after those two.
    engine::Scene BuildRoadScene(const std::string& fields, const std::string& objects = {},
                                 engine::DataErrors* errors = nullptr) {
        const std::string scene = R"({"objects": [
          {"id": "road", "name": "Road", "components": [{"type": "RoadGenerator", "fields": {
              "CurrentLevel": {"useConstant": false, "Reference": {"asset": "variables/Level"}},
              "RoadGenerated": {"asset": "events/Road"})" +
                                  (fields.empty() ? "" : ", " + fields) + R"(}}]},
          {"id": "listener", "name": "Listener", "components": [
              {"type": "RoadGameEventListener", "fields": {"gameEvent": {"asset": "events/Road"},
                  "response": {"calls": [{"target": {"object": "listener",
                      "component": "RoadTestRecorder"}, "method": "Record"}]}}},
              {"type": "RoadTestRecorder"}]})" +
                                  (objects.empty() ? "" : ", " + objects) + "]}";
        scene_ = BuildScene(scene, errors, "Road" + std::to_string(++scenes_));
        return scene_;
    }

    RoadGenerator& Generator() {
        return *FindInScene(scene_, "Road")->GetComponent<RoadGenerator>();
    }
    RoadTestRecorder& Recorder() {
        return *FindInScene(scene_, "Listener")->GetComponent<RoadTestRecorder>();
    }
    // Sets the shared level counter and re-enables the generator, which seeds the draws anew.
    void Visit(int level) {
        LoadAsset<Brenvale::SharedAssets::Variables::IntVariable>("variables/Level")
            ->SetValue(level);
        Generator().SetEnabled(false);
        Generator().SetEnabled(true);
    }

    // Names of the generator's children, in order.
    std::vector<std::string> ChildNames() {
        std::vector<std::string> names;
        engine::Transform& t = Generator().transform();
        for (int i = 0; i < t.childCount(); ++i) {
            names.push_back(t.GetChild(i).gameObject().name());
        }
        return names;
    }
    static std::vector<std::string> Names(const RoadTileArray& tiles) {
        std::vector<std::string> names;
        for (const auto& tile : tiles) {
            names.push_back(tile ? tile->gameObject().name() : "<missing>");
        }
        return names;
    }

    engine::Scene scene_;
    int scenes_ = 0;
};

}  // namespace road_test
