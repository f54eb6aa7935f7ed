// Runtime set tools: updaters, overwriters and resetters, alone and in one scene load.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "game/shared_assets/references/TransformRuntimeSetReference.h"
#include "game/shared_assets/runtime_sets/SceneObjectRuntimeSet.h"
#include "game/shared_assets/runtime_sets/StringRuntimeSet.h"
#include "game/shared_assets/runtime_sets/TransformRuntimeSet.h"
#include "game/shared_assets/runtime_sets/TransformRuntimeSetReseter.h"
#include "game/shared_assets/runtime_sets/Vector2RuntimeSet.h"
#include "game/shared_assets/tools/RuntimeSetOverWriter.h"
#include "game/shared_assets/tools/RuntimeSetUpdater.h"
#include "tests/game/shared_assets/TestAccess.h"
#include "tests/support/WorldTest.h"

namespace Brenvale::SharedAssets::Tools {
namespace {

using RuntimeSets::BaseRuntimeSet;
using RuntimeSets::TransformRuntimeSet;
using testing::AddConfigured;
using testing::OwnedAsset;
using TransformRef = engine::Ref<engine::Transform>;

// Runs the components that keep a runtime set in step with a scene: updaters that add a target
// when enabled and remove it when disabled, overwriters that empty a set or refill it from
// another, and a resetter that empties it. The helpers fill in the components' fields through
// TestAccess before the first enable, because the enable step already reads them. Tests then
// switch components on and off, or load several together, and check the shared set and the error
// log. When they load together, overwriting comes first, then resetting, then adding.
class SharedAssetsRuntimeSetToolsTest : public engine::testing::WorldTest {
protected:
    RuntimeSetUpdater& Updater(engine::GameObject& object,
                               const engine::Ref<BaseRuntimeSet>& runtimeSet,
                               const engine::Ref<engine::Object>& target, bool onEnable = true,
                               bool onDisable = true) {
        // The fields must be in place before the component is enabled, since the tests expect the
        // target in the set as soon as this helper returns.
        return AddConfigured<RuntimeSetUpdater>(object, [&](RuntimeSetUpdater& u) {
            u.*TestAccess::updaterSet = runtimeSet;
            u.*TestAccess::updaterTarget = target;
            u.*TestAccess::updateOnEnabled = onEnable;
            u.*TestAccess::updateOnDisable = onDisable;
        });
    }
    // With clear true the source is ignored; with clear false and no source the component does
    // nothing at all.
    RuntimeSetOverWriter& OverWriter(engine::GameObject& object,
                                     const engine::Ref<BaseRuntimeSet>& runtimeSet, bool clear,
                                     const engine::Ref<BaseRuntimeSet>& source = {},
                                     bool onEnable = true) {
        return AddConfigured<RuntimeSetOverWriter>(object, [&](RuntimeSetOverWriter& o) {
            o.*TestAccess::overWriterSet = runtimeSet;
            o.*TestAccess::clear = clear;
            o.*TestAccess::overWriteWith = source;
            o.*TestAccess::overWriteOnEnable = onEnable;
        });
    }
    TransformRef Thing(const char* name) { return TransformRef(Make(name).transform()); }

    // GoogleTest builds a new fixture for each test, so entries never carry over from one test to
    // the next.
    OwnedAsset<TransformRuntimeSet> set{"Runners"};
};

TEST_F(SharedAssetsRuntimeSetToolsTest, SceneLoadEndsWithExactlyItsThreeTargets) {
    // The set is not part of the scene, so it can hold entries from before the load. Without the
    // overwriter the count below would be 4.
    set->Add(Thing("left over from an earlier level"));
    std::vector<engine::Transform*> targets;
    world().scenes().Register("Level", [&](engine::Scene) {
        // The updaters come first in the file; the overwriter still runs before them.
        for (const char* name : {"runner 1", "runner 2", "runner 3"}) {
            engine::GameObject& runner = engine::GameObject::Create(name);
            targets.push_back(&runner.transform());
            runner.AddComponent<RuntimeSetUpdater>();
            RuntimeSetUpdater& u = *runner.GetComponent<RuntimeSetUpdater>();
            // The fields can be assigned after AddComponent here because the objects are enabled
            // only once the whole scene has been built.
            u.*TestAccess::updaterSet = set.ref();
            u.*TestAccess::updaterTarget = engine::Ref<engine::Object>(runner.transform());
        }
        RuntimeSetOverWriter& o =
            engine::GameObject::Create("overwriter").AddComponent<RuntimeSetOverWriter>();
        // Only the set is assigned, so the defaults of the other fields must be enough to drop the
        // entry that was left over.
        o.*TestAccess::overWriterSet = set.ref();
        return true;
    });
    world().scenes().LoadSceneAsync("Level", engine::LoadSceneMode::Additive);
    StepFrames(1);
    // This is an ASSERT because the loop below indexes three entries. They must also appear in the
    // order in which the runners were created.
    ASSERT_EQ(set->Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ((*set->Items)[static_cast<std::size_t>(i)].get(),
                  targets[static_cast<std::size_t>(i)]);
    }
    // Unloading the scene takes its members out again.
    world().scenes().UnloadSceneAsync("Level");
    // Unloading disables the updaters, and each removes its own target, taking the count from 3 to
    // 0.
    StepFrames(1);
    EXPECT_EQ(set->Count(), 0);
}

TEST_F(SharedAssetsRuntimeSetToolsTest, LoadOrderIsOverWriterThenReseterThenUpdater) {
    OwnedAsset<TransformRuntimeSet> source;
    source->Add(Thing("from source"));
    const TransformRef mine = Thing("mine");
    int callbacks = 0;
    set->SizeChanged.AddListener([&] { ++callbacks; });
    {
        // The batch holds back the enables until the scope closes, so they run by execution order
        // and not in the order of creation, which is deliberately the reverse here.
        engine::ActivationBatch load(world());
        Updater(Make("updater"), set.ref(), engine::Ref<engine::Object>(mine));
        AddConfigured<RuntimeSets::TransformRuntimeSetReseter>(Make("reseter"), [&](auto& r) {
            r.*TestAccess::reseterSet<engine::Ref<engine::Transform>> = set.ref();
        });
        OverWriter(Make("overwriter"), set.ref(), false, source.ref());
    }
    // The copy (-500) is emptied by the resetter (-100) before the updater (0) adds.
    EXPECT_EQ(*set->Items, (std::vector<TransformRef>{mine}));
    // Only the updater's Add invokes SizeChanged. Neither the copy nor the emptying does, so a
    // listener cannot rely on it to notice them.
    EXPECT_EQ(callbacks, 1);
}

TEST_F(SharedAssetsRuntimeSetToolsTest, UpdaterKeepsItsTargetWhileEnabled) {
    const TransformRef t = Thing("t");
    // Enabling adds and disabling removes, so the count goes 1, 0, 1 and a second enable does not
    // pile up entries.
    RuntimeSetUpdater& u = Updater(Make("updater"), set.ref(), engine::Ref<engine::Object>(t));
    EXPECT_EQ(set->Count(), 1);
    u.SetEnabled(false);
    EXPECT_EQ(set->Count(), 0);
    u.SetEnabled(true);
    EXPECT_EQ(set->Count(), 1);
}

TEST_F(SharedAssetsRuntimeSetToolsTest, TwoUpdatersOfOneTargetShareOneEntry) {
    const TransformRef t = Thing("t");
    RuntimeSetUpdater& a = Updater(Make("a"), set.ref(), engine::Ref<engine::Object>(t));
    Updater(Make("b"), set.ref(), engine::Ref<engine::Object>(t));
    EXPECT_EQ(set->Count(), 1);
    // The second Add was refused as a duplicate, and the set does not count how many updaters
    // stand behind an entry. Disabling one removes it while the other is still enabled.
    a.SetEnabled(false);
    EXPECT_EQ(set->Count(), 0);
}

TEST_F(SharedAssetsRuntimeSetToolsTest, FlagsChooseTheSteps) {
    const TransformRef t = Thing("t");
    RuntimeSetUpdater& removesOnly =
        Updater(Make("a"), set.ref(), engine::Ref<engine::Object>(t), false, true);
    EXPECT_EQ(set->Count(), 0);
    // The flags govern only the automatic steps; the public methods act whatever the flags say.
    removesOnly.AddToRuntimeSet();
    EXPECT_EQ(set->Count(), 1);
    removesOnly.SetEnabled(false);
    EXPECT_EQ(set->Count(), 0);

    RuntimeSetUpdater& addsOnly =
        Updater(Make("b"), set.ref(), engine::Ref<engine::Object>(t), true, false);
    // With the remove flag off, the entry stays until RemoveFromRuntimeSet is called.
    addsOnly.SetEnabled(false);
    EXPECT_EQ(set->Count(), 1);
    addsOnly.RemoveFromRuntimeSet();
    EXPECT_EQ(set->Count(), 0);
}

TEST_F(SharedAssetsRuntimeSetToolsTest, EntryOutlivesAnUpdaterThatDoesNotRemove) {
    engine::GameObject& runner = Make("runner");
    Updater(runner, set.ref(), engine::Ref<engine::Object>(runner.transform()), true, false);
    // The updater and its target sit on the same object, so both go at once. Nothing removes the
    // entry, which still counts but now refers to a missing object; code that walks the list has
    // to expect that.
    engine::Object::DestroyImmediate(&runner);
    ASSERT_EQ(set->Count(), 1);
    EXPECT_TRUE((*set->Items)[0].IsMissing());
}

TEST_F(SharedAssetsRuntimeSetToolsTest, TargetsThatDoNotFitAreRefusedAndReported) {
    OwnedAsset<RuntimeSets::StringRuntimeSet> texts;
    // The conversion error ends up in the log and does not leave the helper as an exception, so
    // the test can carry on.
    Updater(Make("transform into texts"), texts.ref(), engine::Ref<engine::Object>(Thing("t")));
    EXPECT_TRUE(HasLog(engine::LogLevel::Error, "cannot take"));
    Updater(Make("nothing into texts"), texts.ref(), {});
    // The single entry is the absent one from the second updater, as the transform was refused.
    EXPECT_EQ(texts->Count(), 1);

    OwnedAsset<RuntimeSets::Vector2RuntimeSet> vectors;
    // The earlier refusal also logged an error, so the log is emptied to make sure the next match
    // comes from this updater.
    ClearLogs();
    Updater(Make("nothing into vectors"), vectors.ref(), {});
    EXPECT_TRUE(HasLog(engine::LogLevel::Error, "cannot take nothing"));
    EXPECT_EQ(vectors->Count(), 0);
}

TEST_F(SharedAssetsRuntimeSetToolsTest, MissingSetIsReportedByEachTool) {
    Updater(Make("updater"), {}, engine::Ref<engine::Object>(Thing("t")));
    EXPECT_EQ(CountLogs(engine::LogLevel::Error, "OnEnable"), 1);
    OverWriter(Make("clearing"), {}, true);
    // The count is cumulative: one error from the updater and one from the clearing overwriter.
    EXPECT_EQ(CountLogs(engine::LogLevel::Error, "OnEnable"), 2);
    // Without a source there is nothing to do, so nothing fails.
    OverWriter(Make("copying nothing"), {}, false);
    EXPECT_EQ(CountLogs(engine::LogLevel::Error), 2);
}

TEST_F(SharedAssetsRuntimeSetToolsTest, ClearingIgnoresTheSource) {
    OwnedAsset<TransformRuntimeSet> source;
    source->Add(Thing("s"));
    set->Add(Thing("t"));
    // Had the source been copied after the clearing, the count would be 1.
    OverWriter(Make("o"), set.ref(), true, source.ref());
    EXPECT_EQ(set->Count(), 0);
}

TEST_F(SharedAssetsRuntimeSetToolsTest, OverWritingWithItselfLeavesItEmpty) {
    set->Add(Thing("t"));
    // The overwriter empties its set before copying, and here the source is that same set, so
    // there is nothing left to copy. Calling Copy on the set directly would keep the entries.
    OverWriter(Make("o"), set.ref(), false, set.ref());
    EXPECT_EQ(set->Count(), 0);
}

TEST_F(SharedAssetsRuntimeSetToolsTest, CopyKeepsSourceOrderAndDuplicates) {
    OwnedAsset<TransformRuntimeSet> source;
    source->AllowDuplicate = true;
    const TransformRef a = Thing("a");
    const TransformRef b = Thing("b");
    source->Add(b);
    source->Add(a);
    source->Add(b);
    set->Add(Thing("old"));
    References::TransformRuntimeSetReference earlier(set.ref());
    // Holding the shared pointer keeps the original list alive after the set has moved on to a new
    // one, so its contents can still be checked.
    const auto earlierList = earlier.Value();
    OverWriter(Make("o"), set.ref(), false, source.ref());
    EXPECT_EQ(*set->Items, (std::vector<TransformRef>{b, a, b}));
    // The old list was emptied in place before the copy replaced it.
    EXPECT_TRUE(earlierList->empty());
}

TEST_F(SharedAssetsRuntimeSetToolsTest, OverWriterActsAtEveryEnableAndOnDemand) {
    RuntimeSetOverWriter& o = OverWriter(Make("o"), set.ref(), true);
    // The entry is added after the first enable, so only the second enable can have removed it.
    set->Add(Thing("a"));
    o.SetEnabled(false);
    o.SetEnabled(true);
    EXPECT_EQ(set->Count(), 0);
    RuntimeSetOverWriter& manual = OverWriter(Make("manual"), set.ref(), true, {}, false);
    set->Add(Thing("b"));
    manual.SetEnabled(false);
    manual.SetEnabled(true);
    // With the enable flag off, switching the component on leaves the entry in place; OverWrite
    // then empties the set regardless of the flag.
    EXPECT_EQ(set->Count(), 1);
    manual.OverWrite();
    EXPECT_EQ(set->Count(), 0);
}

TEST_F(SharedAssetsRuntimeSetToolsTest, SourceThatDoesNotFitLeavesTheSetEmpty) {
    OwnedAsset<RuntimeSets::StringRuntimeSet> texts;
    texts->Add(std::optional<std::string>("a"));
    set->Add(Thing("t"));
    OverWriter(Make("o"), set.ref(), false, texts.ref());
    // The set is emptied before the copy fails on the text, so t is gone too. A failed Copy by
    // itself leaves its target as it was; the loss comes from the clearing step.
    EXPECT_EQ(set->Count(), 0);
    EXPECT_TRUE(HasLog(engine::LogLevel::Error, "cannot take a text"));
}

TEST_F(SharedAssetsRuntimeSetToolsTest, ReseterEmptiesAtEveryEnableWithoutCallbacks) {
    int callbacks = 0;
    set->Add(Thing("a"));
    set->SizeChanged.AddListener([&] { ++callbacks; });
    auto& reseter = AddConfigured<RuntimeSets::TransformRuntimeSetReseter>(Make("r"), [&](auto& r) {
        r.*TestAccess::reseterSet<engine::Ref<engine::Transform>> = set.ref();
    });
    EXPECT_EQ(set->Count(), 0);
    set->Add(Thing("b"));
    reseter.SetEnabled(false);
    reseter.SetEnabled(true);
    EXPECT_EQ(set->Count(), 0);
    // The one call comes from adding b. The listener was attached after a was added, and the two
    // times the set was emptied invoked nothing.
    EXPECT_EQ(callbacks, 1);
}

// Adds no behaviour; it exists to give an object whose runtime type is derived from GameObject and
// not equal to it.
class MarkedObject : public engine::GameObject {
public:
    using GameObject::GameObject;
};

TEST_F(SharedAssetsRuntimeSetToolsTest, ConfigurationChecksTestExactTypes) {
    OwnedAsset<RuntimeSets::SceneObjectRuntimeSet> objects;
    engine::GameObject& plain = Make("plain");
    MarkedObject marked("marked", world());
    // Both flags are off so that the updater, which has no target, leaves the set alone and serves
    // only for the checks.
    RuntimeSetUpdater& u = Updater(Make("u"), objects.ref(), {}, false, false);
    EXPECT_TRUE(u.ValidateTarget(engine::Ref<engine::Object>(plain)));
    // This check is stricter than the set itself, whose untyped Add takes a derived object. An
    // empty target is refused here as well, although the set could store it.
    EXPECT_FALSE(u.ValidateTarget(engine::Ref<engine::Object>(marked)));
    EXPECT_FALSE(u.ValidateTarget(engine::Ref<engine::Object>(plain.transform())));
    EXPECT_FALSE(u.ValidateTarget({}));

    RuntimeSetOverWriter& o = OverWriter(Make("o"), set.ref(), true, {}, false);
    OwnedAsset<TransformRuntimeSet> sameType;
    EXPECT_TRUE(o.ValidateReplace(sameType.ref()));
    EXPECT_FALSE(o.ValidateReplace(objects.ref()));
    EXPECT_FALSE(o.ValidateReplace({}));
    sameType.Destroy();
    // The handle now refers to a destroyed set, so it is refused just as an empty one is.
    EXPECT_FALSE(o.ValidateReplace(sameType.ref()));
}

}  // namespace
}  // namespace Brenvale::SharedAssets::Tools
