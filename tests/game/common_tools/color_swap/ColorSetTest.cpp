// Colour presets: one colour pushed to material properties, particle start colours and the main
// camera's background, and read back from the first target.

#include <gtest/gtest.h>

#include "engine/assets/Material.h"
#include "engine/camera/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "game/common_tools/color_swap/ColorSet.h"
#include "tests/support/WorldTest.h"

namespace {

using engine::Color;

// Checks how a preset's colour is written to materials, particle systems and the main camera, and
// how a preset is filled back in from them. The fixture loads two materials that start out black,
// so a pushed colour stands out; the first has a second property to show that only the named one
// changes. Tests that need a camera create it themselves, because having none is a case too. The
// last test runs the same two operations over a whole asset, where presets share a material and
// their order decides the result.
class ColorSetTest : public engine::testing::WorldTest {
protected:
    ColorSetTest() {
        AddAsset("materials/Road", R"({"type": "Material", "fields": {"colors": [
            {"name": "_BaseColor", "value": [0, 0, 0, 1]}, {"name": "_Tint", "value": [0, 0, 0, 1]}]}})");
        AddAsset("materials/Sky", R"({"type": "Material", "fields": {"colors": [
            {"name": "_BaseColor", "value": [0, 0, 0, 1]}]}})");
        road = LoadAsset<engine::Material>("materials/Road");
        sky = LoadAsset<engine::Material>("materials/Sky");
    }
    engine::Camera& MainCamera() {
        engine::GameObject& object = Make("camera");
        // The tag is what marks this camera as the main one. A preset holds only a flag for the
        // background and no camera reference, so it depends on this lookup.
        object.SetTag(engine::Camera::kMainCameraTag);
        return object.AddComponent<engine::Camera>();
    }
    // Pointers to the loaded assets. The theme asset in the last test names the same paths and
    // reaches the same materials, so its changes can be read through these.
    engine::Material* road = nullptr;
    engine::Material* sky = nullptr;
};

// Compares channel by channel within the few units in the last place that the float check allows,
// and labels each failure with the target it belongs to.
void ExpectColor(const Color& actual, const Color& expected, const char* what) {
    EXPECT_FLOAT_EQ(actual.r, expected.r) << what;
    EXPECT_FLOAT_EQ(actual.g, expected.g) << what;
    EXPECT_FLOAT_EQ(actual.b, expected.b) << what;
    EXPECT_FLOAT_EQ(actual.a, expected.a) << what;
}

TEST_F(ColorSetTest, ApplyReachesEveryKindOfTarget) {
    engine::Camera& camera = MainCamera();
    auto& particles = Make("sparks").AddComponent<engine::ParticleSystem>();
    // Starts as a gradient between two colours, so the mode check below proves that applying
    // replaces the mode and does not merely set a colour.
    particles.main.startColor = engine::MinMaxGradient(Color::white(), Color::black());
    Set set;
    set.Color = Color(0.2f, 0.4f, 0.6f, 0.8f);
    set.MaterialData = {{road, "_BaseColor"}, {sky, "_BaseColor"}};
    set.Particles = {&particles};
    set.CameraBackground = true;
    set.Apply();
    ExpectColor(road->GetColor("_BaseColor"), set.Color, "first material");
    ExpectColor(road->GetColor("_Tint"), Color(0, 0, 0, 1), "other properties stay");
    ExpectColor(sky->GetColor("_BaseColor"), set.Color, "second material");
    EXPECT_EQ(particles.main.startColor.mode, engine::ParticleSystemGradientMode::Color)
        << "the start colour becomes a constant";
    ExpectColor(particles.main.startColor.color, set.Color, "particles");
    ExpectColor(camera.backgroundColor, set.Color, "camera background");
}

TEST_F(ColorSetTest, LoadingTakesTheFirstTargetThatThereIs) {
    auto& particles = Make("sparks").AddComponent<engine::ParticleSystem>();
    particles.main.startColor = engine::MinMaxGradient(Color(0, 1, 0, 1));
    // Each kind of target gets its own pure colour (red, green and blue here, half grey for
    // untouched), so the loaded colour tells where it came from.
    road->SetColor("_Tint", Color(1, 0, 0, 1));
    MainCamera().backgroundColor = Color(0, 0, 1, 1);
    const Color unchanged(0.5f, 0.5f, 0.5f, 0.5f);
    struct Case {
        const char* label;
        std::vector<MaterialData> materials;
        bool withParticles;
        bool camera;
        Color expected;
    };
    // The cases take away one source at a time. In the first, both materials are listed and the
    // second is black, so red also shows that the first entry of the list is the one read.
    const Case cases[] = {
        {"a material first", {{road, "_Tint"}, {sky, "_BaseColor"}}, true, true, Color(1, 0, 0, 1)},
        {"then the particles", {}, true, true, Color(0, 1, 0, 1)},
        {"then the camera", {}, false, true, Color(0, 0, 1, 1)},
        {"nothing: the colour stays", {}, false, false, unchanged},
    };
    for (const Case& c : cases) {
        // A fresh preset for each case, so no colour or target carries over from the case before.
        Set set;
        set.Color = unchanged;
        set.MaterialData = c.materials;
        if (c.withParticles) {
            set.Particles = {&particles};
        }
        set.CameraBackground = c.camera;
        set.LoadColorFromFirstAsset();
        ExpectColor(set.Color, c.expected, c.label);
    }
}

TEST_F(ColorSetTest, WithoutAMainCameraTheBackgroundIsLeftAlone) {
    Set set;
    set.Color = Color(0.1f, 0.2f, 0.3f, 1);
    // The flag asks for a camera that does not exist. Loading then keeps the colour, and applying
    // skips the background without logging an error.
    set.CameraBackground = true;
    set.LoadColorFromFirstAsset();
    ExpectColor(set.Color, Color(0.1f, 0.2f, 0.3f, 1), "no camera to read");
    set.Apply();
    EXPECT_EQ(CountLogs(engine::LogLevel::Error), 0);
}

TEST_F(ColorSetTest, TheAssetAppliesAndLoadsEveryPresetInOrder) {
    // No property name is given for any material, so the default has to fill in. Both presets list
    // the road first, which makes their order visible.
    AddAsset("colors/Theme", R"({"type": "ColorSet", "fields": {"sets": [
        {"Color": [1, 0, 0, 1], "MaterialData": [{"Material": {"asset": "materials/Road"}}]},
        {"Color": [0, 1, 0, 1], "MaterialData": [{"Material": {"asset": "materials/Road"}},
                                                 {"Material": {"asset": "materials/Sky"}}]}]}})");
    auto* theme = LoadAsset<ColorSet>("colors/Theme");
    ASSERT_NE(theme, nullptr);
    ASSERT_EQ(theme->sets.size(), 2u);
    EXPECT_EQ(theme->sets[0].MaterialData[0].PropertyName, "_BaseColor") << "the default property";

    // Presets are applied in list order: the road turns red and then green, while the sky only
    // ever gets green.
    ColorSetAuthoring::ApplyColorSet(*theme);
    ExpectColor(road->GetColor("_BaseColor"), Color(0, 1, 0, 1), "the later preset wins");
    ExpectColor(sky->GetColor("_BaseColor"), Color(0, 1, 0, 1), "second preset");

    // Only the road turns blue and the sky stays green, so the second preset would load green if
    // it read its last target.
    road->SetColor("_BaseColor", Color(0, 0, 1, 1));
    ColorSetAuthoring::LoadColorsFromFirstAsset(*theme);
    ExpectColor(theme->sets[0].Color, Color(0, 0, 1, 1), "written back into the asset");
    ExpectColor(theme->sets[1].Color, Color(0, 0, 1, 1), "each preset reads its first target");
}

}  // namespace
