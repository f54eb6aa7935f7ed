// The vertex path reference: constant or shared variable, as data sets it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/path/BezierPath.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/race/path/VertexPathReference.h"
#include "tests/support/WorldTest.h"

namespace {

// Checks what a path reference yields in its two modes, set from data and from code. A small
// component holds the reference as a reflected field, so that scene JSON can set it, and the
// fixture supplies one variable asset with a path and one without. The first test builds a scene
// for each combination of fields and reads the reference both ways; the second changes a variable
// after a reference to it was made.
class PathReaderForTest : public engine::Component {
public:
    VertexPathReference pathReference;

    static void Reflect(engine::TypeBuilder<PathReaderForTest>& type) {
        type.Base<engine::Component>().Field("pathReference", &PathReaderForTest::pathReference);
    }
};

class RacePathVertexPathReferenceTest : public engine::testing::WorldTest {
protected:
    RacePathVertexPathReferenceTest() {
        registry().Register<PathReaderForTest>("PathReaderForTest");
        AddAsset("variables/Filled", R"({"type": "VertexPathVariable"})");
        AddAsset("variables/Empty", R"({"type": "VertexPathVariable"})");
        // The path is written to the loaded asset, not to its JSON, so the tests depend on later
        // LoadAsset calls for this name handing back the same object.
        LoadAsset<VertexPathVariable>("variables/Filled")->value =
            std::make_shared<const engine::VertexPath>(
                engine::BezierPath({engine::Vector3(0, 0, 0), engine::Vector3(0, 0, 10)}),
                engine::Matrix4x4::identity());
    }
};

TEST_F(RacePathVertexPathReferenceTest, YieldsTheVariablesPathOnlyInVariableMode) {
    const auto filled = LoadAsset<VertexPathVariable>("variables/Filled")->value;
    struct Case {
        const char* what;
        const char* fields;
        std::shared_ptr<const engine::VertexPath> expected;
    };
    // The second case sets a variable that does hold a path: the null result there can come only
    // from the mode.
    const Case cases[] = {
        {"default: constant mode", "{}", nullptr},
        {"constant mode with a variable set",
         R"({"useConstant": true, "Reference": {"asset": "variables/Filled"}})", nullptr},
        {"variable mode without a variable", R"({"useConstant": false})", nullptr},
        {"variable mode, nothing welded yet",
         R"({"useConstant": false, "Reference": {"asset": "variables/Empty"}})", nullptr},
        {"variable mode", R"({"useConstant": false, "Reference": {"asset": "variables/Filled"}})",
         filled},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "Reader" + std::to_string(index++);
        engine::Scene scene = BuildScene(R"({"objects": [{"name": ")" + name +
                                         R"(", "components": [{"type": "PathReaderForTest",
                                         "fields": {"pathReference": )" +
                                         c.fields + "}}]}]}");
        const VertexPathReference& reference =
            FindInScene(scene, name)->GetComponent<PathReaderForTest>()->pathReference;
        EXPECT_EQ(reference.Value(), c.expected);
        // The implicit conversion is a way of reading of its own, so it is checked beside Value().
        const std::shared_ptr<const engine::VertexPath> converted = reference;
        EXPECT_EQ(converted, c.expected);
    }
}

TEST_F(RacePathVertexPathReferenceTest, FollowsTheVariableAsItIsRewritten) {
    VertexPathVariable* variable = LoadAsset<VertexPathVariable>("variables/Empty");
    const VertexPathReference reference{engine::Ref<VertexPathVariable>(variable)};
    EXPECT_EQ(reference.Value(), nullptr);
    // The null above would hold in constant mode too. Only the read after this write shows that
    // building from a variable selects variable mode, and that the value is looked up at each call
    // instead of being kept from construction.
    variable->value = LoadAsset<VertexPathVariable>("variables/Filled")->value;
    EXPECT_EQ(reference.Value(), variable->value);
}

}  // namespace
