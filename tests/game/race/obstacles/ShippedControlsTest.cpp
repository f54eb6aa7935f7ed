// The shipped controls: each one loads with its own material, whose base colour the control's
// colour matches, and starts at value 0 with no obstacle linked.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Material.h"
#include "engine/assets/Shader.h"
#include "game/race/controls/Control.h"
#include "tests/support/WorldTest.h"

namespace race_testing {
namespace {

class RaceShippedControlsTest : public engine::testing::WorldTest {
protected:
    RaceShippedControlsTest() {
        assets().SetContentRoot(engine::AssetDatabase::DefaultContentRoot());
    }
};

TEST_F(RaceShippedControlsTest, EachControlHasItsOwnMaterialInItsColour) {
    std::set<const engine::Material*> materials;
    for (const char* path : {"controls/Blue", "controls/Red"}) {
        Control* control = LoadAsset<Control>(path);
        ASSERT_NE(control, nullptr) << path;
        ASSERT_TRUE(control->material) << path;
        EXPECT_EQ(control->value, 0.0f) << path;
        EXPECT_EQ(control->LinkedObstacleCount(), 0) << path;
        const std::string& baseColor = engine::Shader::PropertyName(Control::BaseColor);
        ASSERT_TRUE(control->material->HasColor(baseColor)) << path;
        EXPECT_EQ(control->material->GetColor(baseColor), control->color) << path;
        materials.insert(control->material.get());
    }
    EXPECT_EQ(materials.size(), 2u) << "two controls sharing a material look alike";
}

}  // namespace
}  // namespace race_testing
