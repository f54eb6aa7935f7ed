// Adding a component as a copy of another: most derived type, public fields only, shallow.

#include <gtest/gtest.h>

#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "game/common_tools/extensions/EngineExtensions.h"
#include "tests/support/WorldTest.h"

namespace Brenvale::CommonTools::Extensions {
namespace {

// Exercises copying a component to another object by way of the field descriptions its type
// registers. The sample types are a base component with a number, references and a private field,
// a component derived from it, and one that is never registered. Each test puts a source on one
// object and looks at what arrives on the other.
class CopyTestMaterial : public engine::Asset {};

class CopyTestFeedback : public engine::Component {
public:
    float intensity = 1.0f;
    std::vector<engine::Ref<engine::Transform>> targets;
    engine::Ref<CopyTestMaterial> material;
    int stored = 7;  // serialised but not public

    // Whether a field is copied follows the access stated here and not the C++ section: "stored"
    // is a public member but is described as private, so the copy leaves it out.
    static void Reflect(engine::TypeBuilder<CopyTestFeedback>& type) {
        type.Field("intensity", &CopyTestFeedback::intensity)
            .Field("targets", &CopyTestFeedback::targets)
            .Field("material", &CopyTestFeedback::material)
            .Field("stored", &CopyTestFeedback::stored, engine::Access::Private);
    }
};

class CopyTestShake : public CopyTestFeedback {
public:
    float amplitude = 0.0f;

    static void Reflect(engine::TypeBuilder<CopyTestShake>& type) {
        // Naming the base brings its fields into this type's description, which is how the
        // inherited values get copied too.
        type.Base<CopyTestFeedback>().Field("amplitude", &CopyTestShake::amplitude);
    }
};

class CopyTestUnknown : public engine::Component {};

class CommonToolsAddComponentFromTest : public engine::testing::WorldTest {
protected:
    CommonToolsAddComponentFromTest() {
        registry().Register<CopyTestMaterial>("Tests::CopyTestMaterial");
        // Only the derived component is registered by a call of its own. The unknown type is left
        // out on purpose, for the failure case.
        registry().Register<CopyTestShake>("Tests::CopyTestShake");
    }

    // These run after the world is set up by the base class and before the constructor body, so
    // the objects exist before the types are registered.
    engine::GameObject& from = Make("from");
    engine::GameObject& to = Make("to");
    engine::GameObject& target = Make("target");
};

TEST_F(CommonToolsAddComponentFromTest, CopiesPublicFieldsOfTheMostDerivedTypeShallowly) {
    CopyTestMaterial& material = assets().CreateAsset<CopyTestMaterial>("mat");
    CopyTestShake& source = from.AddComponent<CopyTestShake>();
    // The values set here differ from the defaults, so a field that was not copied would show.
    source.intensity = 0.25f;
    source.amplitude = 3.0f;
    // One target is the source's own transform. A shallow copy must go on pointing there and not
    // switch to the new owner's transform.
    source.targets = {target.transform(), from.transform()};
    source.material = material;
    source.stored = 99;

    // Asked for through the base: the copy is still of the source's own type.
    CopyTestFeedback* copy = EngineExtensions::AddComponentFrom<CopyTestFeedback>(to, source);

    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(&copy->gameObject(), &to);
    auto* shake = dynamic_cast<CopyTestShake*>(copy);
    ASSERT_NE(shake, nullptr);
    EXPECT_EQ(shake->amplitude, 3.0f);
    EXPECT_EQ(shake->intensity, 0.25f) << "inherited public fields are copied";
    ASSERT_EQ(shake->targets.size(), 2u);
    EXPECT_EQ(shake->targets[0].get(), &target.transform()) << "same objects, not copies";
    EXPECT_EQ(shake->targets[1].get(), &from.transform());
    EXPECT_EQ(shake->material.get(), &material);
    EXPECT_EQ(shake->stored, 7) << "a non-public field keeps its default";
    EXPECT_EQ(source.stored, 99);
}

TEST_F(CommonToolsAddComponentFromTest, ReturnsTheCopyAsTheAskedType) {
    CopyTestShake& source = from.AddComponent<CopyTestShake>();
    source.amplitude = 2.0f;
    // The asked type is deduced from the source here, so the result needs no cast.
    CopyTestShake* copy = EngineExtensions::AddComponentFrom(to, source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->amplitude, 2.0f);
    EXPECT_EQ(to.GetComponent<CopyTestShake>(), copy);
}

TEST_F(CommonToolsAddComponentFromTest, TypeUnknownToTheDataLayerIsReportedAndNothingAdded) {
    CopyTestUnknown& source = from.AddComponent<CopyTestUnknown>();
    // Counted beforehand, to show that a failed copy leaves no empty component behind.
    const std::size_t before = to.components().size();

    EXPECT_EQ(EngineExtensions::AddComponentFrom(to, source), nullptr);

    EXPECT_EQ(to.components().size(), before);
    EXPECT_TRUE(HasLog(engine::LogLevel::Error, "CopyTestUnknown"));
}

}  // namespace
}  // namespace Brenvale::CommonTools::Extensions
