// Constant-or-variable references: reads, writes, fallbacks and the operators that bypass Value.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>

#include "engine/core/Errors.h"
#include "game/shared_assets/references/BoolReference.h"
#include "game/shared_assets/references/FloatReference.h"
#include "game/shared_assets/references/IntReference.h"
#include "game/shared_assets/references/QuaternionReference.h"
#include "game/shared_assets/references/SceneObjectReference.h"
#include "game/shared_assets/references/StringReference.h"
#include "game/shared_assets/references/TransformReference.h"
#include "game/shared_assets/references/Vector2Reference.h"
#include "game/shared_assets/references/Vector3Reference.h"
#include "tests/game/shared_assets/TestAccess.h"
#include "tests/support/WorldTest.h"

namespace Brenvale::SharedAssets::References {
namespace {

using testing::OwnedAsset;
using Variables::FloatVariable;
using Variables::IntVariable;

// Supplies the world in which the variable assets of these tests live; the parameterised fixtures
// below build on it.
class SharedAssetsReferencesTest : public engine::testing::WorldTest {};

// Returns how often ValueChanged fires while `act` runs. The handler refers to the local count, so
// it is removed before returning; a handler left behind would write to a dead variable at the next
// change. `act` must return normally for that removal to happen.
int CountNotifications(Variables::AbstractVariable& variable, const std::function<void()>& act) {
    int count = 0;
    const engine::ListenerHandle handle = variable.ValueChanged.AddListener([&] { ++count; });
    act();
    variable.ValueChanged.RemoveListener(handle);
    return count;
}

TEST_F(SharedAssetsReferencesTest, ConstantIsTheDefaultAndWritesNotifyNobody) {
    IntReference r;
    EXPECT_TRUE(r.UsesConstant());
    EXPECT_EQ(r.Value(), 0);
    OwnedAsset<IntVariable> unrelated;
    // Assigning Reference alone does not leave constant mode. The write below therefore goes to
    // the constant, and the variable stays at 0 and silent.
    r.Reference = unrelated.ref();
    EXPECT_EQ(CountNotifications(*unrelated, [&] { r.SetValue(5); }), 0);
    EXPECT_EQ(r.Value(), 5);
    EXPECT_EQ(unrelated->Value(), 0);
}

TEST_F(SharedAssetsReferencesTest, BoundIntReferenceReadsAndWritesTheVariable) {
    OwnedAsset<IntVariable> v;
    v->SetValue(3);
    // Constructing from a variable selects variable mode, with no need for SetUseConstant(false).
    IntReference r(v.ref());
    EXPECT_EQ(r.Value(), 3);
    EXPECT_EQ(CountNotifications(*v, [&] { r.SetValue(4); }), 1);
    EXPECT_EQ(v->Value(), 4);
    // The int increment writes through the notifying path, unlike the float increment tested next.
    EXPECT_EQ(CountNotifications(*v, [&] { ++r; }), 1);
    EXPECT_EQ(v->Value(), 5);
    // The increment changes the variable's value and leaves the binding itself as it was.
    EXPECT_EQ(r.Reference.get(), v.get());
    // Never cached: a write elsewhere shows at the next read.
    v->SetValue(9);
    EXPECT_EQ(static_cast<int>(r), 9);
}

TEST_F(SharedAssetsReferencesTest, BoundFloatReferenceIncrementNotifiesNobody) {
    OwnedAsset<FloatVariable> v;
    v->SetValue(1.5f);
    FloatReference r(v.ref());
    // The bound float increment changes the variable without firing ValueChanged, so code that
    // follows the variable through its listeners does not hear of it.
    EXPECT_EQ(CountNotifications(*v, [&] { ++r; }), 0);
    EXPECT_EQ(v->Value(), 2.5f);
    --r;
    EXPECT_EQ(v->Value(), 1.5f);
}

TEST_F(SharedAssetsReferencesTest, IntReferenceWithMissingVariable) {
    IntReference r;
    // Variable mode with no variable set: reads give the fallback 0, and there is nowhere to
    // write.
    r.SetUseConstant(false);
    EXPECT_EQ(r.Value(), 0);
    r.SetValue(7);
    // The 7 was dropped. It is not kept in the constant to show up later as the value.
    EXPECT_EQ(r.Value(), 0);
    // Arithmetic goes through Value and so works on the fallback, 0 + 2. The comparisons and
    // increments below go straight to the variable and throw.
    EXPECT_EQ(r + 2, 2);
    EXPECT_THROW((void)(r < 3.0f), engine::NullReferenceError);
    EXPECT_THROW((void)(r == 0.0f), engine::NullReferenceError);
    EXPECT_THROW((void)(r != 0.0f), engine::NullReferenceError);
    EXPECT_THROW(++r, engine::NullReferenceError);
    EXPECT_THROW(--r, engine::NullReferenceError);
}

TEST_F(SharedAssetsReferencesTest, FloatReferenceWithMissingVariable) {
    FloatReference r;
    r.SetUseConstant(false);
    EXPECT_EQ(r.Value(), 0.0f);
    EXPECT_EQ(r * 3.0f, 0.0f);
    EXPECT_THROW(++r, engine::NullReferenceError);
    EXPECT_THROW((void)(r > 1.0f), engine::NullReferenceError);
    OwnedAsset<FloatVariable> v;
    r.Reference = v.ref();
    // Reference is now set, but its variable is gone, which is a different state from never having
    // had one. Value has to fall back to 0 in both.
    v.Destroy();
    // Equality goes to the variable's own test, which refuses a destroyed variable too.
    EXPECT_THROW((void)(r == 0.0f), engine::NullReferenceError);
    EXPECT_EQ(r.Value(), 0.0f);
}

// One operator applied to a held value. `apply` takes a const reference, so the increments, which
// write, do not fit here.
struct IntArithmeticCase {
    const char* name;
    int held;
    std::function<int(const IntReference&)> apply;
    int expected;
};
void PrintTo(const IntArithmeticCase& c, std::ostream* os) {
    *os << c.name;
}

class SharedAssetsIntReferenceArithmeticTest
    : public SharedAssetsReferencesTest,
      public ::testing::WithParamInterface<IntArithmeticCase> {};

// Run on the constant and on a bound variable: the result is the same and nothing is written.
TEST_P(SharedAssetsIntReferenceArithmeticTest, YieldsWithoutWriting) {
    const IntArithmeticCase& c = GetParam();
    IntReference constant(c.held);
    EXPECT_EQ(c.apply(constant), c.expected);
    // Reads the constant directly to show that the operator left the operand alone.
    EXPECT_EQ(constant.Constant, c.held);

    OwnedAsset<IntVariable> v;
    v->SetValue(c.held);
    IntReference bound(v.ref());
    int result = 0;
    // The operator runs inside the counted action, so the result and the absence of notifications
    // come from the same call.
    EXPECT_EQ(CountNotifications(*v, [&] { result = c.apply(bound); }), 0);
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(v->Value(), c.held);
}

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Covers the inputs for which plain C++ int arithmetic is undefined, so the operators have to
// define them. Overflow wraps at 32 bits: kMax * 2 is 2^32 - 2, which reads as -2, and kMin / -1
// is 2^31, which wraps back to kMin. Division by zero yields 0, and other quotients are cut toward
// zero, so -7 / 2 is -3.
INSTANTIATE_TEST_SUITE_P(
    Operators, SharedAssetsIntReferenceArithmeticTest,
    ::testing::Values(
        IntArithmeticCase{"Add", 7, [](const IntReference& r) { return r + 2; }, 9},
        IntArithmeticCase{"Subtract", 7, [](const IntReference& r) { return r - 9; }, -2},
        IntArithmeticCase{"Multiply", 7, [](const IntReference& r) { return r * 3; }, 21},
        IntArithmeticCase{"Divide", 7, [](const IntReference& r) { return r / 2; }, 3},
        IntArithmeticCase{"DivideNegative", -7, [](const IntReference& r) { return r / 2; }, -3},
        IntArithmeticCase{"DivideByZero", 7, [](const IntReference& r) { return r / 0; }, 0},
        IntArithmeticCase{"AddWraps", kMax, [](const IntReference& r) { return r + 1; }, kMin},
        IntArithmeticCase{"SubtractWraps", kMin, [](const IntReference& r) { return r - 1; }, kMax},
        IntArithmeticCase{"MultiplyWraps", kMax, [](const IntReference& r) { return r * 2; }, -2},
        IntArithmeticCase{"SmallestDividedByMinusOne", kMin,
                          [](const IntReference& r) { return r / -1; }, kMin}),
    [](const ::testing::TestParamInfo<IntArithmeticCase>& c) { return c.param.name; });

// Expected answers of the comparison operators for a held int and a float operand. Inequality has
// no field of its own, since the test derives it as the opposite of `equal`.
struct IntComparisonCase {
    const char* name;
    int held;
    float operand;
    bool equal, greater, less;
};
void PrintTo(const IntComparisonCase& c, std::ostream* os) {
    *os << c.name;
}

class SharedAssetsIntReferenceComparisonTest
    : public SharedAssetsReferencesTest,
      public ::testing::WithParamInterface<IntComparisonCase> {};

TEST_P(SharedAssetsIntReferenceComparisonTest, ComparesAsA32BitFloat) {
    const IntComparisonCase& c = GetParam();
    OwnedAsset<IntVariable> v;
    v->SetValue(c.held);
    // Runs the same checks on a constant and on a bound reference. The loop sees copies, and the
    // copy of the bound one still reads `v`.
    for (const IntReference& r : {IntReference(c.held), IntReference(v.ref())}) {
        EXPECT_EQ(r == c.operand, c.equal);
        EXPECT_EQ(r != c.operand, !c.equal);
        EXPECT_EQ(r > c.operand, c.greater);
        EXPECT_EQ(r < c.operand, c.less);
    }
}

// The held int is turned into a float; the operand is never cut to an int. Cutting 3.5 to 3 would
// make BelowFraction equal instead of less.
INSTANTIATE_TEST_SUITE_P(
    Operators, SharedAssetsIntReferenceComparisonTest,
    ::testing::Values(IntComparisonCase{"BelowFraction", 3, 3.5f, false, false, true},
                      IntComparisonCase{"AboveFraction", 3, 2.5f, false, true, false},
                      IntComparisonCase{"EqualWhole", 3, 3.0f, true, false, false},
                      // 2^24 + 1 rounds to the float 2^24.
                      IntComparisonCase{"RoundsToNearestFloat", 16777217, 16777216.0f, true, false,
                                        false}),
    [](const ::testing::TestParamInfo<IntComparisonCase>& c) { return c.param.name; });

TEST_F(SharedAssetsReferencesTest, ConstantIncrementWrapsWithoutNotifying) {
    IntReference r(kMax);
    // The prefix form returns the reference object itself, not a copy, as the address check
    // confirms.
    IntReference& result = ++r;
    EXPECT_EQ(&result, &r);
    EXPECT_EQ(r.Value(), kMin);
    --r;
    EXPECT_EQ(r.Value(), kMax);
}

TEST_F(SharedAssetsReferencesTest, FloatReferenceOperators) {
    OwnedAsset<FloatVariable> v;
    v->SetValue(2.0f);
    for (FloatReference r : {FloatReference(2.0f), FloatReference(v.ref())}) {
        EXPECT_EQ(r + 1.0f, 3.0f);
        EXPECT_EQ(r - 1.0f, 1.0f);
        EXPECT_EQ(r * 2.0f, 4.0f);
        EXPECT_EQ(r / 4.0f, 0.5f);
        // Float division follows IEEE rules and gives infinity, where the int operator yields 0.
        EXPECT_TRUE(std::isinf(r / 0.0f));
        EXPECT_TRUE(r == 2.0f);
        EXPECT_TRUE(r != 2.5f);
        EXPECT_TRUE(r > 1.0f);
        EXPECT_TRUE(r < 3.0f);
    }
    // Every operator above ran on the bound reference too, and none of them wrote to the variable.
    EXPECT_EQ(v->Value(), 2.0f);
}

TEST_F(SharedAssetsReferencesTest, BoolReferenceOperatorsWorkOnTheFallback) {
    BoolReference missing;
    // The fallback is false. All the bool operators use it, equality included, so nothing throws
    // here, unlike == on the number references.
    missing.SetUseConstant(false);
    EXPECT_FALSE(missing);
    EXPECT_TRUE(!missing);
    EXPECT_FALSE(missing & true);
    EXPECT_TRUE(missing | true);
    EXPECT_TRUE(missing ^ true);
    EXPECT_TRUE(missing == false);
    EXPECT_TRUE(missing != true);

    OwnedAsset<Variables::BoolVariable> v;
    v->SetValue(true);
    BoolReference bound(v.ref());
    EXPECT_TRUE(bound);
    EXPECT_FALSE(bound ^ true);
}

TEST_F(SharedAssetsReferencesTest, FallbacksOfTheOtherReferences) {
    StringReference text;
    // The default constant is an empty string, while a missing variable reads as nullopt, so
    // callers can tell the two apart.
    EXPECT_EQ(text.Value(), std::optional<std::string>(""));
    text.SetUseConstant(false);
    EXPECT_FALSE(text.Value().has_value());

    QuaternionReference rotation;
    EXPECT_EQ(rotation.Value(), engine::Quaternion::identity());
    rotation.SetUseConstant(false);
    // The fallback is the identity rotation, the same as the default constant, so a missing
    // variable means no rotation.
    EXPECT_EQ(rotation.Value(), engine::Quaternion::identity());
    OwnedAsset<Variables::QuaternionVariable> q;
    rotation.Reference = q.ref();
    // A bound variable is read as it is, even its all-zero start.
    EXPECT_EQ(rotation.Value().w, 0.0f);

    TransformReference transform;
    EXPECT_TRUE(transform.Value().IsMissing());
    // An empty Ref of the variable type still picks the variable constructor, so this reads a
    // missing variable rather than a constant.
    SceneObjectReference object(engine::Ref<Variables::SceneObjectVariable>{});
    EXPECT_TRUE(object.Value().IsMissing());
    Vector2Reference v2(engine::Ref<Variables::Vector2Variable>{});
    EXPECT_EQ(v2.Value(), engine::Vector2::zero());
    Vector3Reference v3(engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(static_cast<engine::Vector3>(v3), engine::Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(SharedAssetsReferencesTest, WritesToAMissingVariableAreDropped) {
    OwnedAsset<Variables::StringVariable> s;
    StringReference text(s.ref());
    text.SetValue(std::string("hello"));
    EXPECT_EQ(s->Value(), std::optional<std::string>("hello"));
    s.Destroy();
    text.SetValue(std::string("lost"));
    // The write after the destruction is lost, and the read gives nullopt rather than the last
    // stored "hello".
    EXPECT_FALSE(text.Value().has_value());
}

TEST_F(SharedAssetsReferencesTest, EqualityByValueOfTheExactClass) {
    FloatReference one(1.0f);
    FloatReference otherOne(1.0f);
    EXPECT_TRUE(one.Equals(&otherOne));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    FloatReference a(nan);
    FloatReference b(nan);
    // NaN differs from itself, so two references holding it are unequal. The next check is true
    // only because an object counts as equal to itself before any values are compared.
    EXPECT_FALSE(a.Equals(&b));
    EXPECT_TRUE(a.Equals(&a));

    OwnedAsset<IntVariable> v;
    v->SetValue(3);
    IntReference bound(v.ref());
    IntReference three(3);
    // Equality looks at the current value, not at where it comes from, so a bound 3 equals a
    // constant 3.
    EXPECT_TRUE(bound.Equals(&three));
    // The hash of an int reference is its value, which lets equal references hash alike whether
    // bound or constant.
    EXPECT_EQ(bound.GetHashCode(), 3);
    FloatReference threeFloat(3.0f);
    // The exact class has to match: an int 3 and a float 3 are unequal here, although the ==
    // operator above compares an int reference with a float.
    EXPECT_FALSE(three.Equals(&threeFloat));
    EXPECT_FALSE(three.Equals(nullptr));

    BoolReference yes(true);
    BoolReference alsoYes(true);
    EXPECT_TRUE(yes.Equals(&alsoYes));
    EXPECT_EQ(yes.GetHashCode(), 1);
}

}  // namespace
}  // namespace Brenvale::SharedAssets::References
