// The shared assets as scene and asset data name them: field names, bound operations, load
// order of the tools, and the registerer's reflective write.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "game/shared_assets/game_events/GameEvent.h"
#include "game/shared_assets/references/Vector2RuntimeSetReference.h"
#include "game/shared_assets/registerers/VariableRegisterer.h"
#include "game/shared_assets/runtime_sets/TransformRuntimeSet.h"
#include "game/shared_assets/runtime_sets/Vector2RuntimeSet.h"
#include "game/shared_assets/variables/FloatVariable.h"
#include "game/shared_assets/variables/IntVariable.h"
#include "game/shared_assets/variables/SceneObjectVariable.h"
#include "game/shared_assets/variables/StringVariable.h"
#include "game/shared_assets/variables/TransformVariable.h"
#include "tests/game/shared_assets/TestAccess.h"
#include "tests/support/WorldTest.h"

namespace Brenvale::SharedAssets {
namespace {

// Each test writes assets and scenes as JSON text, loads them through the world and checks what
// the created components did to the shared assets. Assets are added under a path before the scene
// that names them, and LoadAsset on the same path gives the test the asset those components wrote
// to. Most outcomes depend on the order in which components wake within a single load, so
// listeners and stale contents are put in place before Load is called. The last test builds its
// registerer in code instead, through TestAccess and AddConfigured.
class SharedAssetsDataTest : public engine::testing::WorldTest {
protected:
    // The load is asynchronous, so one frame is stepped for the scene's components to exist before
    // the test looks at them. Additive mode leaves objects already in the world alone, such as
    // "stale" below. A scene is asked for by its short name: "Levels/Race" is loaded as "Race".
    void Load(const std::string& scene) {
        world().scenes().LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
        StepFrames(1);
    }
};

// The overwriter comes last in the file, after all three updaters, so file order alone would add
// the runners and then clear them. The test passes only if the overwriter acts first regardless of
// its place in the data.
TEST_F(SharedAssetsDataTest, SceneLoadOverwritesTheSetBeforeItsUpdatersAdd) {
    AddAsset("sets/Runners", R"({"type": "TransformRuntimeSet"})");
    auto* set = LoadAsset<RuntimeSets::TransformRuntimeSet>("sets/Runners");
    ASSERT_NE(set, nullptr);
    // Left from an earlier level: the overwriter must clear it first.
    set->Add(engine::Ref<engine::Transform>(Make("stale").transform()));
    AddScene("Levels/Race", R"({"objects": [
      {"id": "r1", "name": "Runner 1", "components": [{"type": "RuntimeSetUpdater", "fields": {
         "runtimeSet": {"asset": "sets/Runners"},
         "target": {"object": "r1", "component": "Transform"}}}]},
      {"id": "r2", "name": "Runner 2", "components": [{"type": "RuntimeSetUpdater", "fields": {
         "runtimeSet": {"asset": "sets/Runners"},
         "target": {"object": "r2", "component": "Transform"}}}]},
      {"id": "r3", "name": "Runner 3", "components": [{"type": "RuntimeSetUpdater", "fields": {
         "runtimeSet": {"asset": "sets/Runners"},
         "target": {"object": "r3", "component": "Transform"}}}]},
      {"name": "Set Reset", "components": [{"type": "RuntimeSetOverWriter", "fields": {
         "runtimeSet": {"asset": "sets/Runners"}, "clear": true}}]}]})");
    Load("Race");
    // One stale entry is cleared to 0, then three updaters add one each, giving 3. A count of 4
    // would mean the clear never happened, and 0 that it came last. This is an ASSERT because the
    // loop below indexes Items up to 2.
    ASSERT_EQ(set->Count(), 3);
    const engine::Scene race = world().scenes().GetSceneByName("Race");
    // The updaters add in file order, so index 0 holds Runner 1 and index 2 holds Runner 3.
    // Addresses are compared, so an equal but different Transform would not pass.
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Runner " + std::to_string(i + 1);
        EXPECT_EQ((*set->Items)[static_cast<std::size_t>(i)].get(),
                  &FindInScene(race, name)->transform())
            << name;
    }
}

// The whole chain comes from data: the raiser counts up to a threshold held in one asset, raises
// the event, and the listener's bound call writes another asset.
TEST_F(SharedAssetsDataTest, RaiserListenerAndBoundPropertyFromData) {
    AddAsset("events/Go", R"({"type": "GameEvent"})");
    AddAsset("vars/Score", R"({"type": "IntVariable", "fields": {"value": 3}})");
    AddAsset("vars/Threshold", R"({"type": "IntVariable", "fields": {"value": 2}})");
    // With useConstant false the threshold is read from vars/Threshold, which is 2. The listener's
    // "method" names the property Value, so the argument 10 is assigned to it. The Counter
    // listener has no event and an empty response, and takes no part in the checks.
    AddScene("Wiring", R"({"objects": [
      {"id": "raiser", "name": "Raiser", "components": [{"type": "GameEventRaiser", "fields": {
         "gameEvent": {"asset": "events/Go"},
         "raiseAfterThreshold": true,
         "counterRaiseThreshold": {"useConstant": false, "Reference": {"asset": "vars/Threshold"}}
      }}]},
      {"name": "Listener", "components": [{"type": "GameEventListener", "fields": {
         "gameEvent": {"asset": "events/Go"},
         "response": {"calls": [{"target": {"asset": "vars/Score"}, "method": "Value", "arg": 10}]}
      }}]},
      {"name": "Counter", "components": [{"type": "IntGameEventListener", "fields": {
         "response": {"calls": []}}}]}]})");
    Load("Wiring");
    auto* score = LoadAsset<Variables::IntVariable>("vars/Score");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->Value(), 3);
    // Looking the component up by its abstract base finds the concrete raiser that the data
    // created.
    auto* raiser = FindInScene(world().scenes().GetSceneByName("Wiring"), "Raiser")
                       ->GetComponent<GameEvents::AbstractGameEventRaiser>();
    // The first increment brings the counter to 1, below the threshold of 2, so Score stays 3. The
    // second reaches 2 and raises. No frame is stepped in between, so the listener must respond
    // within the IncrementCounter call itself.
    raiser->IncrementCounter();
    EXPECT_EQ(score->Value(), 3);
    raiser->IncrementCounter();
    EXPECT_EQ(score->Value(), 10);
}

TEST_F(SharedAssetsDataTest, AssetsStartWithTheirStoredValues) {
    AddAsset("vars/Name", R"({"type": "StringVariable", "fields": {"value": null}})");
    // The stored 5 lies outside the range 0 to 1 on purpose: loading must keep it as it is,
    // without clamping to 1. The asset is also read back as a FloatVariable, so RangeVariable has
    // to remain usable as one.
    AddAsset("vars/Speed",
             R"({"type": "RangeVariable", "fields": {"value": 5, "min": 0, "max": 1}})");
    // The pair [1, 2] appears twice, and with AllowDuplicate set both copies must survive, giving
    // a count of 3 rather than 2.
    AddAsset("sets/Points", R"({"type": "Vector2RuntimeSet", "fields": {
        "AllowDuplicate": true, "Items": [[1, 2], [1, 2], [3, 4]]}})");
    // A stored null must load as no value at all, which is distinct from an empty string.
    EXPECT_FALSE(LoadAsset<Variables::StringVariable>("vars/Name")->Value().has_value());
    EXPECT_EQ(LoadAsset<Variables::FloatVariable>("vars/Speed")->Value(), 5.0f);
    auto* points = LoadAsset<RuntimeSets::Vector2RuntimeSet>("sets/Points");
    ASSERT_EQ(points->Count(), 3);
    EXPECT_EQ((*points->Items)[2], engine::Vector2(3.0f, 4.0f));
    const References::Vector2RuntimeSetReference reference{
        engine::Ref<RuntimeSets::Vector2RuntimeSet>(points)};
    EXPECT_EQ(reference.Value(), points->Items);
}

TEST_F(SharedAssetsDataTest, OverwriterRunsBeforeDefaultOrderInOneLoad) {
    AddAsset("vars/Lives", R"({"type": "IntVariable", "fields": {"value": 3}})");
    // Seen has no stored value and starts at 0, so a 1 in it could only come from the observer's
    // bound call.
    AddAsset("vars/Seen", R"({"type": "IntVariable"})");
    // The observer, first in the file, would mark Seen if Lives changed after it subscribed;
    // the overwriter (order -500) writes before it is enabled.
    AddScene("Override", R"({"objects": [
      {"name": "Observer", "components": [{"type": "VariableObserver", "fields": {
         "variable": {"asset": "vars/Lives"},
         "ValueChanged": {"calls": [{"target": {"asset": "vars/Seen"}, "method": "Value",
                                     "arg": 1}]}}}]},
      {"name": "Overwriter", "components": [{"type": "ValueOverwritter", "fields": {
         "valueToOverwrite": {"asset": "vars/Lives"}, "intValue": 9}}]}]})");
    Load("Override");
    auto* lives = LoadAsset<Variables::IntVariable>("vars/Lives");
    EXPECT_EQ(lives->Value(), 9);
    EXPECT_EQ(LoadAsset<Variables::IntVariable>("vars/Seen")->Value(), 0);
    // Unloading the scene must undo the overwrite: Lives goes from 9 back to the 3 it held before.
    // The asset itself outlives the scene, so the pointer taken earlier is still used here.
    world().scenes().UnloadSceneAsync("Override");
    StepFrames(1);
    EXPECT_EQ(lives->Value(), 3);
}

TEST_F(SharedAssetsDataTest, VariableRegistererWritesAnyVariableThroughItsValue) {
    AddAsset("vars/Where", R"({"type": "TransformVariable"})");
    AddAsset("vars/Who", R"({"type": "SceneObjectVariable"})");
    AddAsset("vars/Speed", R"({"type": "FloatVariable", "fields": {"value": 2}})");
    auto* where = LoadAsset<Variables::TransformVariable>("vars/Where");
    // The listener is attached before Load because the registerer writes at creation; attached
    // later, it would miss the only notification.
    int notified = 0;
    where->ValueChanged.AddListener([&] { ++notified; });
    AddScene("Registrars", R"({"objects": [
      {"id": "a", "name": "A", "components": [{"type": "VariableRegisterer", "fields": {
         "variable": {"asset": "vars/Where"}, "value": {"object": "a", "component": "Transform"}}}]},
      {"id": "b", "name": "B", "components": [{"type": "VariableRegisterer", "fields": {
         "variable": {"asset": "vars/Who"}, "value": {"object": "b"}}}]},
      {"id": "c", "name": "C", "components": [{"type": "VariableRegisterer", "fields": {
         "variable": {"asset": "vars/Speed"}, "value": {"object": "c"}}}]}]})");
    Load("Registrars");
    const engine::Scene scene = world().scenes().GetSceneByName("Registrars");
    EXPECT_EQ(where->Value().get(), &FindInScene(scene, "A")->transform());
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(LoadAsset<Variables::SceneObjectVariable>("vars/Who")->Value().get(),
              FindInScene(scene, "B"));
    // An object that is not a float fails at creation and the variable keeps its value.
    EXPECT_EQ(LoadAsset<Variables::FloatVariable>("vars/Speed")->Value(), 2.0f);
    // Only C's mismatched value may log an error. A second one would mean that A or B had been
    // refused too.
    EXPECT_EQ(CountLogs(engine::LogLevel::Error, "Awake"), 1);
}

// Two incomplete setups are told apart: A has a value but no variable, which is an error, while
// B's variable is of the abstract type and is passed over silently.
TEST_F(SharedAssetsDataTest, VariableRegistererWithoutVariableOrValueProperty) {
    AddAsset("vars/Plain", R"({"type": "AbstractVariable"})");
    AddScene("Plain", R"({"objects": [
      {"id": "a", "name": "A", "components": [{"type": "VariableRegisterer", "fields": {
         "value": {"object": "a"}}}]},
      {"id": "b", "name": "B", "components": [{"type": "VariableRegisterer", "fields": {
         "variable": {"asset": "vars/Plain"}, "value": {"object": "b"}}}]}]})");
    int notified = 0;
    LoadAsset<Variables::AbstractVariable>("vars/Plain")->ValueChanged.AddListener([&] {
        ++notified;
    });
    Load("Plain");
    // Only the registerer without a variable fails; the plain variable has no Value to write.
    EXPECT_EQ(CountLogs(engine::LogLevel::Error), 1);
    // This matches the total above, so the single error is the one raised at creation and nothing
    // further was logged.
    EXPECT_EQ(CountLogs(engine::LogLevel::Error, "Awake"), 1);
    EXPECT_EQ(notified, 0);
}

// A value passes only if its class is the very one the variable holds. A derived class is refused,
// even though it would convert to the base.
TEST_F(SharedAssetsDataTest, ValidateValueTypeWantsTheExactClass) {
    class MarkedObject : public engine::GameObject {
    public:
        using GameObject::GameObject;
    };
    auto& transforms = assets().CreateAsset<Variables::TransformVariable>("Where");
    auto& objects = assets().CreateAsset<Variables::SceneObjectVariable>("Who");
    engine::GameObject& plain = Make("plain");
    // Built directly rather than through Make, so that its class is MarkedObject. It is a local
    // and is destroyed when the test body ends, before the fixture.
    MarkedObject marked("marked", world());
    // The variable has to be set before the component wakes, since a registerer that wakes without
    // one logs an error.
    auto& registerer = testing::AddConfigured<Registerers::VariableRegisterer>(
        Make("registerer"), [&](Registerers::VariableRegisterer& r) {
            r.*TestAccess::registererVariable =
                engine::Ref<Variables::AbstractVariable>(&transforms);
        });
    EXPECT_TRUE(registerer.ValidateValueType(engine::Ref<engine::Object>(plain.transform())));
    EXPECT_FALSE(registerer.ValidateValueType(engine::Ref<engine::Object>(plain)));
    // Swapping the variable on a live registerer reverses the answer for the same plain object, so
    // the check must follow the current variable and not a type remembered from creation.
    registerer.*TestAccess::registererVariable = engine::Ref<Variables::AbstractVariable>(&objects);
    EXPECT_TRUE(registerer.ValidateValueType(engine::Ref<engine::Object>(plain)));
    EXPECT_FALSE(registerer.ValidateValueType(engine::Ref<engine::Object>(marked)));
}

}  // namespace
}  // namespace Brenvale::SharedAssets
