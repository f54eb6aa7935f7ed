// Variable tools: the observer's relay, the transform registerer and the value overwriter.

#include <gtest/gtest.h>

#include <string>

#include "game/shared_assets/observers/VariableObserver.h"
#include "game/shared_assets/registerers/TransformRegisterer.h"
#include "game/shared_assets/tools/ValueOverwritter.h"
#include "game/shared_assets/variables/BoolVariable.h"
#include "game/shared_assets/variables/FloatVariable.h"
#include "game/shared_assets/variables/IntVariable.h"
#include "game/shared_assets/variables/RangeVariable.h"
#include "game/shared_assets/variables/StringVariable.h"
#include "game/shared_assets/variables/TransformVariable.h"
#include "game/shared_assets/variables/Vector2Variable.h"
#include "game/shared_assets/variables/Vector3Variable.h"
#include "tests/game/shared_assets/TestAccess.h"
#include "tests/support/WorldTest.h"

namespace Brenvale::SharedAssets::Tools {
namespace {

using Runtime::Scripts::Observers::VariableObserver;
using testing::AddConfigured;
using testing::OwnedAsset;

// Overwriter sets the fields inside the configure callback because the component reads them as
// soon as it is enabled. When the call returns the override is already in the variable, so a test
// can check it on the next line.
class SharedAssetsVariableToolsTest : public engine::testing::WorldTest {
protected:
    ValueOverwritter& Overwriter(engine::GameObject& object,
                                 const engine::Ref<engine::Asset>& asset, int intValue) {
        return AddConfigured<ValueOverwritter>(object, [&](ValueOverwritter& o) {
            o.*TestAccess::valueToOverwrite = asset;
            o.*TestAccess::intValue = intValue;
        });
    }
};

TEST_F(SharedAssetsVariableToolsTest, ObserverRelaysEveryWriteWhileEnabled) {
    OwnedAsset<Variables::FloatVariable> v;
    auto& observer = AddConfigured<VariableObserver>(
        Make("observer"), [&](VariableObserver& o) { o.*TestAccess::observedVariable = v.ref(); });
    int relayed = 0;
    // Listens to the observer's own event and not the variable's, so the count shows what was
    // passed on.
    observer.ValueChanged.AddListener([&] { ++relayed; });
    v->SetValue(1.0f);
    v->SetValue(1.0f);
    EXPECT_EQ(relayed, 2);
    // Incrementing a float variable changes the stored value without raising its event, so there
    // is nothing to relay and the count stays at 2.
    ++*v;
    EXPECT_EQ(relayed, 2);
    observer.SetEnabled(false);
    v->SetValue(3.0f);
    EXPECT_EQ(relayed, 2);
    // Enabling does not replay the write of 3 missed while disabled. Only the write of 4 adds to
    // the count, giving 3 and not 4.
    observer.SetEnabled(true);
    v->SetValue(4.0f);
    EXPECT_EQ(relayed, 3);
}

// Counts calls to the override and then calls the base version, so the normal handling still takes
// place.
class LoggingObserver : public VariableObserver {
public:
    int overrides = 0;

protected:
    void OnVariableChanged() override {
        ++overrides;
        VariableObserver::OnVariableChanged();
    }
};

TEST_F(SharedAssetsVariableToolsTest, ObserverDispatchesToTheMostDerivedOverride) {
    OwnedAsset<Variables::IntVariable> v;
    auto& observer = AddConfigured<LoggingObserver>(
        Make("observer"), [&](LoggingObserver& o) { o.*TestAccess::observedVariable = v.ref(); });
    // The observer type does its own subscribing, so this write reaches the override only through
    // virtual dispatch. A count of exactly 1 also rules out a double subscription.
    v->SetValue(2);
    EXPECT_EQ(observer.overrides, 1);
}

TEST_F(SharedAssetsVariableToolsTest, ObserverWithoutVariableFailsOnEnableAndDisable) {
    // Added without configuration, the component is enabled at once with no variable. The failure
    // ends up in the log under the name of the hook and does not reach the caller, so the test can
    // go on to disable it.
    auto& observer = Make("observer").AddComponent<VariableObserver>();
    EXPECT_EQ(CountLogs(engine::LogLevel::Error, "OnEnable"), 1);
    observer.SetEnabled(false);
    EXPECT_EQ(CountLogs(engine::LogLevel::Error, "OnDisable"), 1);
}

TEST_F(SharedAssetsVariableToolsTest, TransformRegistererPublishesItsTransformAtCreation) {
    OwnedAsset<Variables::TransformVariable> v;
    int heard = 0;
    // The listener has to be attached before the component is created, because the transform is
    // written during creation and a later listener would hear nothing.
    v->ValueChanged.AddListener([&] { ++heard; });
    engine::GameObject& object = Make("camera target");
    AddConfigured<Registerers::TransformRegisterer>(
        object, [&](auto& r) { r.*TestAccess::transformVariable = v.ref(); });
    EXPECT_EQ(v->Value().get(), &object.transform());
    EXPECT_EQ(heard, 1);
}

TEST_F(SharedAssetsVariableToolsTest, TransformRegistererWithoutVariableReportsTheError) {
    Make("object").AddComponent<Registerers::TransformRegisterer>();
    EXPECT_TRUE(HasLog(engine::LogLevel::Error, "Awake"));
}

TEST_F(SharedAssetsVariableToolsTest, OverwriterReplacesAndRestoresWithOneNotificationEach) {
    OwnedAsset<Variables::IntVariable> v;
    // The starting value is written before the listener is attached, so the count covers the
    // overwriter's writes alone: one for the override and one for the restore.
    v->SetValue(3);
    int heard = 0;
    v->ValueChanged.AddListener([&] { ++heard; });
    ValueOverwritter& o = Overwriter(Make("overwriter"), v.ref(), 10);
    EXPECT_EQ(v->Value(), 10);
    EXPECT_EQ(heard, 1);
    o.SetEnabled(false);
    EXPECT_EQ(v->Value(), 3);
    EXPECT_EQ(heard, 2);
}

TEST_F(SharedAssetsVariableToolsTest, OverwriterRestoresOverOtherWrites) {
    OwnedAsset<Variables::IntVariable> v;
    v->SetValue(3);
    ValueOverwritter& o = Overwriter(Make("overwriter"), v.ref(), 10);
    // The overwriter saved 3 when it was enabled and does not follow later writes, so disabling it
    // puts back 3 and the 7 is lost.
    v->SetValue(7);
    o.SetEnabled(false);
    EXPECT_EQ(v->Value(), 3);
    // Each enable saves afresh.
    v->SetValue(4);
    // This enable saves the current 4, so the disable that follows returns 4 and not the 3 saved
    // the first time.
    o.SetEnabled(true);
    o.SetEnabled(false);
    EXPECT_EQ(v->Value(), 4);
}

// Each overwriter restores what it saw when enabled: A saved 3 and wrote 10, B saved 10 and wrote
// 20. Disabling A first writes 3, then disabling B writes 10, which stays although both are off.
// Disabling B before A would end at 3.
TEST_F(SharedAssetsVariableToolsTest, TwoOverwritersDisabledInEnableOrderLeaveTheFirstOverride) {
    OwnedAsset<Variables::IntVariable> v;
    v->SetValue(3);
    ValueOverwritter& a = Overwriter(Make("A"), v.ref(), 10);
    ValueOverwritter& b = Overwriter(Make("B"), v.ref(), 20);
    EXPECT_EQ(v->Value(), 20);
    a.SetEnabled(false);
    EXPECT_EQ(v->Value(), 3);
    b.SetEnabled(false);
    EXPECT_EQ(v->Value(), 10);
}

TEST_F(SharedAssetsVariableToolsTest, OverwriterMatchesExactClassesOnly) {
    OwnedAsset<Variables::RangeVariable> range;
    range->SetValue(0.5f);
    // The counter is needed because a restore would hide a brief override from the value check.
    // Zero notifications show that 9 was never written.
    int heard = 0;
    range->ValueChanged.AddListener([&] { ++heard; });
    auto& o = AddConfigured<ValueOverwritter>(Make("overwriter"), [&](ValueOverwritter& w) {
        w.*TestAccess::valueToOverwrite = range.ref();
        w.*TestAccess::floatValue = 9.0f;
    });
    o.SetEnabled(false);
    EXPECT_EQ(range->Value(), 0.5f);
    EXPECT_EQ(heard, 0);
    // An unmatched variable class is skipped silently, on enable as well as on disable.
    EXPECT_TRUE(logs().empty());
}

// Every overwriter gets all five values, and the class of its asset decides which one is used.
// Each has a variable of its own, so the order of disabling does not matter here.
TEST_F(SharedAssetsVariableToolsTest, OverwriterHandlesEachVariableClass) {
    OwnedAsset<Variables::FloatVariable> f;
    OwnedAsset<Variables::BoolVariable> b;
    OwnedAsset<Variables::Vector3Variable> v3;
    OwnedAsset<Variables::Vector2Variable> v2;
    OwnedAsset<Variables::StringVariable> s;
    f->SetValue(1.0f);
    v2->SetValue(engine::Vector2(1.0f, 1.0f));
    // The return type is spelled out because plain deduction would drop the reference and try to
    // copy the component.
    auto make = [&](const engine::Ref<engine::Asset>& asset) -> ValueOverwritter& {
        return AddConfigured<ValueOverwritter>(Make("o"), [&](ValueOverwritter& w) {
            w.*TestAccess::valueToOverwrite = asset;
            w.*TestAccess::floatValue = 2.0f;
            w.*TestAccess::boolValue = true;
            w.*TestAccess::vector3Value = engine::Vector3(1.0f, 2.0f, 3.0f);
            w.*TestAccess::vector2Value = engine::Vector2(4.0f, 5.0f);
            w.*TestAccess::stringValue = "override";
        });
    };
    ValueOverwritter& of = make(f.ref());
    ValueOverwritter& ob = make(b.ref());
    ValueOverwritter& o3 = make(v3.ref());
    ValueOverwritter& o2 = make(v2.ref());
    ValueOverwritter& os = make(s.ref());
    EXPECT_EQ(f->Value(), 2.0f);
    EXPECT_TRUE(b->Value());
    EXPECT_EQ(v3->Value(), engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(v2->Value(), engine::Vector2(4.0f, 5.0f));
    EXPECT_EQ(s->Value(), std::optional<std::string>("override"));
    for (ValueOverwritter* o : {&of, &ob, &o3, &o2, &os}) {
        o->SetEnabled(false);
    }
    EXPECT_EQ(f->Value(), 1.0f);
    // The bool, the Vector3 and the text were never written before the override, so their
    // construction defaults come back.
    EXPECT_FALSE(b->Value());
    EXPECT_EQ(v3->Value(), engine::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(v2->Value(), engine::Vector2(1.0f, 1.0f));
    // The text had no value before, and gets none back.
    EXPECT_FALSE(s->Value().has_value());
}

TEST_F(SharedAssetsVariableToolsTest, OverwriterWithoutAssetFailsOnEnableAndDisable) {
    // The empty reference leaves the 10 without a target, and each of the two hooks reports that
    // once.
    ValueOverwritter& o = Overwriter(Make("overwriter"), {}, 10);
    EXPECT_EQ(CountLogs(engine::LogLevel::Error, "OnEnable"), 1);
    o.SetEnabled(false);
    EXPECT_EQ(CountLogs(engine::LogLevel::Error, "OnDisable"), 1);
}

// A reader of the default order, created in the same load, sees the override when enabled.
class ReadsOnEnable : public engine::Component {
    ENGINE_COMPONENT(ReadsOnEnable)
public:
    engine::Ref<Variables::IntVariable> variable;
    // Starts at -1, which is neither the stored 3 nor the override 10, so a hook that never ran
    // cannot look like a result.
    int seen = -1;

protected:
    void OnEnable() override { seen = variable->Value(); }
};

// The reader is added first, so running in creation order would give it 3. Seeing 10 means the
// overwriter was enabled ahead of it.
TEST_F(SharedAssetsVariableToolsTest, OverwriterRunsBeforeDefaultOrderInOneLoad) {
    OwnedAsset<Variables::IntVariable> v;
    v->SetValue(3);
    ReadsOnEnable* reader = nullptr;
    {
        // The batch holds back activation until the inner block ends. Without it the reader would
        // be enabled inside AddComponent, before its variable is assigned, and the overwriter
        // would come too late.
        engine::ActivationBatch load(world());
        reader = &Make("reader").AddComponent<ReadsOnEnable>();
        reader->variable = v.ref();
        Overwriter(Make("overwriter"), v.ref(), 10);
    }
    EXPECT_EQ(reader->seen, 10);
}

}  // namespace
}  // namespace Brenvale::SharedAssets::Tools
