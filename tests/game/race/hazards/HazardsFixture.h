#pragma once
// Hazard scenes from inline data, with a recorder that scene data can call to note what
// happened (Died, OutOfRoad, event responses), and one physics step per frame.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "tests/support/WorldTest.h"

namespace race_testing {

class RaceHazardRecorder : public engine::Component {
public:
    std::vector<std::string> notes;

    void Note(std::string text) { notes.push_back(std::move(text)); }

    static void Reflect(engine::TypeBuilder<RaceHazardRecorder>& type) {
        type.Method("Note", &RaceHazardRecorder::Note);
    }
};

class RaceHazardsTest : public engine::testing::WorldTest {
protected:
    static constexpr float kStep = 0.02f;

    RaceHazardsTest() { registry().Register<RaceHazardRecorder>("RaceHazardRecorder"); }

    // One physics step per frame.
    void Steps(int count) { StepFrames(count, kStep); }

    // A scene whose first object is the recorder "log"; `objects` follow it.
    engine::Scene Build(const std::string& objects) {
        scene_ = BuildScene(R"({"objects": [
            {"id": "log", "name": "log", "components": [{"type": "RaceHazardRecorder"}]})" +
                            (objects.empty() ? std::string() : "," + objects) + "]}");
        return scene_;
    }

    // A call that notes `text` on the recorder.
    static std::string NoteCall(const std::string& text) {
        return R"({"target": {"object": "log", "component": "RaceHazardRecorder"},
                   "method": "Note", "arg": ")" +
               text + R"("})";
    }

    const std::vector<std::string>& Notes() {
        return FindInScene(scene_, "log")->GetComponent<RaceHazardRecorder>()->notes;
    }

    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* object = FindInScene(scene_, name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }

    template <typename T>
    T& ComponentOf(const std::string& name) {
        T* component = Object(name).GetComponent<T>();
        EXPECT_NE(component, nullptr) << name;
        return *component;
    }

    engine::Scene scene_;
};

}  // namespace race_testing
