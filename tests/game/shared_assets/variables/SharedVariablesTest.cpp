// Shared variables: write notification, operators, equality, defaults and missing variables.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Errors.h"
#include "game/shared_assets/variables/BoolVariable.h"
#include "game/shared_assets/variables/FloatVariable.h"
#include "game/shared_assets/variables/IntVariable.h"
#include "game/shared_assets/variables/QuaternionVariable.h"
#include "game/shared_assets/variables/RangeVariable.h"
#include "game/shared_assets/variables/SceneObjectVariable.h"
#include "game/shared_assets/variables/StringVariable.h"
#include "game/shared_assets/variables/TransformVariable.h"
#include "game/shared_assets/variables/Vector2Variable.h"
#include "game/shared_assets/variables/Vector3Variable.h"
#include "tests/game/shared_assets/TestAccess.h"
#include "tests/support/WorldTest.h"

namespace Brenvale::SharedAssets::Variables {
namespace {

using testing::OwnedAsset;

// The two ends of the int range feed the wrap-around cases below, where one step past an end must
// land on the other.
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Counts the notifications of one variable.
struct Notifications {
    int count = 0;
    // The listener captures this, so the object must stay where it is and outlive every later
    // write to the variable. A copy made after attaching would not be counted into.
    void Attach(AbstractVariable& variable) {
        variable.ValueChanged.AddListener([this] { ++count; });
    }
};

class SharedAssetsVariablesTest : public engine::testing::WorldTest {};

TEST_F(SharedAssetsVariablesTest, WritingTheHeldValueStillNotifiesOnce) {
    OwnedAsset<IntVariable> v;
    // Written before the counter is attached, so only the second, identical write is counted.
    // SetValue does not skip the notification when the value is unchanged.
    v->SetValue(5);
    Notifications heard;
    heard.Attach(*v);
    v->SetValue(5);
    EXPECT_EQ(heard.count, 1);
    EXPECT_EQ(v->Value(), 5);
}

TEST_F(SharedAssetsVariablesTest, ListenersReadTheNewValueAndNestedWritesCompleteFirst) {
    OwnedAsset<IntVariable> v;
    std::vector<int> seenByLast;
    v->ValueChanged.AddListener([&] {
        // The check ends the recursion: the nested notification calls this listener again with 10,
        // which no longer matches.
        if (v->Value() == 5) {
            v->SetValue(10);
        }
    });
    // Runs twice, once for the nested write and once for the outer one, and reads the variable
    // each time. It therefore sees 10 both times and never the 5.
    v->ValueChanged.AddListener([&] { seenByLast.push_back(v->Value()); });
    v->SetValue(5);
    // The nested write of 10 ran its whole notification before the outer one reached the
    // second listener.
    EXPECT_EQ(seenByLast, (std::vector<int>{10, 10}));
}

// One row of the operator table. The name also becomes the test's name, so it must be unique and
// made of letters, digits or underscores.
struct IntOperatorCase {
    const char* name;
    int start;
    // Returns a reference so that the test can compare addresses and tell the variable itself from
    // a temporary result.
    std::function<IntVariable&(IntVariable&)> apply;
    int expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failure would print the raw bytes of the case.
void PrintTo(const IntOperatorCase& c, std::ostream* os) {
    *os << c.name;
}

class SharedAssetsIntVariableOperatorTest : public SharedAssetsVariablesTest,
                                            public ::testing::WithParamInterface<IntOperatorCase> {
};

TEST_P(SharedAssetsIntVariableOperatorTest, WritesThroughValueOnceAndYieldsTheVariable) {
    const IntOperatorCase& c = GetParam();
    OwnedAsset<IntVariable> v;
    v->SetValue(c.start);
    Notifications heard;
    heard.Attach(*v);
    IntVariable& result = c.apply(*v);
    // Even the binary operators store their result in the left operand and return it, so v + 5
    // acts like an assignment.
    EXPECT_EQ(&result, v.get());
    EXPECT_EQ(v->Value(), c.expected);
    // One operator makes one write, and so one notification, including where the result wraps or
    // the divisor is zero.
    EXPECT_EQ(heard.count, 1);
}

// Signed overflow is undefined for plain int, so the wrapping rows pin down what the variable must
// produce itself. The largest int plus 2 gives the smallest plus 1, and 65536 * 65536 is 2^32,
// whose low 32 bits are 0. The smallest int divided by -1 has no int result and stays as it is.
// Division cuts toward zero, so -7 / 2 is -3 and not -4, and division by zero stores 0.
INSTANTIATE_TEST_SUITE_P(
    Operators, SharedAssetsIntVariableOperatorTest,
    ::testing::Values(
        IntOperatorCase{"Increment", 2, [](IntVariable& v) -> IntVariable& { return ++v; }, 3},
        IntOperatorCase{"Decrement", 2, [](IntVariable& v) -> IntVariable& { return --v; }, 1},
        IntOperatorCase{"PostIncrement", 2, [](IntVariable& v) -> IntVariable& { return v++; }, 3},
        IntOperatorCase{"Add", 2, [](IntVariable& v) -> IntVariable& { return v + 5; }, 7},
        IntOperatorCase{"Subtract", 2, [](IntVariable& v) -> IntVariable& { return v - 5; }, -3},
        IntOperatorCase{"Multiply", 3, [](IntVariable& v) -> IntVariable& { return v * 4; }, 12},
        IntOperatorCase{"Divide", 7, [](IntVariable& v) -> IntVariable& { return v / 2; }, 3},
        IntOperatorCase{"DivideNegativeTowardZero", -7,
                        [](IntVariable& v) -> IntVariable& { return v / 2; }, -3},
        IntOperatorCase{"DivideByZero", 7, [](IntVariable& v) -> IntVariable& { return v / 0; }, 0},
        IntOperatorCase{"IncrementWraps", kMax, [](IntVariable& v) -> IntVariable& { return ++v; },
                        kMin},
        IntOperatorCase{"DecrementWraps", kMin, [](IntVariable& v) -> IntVariable& { return --v; },
                        kMax},
        IntOperatorCase{"AddWraps", kMax, [](IntVariable& v) -> IntVariable& { return v + 2; },
                        kMin + 1},
        IntOperatorCase{"MultiplyWraps", 65536,
                        [](IntVariable& v) -> IntVariable& { return v * 65536; }, 0},
        IntOperatorCase{"SmallestDividedByMinusOne", kMin,
                        [](IntVariable& v) -> IntVariable& { return v / -1; }, kMin}),
    [](const ::testing::TestParamInfo<IntOperatorCase>& c) { return c.param.name; });

TEST_F(SharedAssetsVariablesTest, IntVariableChainedOperatorsNotifyEach) {
    OwnedAsset<IntVariable> v;
    v->SetValue(2);
    Notifications heard;
    heard.Attach(*v);
    // Takes 2 to 3, and the multiplication after it stores 12 although its result is discarded.
    // Each step notifies separately.
    ++*v;
    *v * 4;
    EXPECT_EQ(v->Value(), 12);
    EXPECT_EQ(heard.count, 2);
}

TEST_F(SharedAssetsVariablesTest, IntVariableComparisonsReadWithoutWriting) {
    OwnedAsset<IntVariable> v;
    v->SetValue(3);
    Notifications heard;
    heard.Attach(*v);
    EXPECT_TRUE(*v == 3);
    EXPECT_FALSE(*v != 3);
    EXPECT_TRUE(*v > 2);
    // The held 3 is compared with itself here and in the less-than check below, which shows that
    // both comparisons are strict.
    EXPECT_FALSE(*v > 3);
    EXPECT_TRUE(*v < 4);
    EXPECT_FALSE(*v < 3);
    // Uses the implicit conversion to int, which reads the value and notifies nobody.
    const int converted = *v;
    EXPECT_EQ(converted, 3);
    EXPECT_EQ(heard.count, 0);
}

// Unlike the int variable, the float one steps its stored value without an event: 2 goes to 3,
// then to 2 and 1, and the count stays 0. Code that relies on listeners has to write through
// SetValue.
TEST_F(SharedAssetsVariablesTest, FloatVariableIncrementChangesStoredValueSilently) {
    OwnedAsset<FloatVariable> v;
    v->SetValue(2.0f);
    Notifications heard;
    heard.Attach(*v);
    FloatVariable& result = ++*v;
    EXPECT_EQ(&result, v.get());
    EXPECT_EQ(v->Value(), 3.0f);
    --*v;
    --*v;
    EXPECT_EQ(v->Value(), 1.0f);
    EXPECT_EQ(heard.count, 0);
}

TEST_F(SharedAssetsVariablesTest, FloatVariableArithmeticLeavesTheVariable) {
    OwnedAsset<FloatVariable> v;
    v->SetValue(2.0f);
    Notifications heard;
    heard.Attach(*v);
    // Binary operators on a float variable return a plain number and leave the variable at 2,
    // whereas those of the int variable write to it.
    EXPECT_EQ(*v + 2.0f, 4.0f);
    EXPECT_EQ(*v - 0.5f, 1.5f);
    EXPECT_EQ(*v * 3.0f, 6.0f);
    EXPECT_EQ(*v / 4.0f, 0.5f);
    // Float division by zero follows floating-point rules and gives infinity, while the int
    // variable stores 0.
    EXPECT_TRUE(std::isinf(*v / 0.0f));
    EXPECT_TRUE(*v == 2.0f);
    EXPECT_TRUE(*v != 2.5f);
    EXPECT_TRUE(*v > 1.0f);
    EXPECT_TRUE(*v < 3.0f);
    EXPECT_EQ(v->Value(), 2.0f);
    EXPECT_EQ(heard.count, 0);
}

// Every operator here yields a plain bool and stores nothing, so the variable is still true at the
// end and no listener was called.
TEST_F(SharedAssetsVariablesTest, BoolVariableOperatorsReadWithoutWriting) {
    OwnedAsset<BoolVariable> v;
    v->SetValue(true);
    Notifications heard;
    heard.Attach(*v);
    EXPECT_FALSE(*v & false);
    EXPECT_TRUE(*v | false);
    EXPECT_FALSE(*v ^ true);
    EXPECT_TRUE(*v ^ false);
    EXPECT_TRUE(*v == true);
    EXPECT_FALSE(*v != true);
    EXPECT_TRUE(static_cast<bool>(*v));
    EXPECT_FALSE(!*v);
    EXPECT_TRUE(v->Value());
    EXPECT_EQ(heard.count, 0);
}

TEST_F(SharedAssetsVariablesTest, OperatorsOnAMissingVariableThrowNullReference) {
    engine::Ref<IntVariable> unassigned;
    EXPECT_THROW((void)(*unassigned == 3), engine::NullReferenceError);
    EXPECT_THROW((void)(*unassigned != 3), engine::NullReferenceError);
    EXPECT_THROW(++*unassigned, engine::NullReferenceError);

    OwnedAsset<BoolVariable> b;
    OwnedAsset<FloatVariable> f;
    // The references are taken while the assets still exist, so after Destroy they refer to
    // something that is gone. They must then fail exactly like the reference that was never
    // assigned.
    const engine::Ref<BoolVariable> boolRef = b.ref();
    const engine::Ref<FloatVariable> floatRef = f.ref();
    b.Destroy();
    f.Destroy();
    EXPECT_THROW((void)(*boolRef == true), engine::NullReferenceError);
    EXPECT_THROW((void)(*floatRef != 1.0f), engine::NullReferenceError);
}

TEST_F(SharedAssetsVariablesTest, BoolVariablesCompareByValueOthersByIdentity) {
    OwnedAsset<BoolVariable> a;
    OwnedAsset<BoolVariable> b;
    a->SetValue(true);
    b->SetValue(true);
    EXPECT_TRUE(a->Equals(b.get()));
    // The hash comes from the held value, 1 for true, which agrees with equality by value.
    EXPECT_EQ(a->GetHashCode(), 1);
    b->SetValue(false);
    EXPECT_FALSE(a->Equals(b.get()));
    EXPECT_FALSE(a->Equals(nullptr));

    OwnedAsset<IntVariable> x;
    OwnedAsset<IntVariable> y;
    x->SetValue(3);
    y->SetValue(3);
    // Both hold 3 and are still unequal, because int variables compare by identity.
    EXPECT_FALSE(x->Equals(y.get()));
    EXPECT_TRUE(x->Equals(x.get()));
    EXPECT_FALSE(x->Equals(nullptr));
    // The hash is the held number even though equality goes by identity, so two unequal variables
    // holding 3 may share it.
    EXPECT_EQ(x->GetHashCode(), 3);

    OwnedAsset<FloatVariable> f;
    OwnedAsset<RangeVariable> r;
    EXPECT_FALSE(f->Equals(r.get()));
    EXPECT_TRUE(r->Equals(r.get()));
    EXPECT_FALSE(f->Equals(a.get()));
}

TEST_F(SharedAssetsVariablesTest, ConstructionDefaults) {
    OwnedAsset<BoolVariable> b;
    OwnedAsset<FloatVariable> f;
    OwnedAsset<IntVariable> i;
    OwnedAsset<QuaternionVariable> q;
    OwnedAsset<StringVariable> s;
    OwnedAsset<TransformVariable> t;
    OwnedAsset<SceneObjectVariable> o;
    OwnedAsset<Vector2Variable> v2;
    OwnedAsset<Vector3Variable> v3;
    EXPECT_FALSE(b->Value());
    EXPECT_EQ(f->Value(), 0.0f);
    EXPECT_EQ(i->Value(), 0);
    const engine::Quaternion quaternion = q->Value();
    EXPECT_EQ(quaternion.x, 0.0f);
    EXPECT_EQ(quaternion.y, 0.0f);
    EXPECT_EQ(quaternion.z, 0.0f);
    // An unwritten quaternion is all zeros. It is not the identity rotation, whose w is 1, so it
    // must be written before it can serve as a rotation.
    EXPECT_EQ(quaternion.w, 0.0f);
    // Text starts as absent, which is different from an empty string.
    EXPECT_FALSE(s->Value().has_value());
    EXPECT_TRUE(t->Value().IsMissing());
    EXPECT_TRUE(o->Value().IsMissing());
    EXPECT_EQ(v2->Value(), engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(v3->Value(), engine::Vector3(0.0f, 0.0f, 0.0f));
}

TEST_F(SharedAssetsVariablesTest, RangeBoundsAreNeverEnforced) {
    OwnedAsset<RangeVariable> r;
    r->min = 0.0f;
    r->max = 1.0f;
    r->SetValue(5.0f);
    EXPECT_EQ(r->Value(), 5.0f);
    // The increment ignores the bounds just as SetValue does, taking 5 to 6 with a maximum of 1.
    // Code that needs a value inside the range has to clamp it itself.
    ++*r;
    EXPECT_EQ(r->Value(), 6.0f);
}

TEST_F(SharedAssetsVariablesTest, ValueTypeNamesTheHeldType) {
    OwnedAsset<FloatVariable> f;
    OwnedAsset<TransformVariable> t;
    OwnedAsset<SceneObjectVariable> o;
    OwnedAsset<StringVariable> s;
    EXPECT_EQ(f->ValueType(), std::type_index(typeid(float)));
    // Variables that hold handles report the type pointed to and not the Ref around it. In the
    // same way the string variable reports std::string and not an optional.
    EXPECT_EQ(t->ValueType(), std::type_index(typeid(engine::Transform)));
    EXPECT_EQ(o->ValueType(), std::type_index(typeid(engine::GameObject)));
    EXPECT_EQ(s->ValueType(), std::type_index(typeid(std::string)));
}

TEST_F(SharedAssetsVariablesTest, HandleVariablesHoldSceneObjects) {
    engine::GameObject& object = Make("runner");
    OwnedAsset<TransformVariable> t;
    t->SetValue(engine::Ref<engine::Transform>(object.transform()));
    const engine::Ref<engine::Transform> held = *t;
    EXPECT_EQ(held.get(), &object.transform());
    // Destroying the object makes the stored handle read as missing without any write to the
    // variable. The immediate form is used so that the next line can already check it.
    engine::Object::DestroyImmediate(&object);
    EXPECT_TRUE(t->Value().IsMissing());
}

}  // namespace
}  // namespace Brenvale::SharedAssets::Variables
