// Material properties by name.

#include <gtest/gtest.h>

#include "engine/assets/Material.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

// Checks that a material finds, sets and reports its properties by name, with colours and numbers
// kept apart. Two tests fill a material in code, and the last one loads it from a document to show
// that all users of a path share one object.
class AssetsMaterialTest : public testing::WorldTest {};

TEST_F(AssetsMaterialTest, ColoursAndNumbersByName) {
    Material material;
    material.SetAssetPathInternal("materials/Road");
    // Writes to the list directly, without SetColor, so the lookup must also work for entries it
    // did not add itself.
    material.colors.push_back({"_BaseColor", Color::red()});
    EXPECT_TRUE(material.HasProperty("_BaseColor"));
    EXPECT_FALSE(material.HasProperty("_EmissionColor"));
    EXPECT_EQ(material.GetColor("_BaseColor"), Color::red());

    material.SetColor("_BaseColor", Color::blue());
    material.SetColor("_EmissionColor", Color::green());
    EXPECT_EQ(material.GetColor("_BaseColor"), Color::blue());
    // One entry was pushed by hand and overwritten with blue; only "_EmissionColor" was new, which
    // makes two.
    EXPECT_EQ(material.colors.size(), 2u) << "setting an existing property does not add one";
    EXPECT_TRUE(material.HasProperty("_EmissionColor"));

    material.SetFloat("_Smoothness", 0.5f);
    EXPECT_TRUE(material.HasProperty("_Smoothness"));
    // HasProperty covers both kinds, while HasColor looks at colours alone.
    EXPECT_FALSE(material.HasColor("_Smoothness"));
    EXPECT_EQ(material.GetFloat("_Smoothness"), 0.5f);
    EXPECT_EQ(CountLogs(LogLevel::Error), 0);
}

TEST_F(AssetsMaterialTest, MissingPropertiesAreReportedWithTheMaterialsName) {
    Material material;
    material.SetAssetPathInternal("materials/Road");
    material.SetFloat("_Smoothness", 0.5f);
    // The name exists, but as a number, so the colour lookup misses. Both getters log an error and
    // return a fallback instead of throwing.
    EXPECT_EQ(material.GetColor("_Smoothness"), Color::clear());
    EXPECT_EQ(material.GetFloat("_Metallic"), 0.0f);
    EXPECT_TRUE(HasLog(LogLevel::Error,
                       "Material \"materials/Road\" has no colour property \"_Smoothness\""));
    EXPECT_TRUE(HasLog(LogLevel::Error,
                       "Material \"materials/Road\" has no number property \"_Metallic\""));
}

TEST_F(AssetsMaterialTest, MaterialFromDataIsSharedByIdentity) {
    AddAsset("materials/Blue", R"({"type": "Material", "fields": {"shader": "Lit",
        "colors": [{"name": "_BaseColor", "value": [0, 0, 1, 1]}],
        "floats": [{"name": "_Smoothness", "value": 0.5}]}})");
    Material* material = LoadAsset<Material>("materials/Blue");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetColor("_BaseColor"), Color::blue());
    EXPECT_EQ(material->GetFloat("_Smoothness"), 0.5f);
    material->SetColor("_BaseColor", Color::red());
    // The second load returns the changed object, so red is seen and not the blue of the document.
    EXPECT_EQ(LoadAsset<Material>("materials/Blue")->GetColor("_BaseColor"), Color::red());
}

}  // namespace
}  // namespace engine
