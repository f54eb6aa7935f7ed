// Runtime sets: membership, callbacks, untyped conversions, snapshots, copies and set references.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/shared_assets/references/TransformRuntimeSetReference.h"
#include "game/shared_assets/references/Vector2RuntimeSetReference.h"
#include "game/shared_assets/runtime_sets/SceneObjectRuntimeSet.h"
#include "game/shared_assets/runtime_sets/StringRuntimeSet.h"
#include "game/shared_assets/runtime_sets/TransformRuntimeSet.h"
#include "game/shared_assets/runtime_sets/Vector2RuntimeSet.h"
#include "game/shared_assets/runtime_sets/Vector3RuntimeSet.h"
#include "tests/game/shared_assets/TestAccess.h"
#include "tests/support/WorldTest.h"

namespace Brenvale::SharedAssets::RuntimeSets {
namespace {

using testing::OwnedAsset;
using TransformRef = engine::Ref<engine::Transform>;

// Checks how runtime sets store, refuse, convert and copy their elements, and which callbacks each
// operation sets off. Record appends every callback to the shared events list, so a test calls it
// after its own setup and then compares the list with the exact sequence it expects. The
// conversion cases run one body over a table whose rows pick a set, a value and the expected
// outcome by index. The later tests look at which list object a set holds, since copies replace
// it, clearing keeps it, and set references hand it out live.
class SharedAssetsRuntimeSetTest : public engine::testing::WorldTest {
protected:
    // Records the set's callbacks in the order they come.
    void Record(BaseRuntimeSet& set) {
        // The text is built from Count() at the moment of the call, so "size 1" after the first
        // Add also proves that the list had already changed when SizeChanged ran. The listener
        // keeps a reference to the set, which must therefore outlive its use.
        set.SizeChanged.AddListener(
            [this, &set] { events.push_back("size " + std::to_string(set.Count())); });
        set.ElementAdded.AddListener([this](UntypedValue) { events.push_back("added"); });
        set.ElementRemoved.AddListener([this](UntypedValue) { events.push_back("removed"); });
    }

    // Entries do not name their set, so a test should record only one set at a time.
    std::vector<std::string> events;
};

TEST_F(SharedAssetsRuntimeSetTest, RefusedDuplicateInvokesNothing) {
    OwnedAsset<TransformRuntimeSet> set;
    Record(*set);
    const TransformRef t(Make("a").transform());
    set->Add(t);
    // The entry is already present and AllowDuplicate keeps its default, so this Add changes
    // nothing and the events stay those of the first one.
    set->Add(t);
    EXPECT_EQ(set->Count(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"size 1", "added"}));
}

TEST_F(SharedAssetsRuntimeSetTest, AllowedDuplicatesAreRemovedFirstOneFirst) {
    OwnedAsset<TransformRuntimeSet> set;
    // This has to come before the Adds, or the second t would be refused.
    set->AllowDuplicate = true;
    const TransformRef t(Make("a").transform());
    const TransformRef u(Make("b").transform());
    set->Add(t);
    set->Add(u);
    set->Add(t);
    Record(*set);
    // The list goes from t, u, t to u, t. Taking out the last match instead would leave t, u, so
    // the order of the remaining entries tells the two apart.
    set->Remove(t);
    EXPECT_EQ(*set->Items, (std::vector<TransformRef>{u, t}));
    EXPECT_EQ(events, (std::vector<std::string>{"size 2", "removed"}));
}

TEST_F(SharedAssetsRuntimeSetTest, RemovingANonMemberAndClearingInvokeNothing) {
    OwnedAsset<StringRuntimeSet> set;
    set->Add(std::optional<std::string>("a"));
    set->Add(std::optional<std::string>("b"));
    // An absent text is an entry of its own, which makes the count 3 and not 2.
    set->Add(std::optional<std::string>(std::nullopt));
    Record(*set);
    set->Remove(std::optional<std::string>("c"));
    EXPECT_EQ(set->Count(), 3);
    // This keeps the shared pointer, not a copy of the entries, so the later comparison with Items
    // asks whether Clear kept the same list object. Whoever holds the list sees it become empty.
    const auto list = set->Items;
    set->Clear();
    EXPECT_EQ(set->Count(), 0);
    EXPECT_EQ(list, set->Items);
    EXPECT_TRUE(events.empty());
}

TEST_F(SharedAssetsRuntimeSetTest, VectorEqualityIsExactPerComponent) {
    OwnedAsset<Vector2RuntimeSet> set;
    set->Add(engine::Vector2(0.0f, 0.0f));
    // Negative zero compares equal to zero, so this counts as a duplicate and is refused.
    set->Add(engine::Vector2(0.0f, -0.0f));
    EXPECT_EQ(set->Count(), 1);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    set->Add(engine::Vector2(nan, 1.0f));
    // NaN equals nothing, not even itself, so neither NaN entry is a duplicate of the other: 1 + 2
    // = 3. For the same reason the Remove below finds no match and the count stays 3.
    set->Add(engine::Vector2(nan, 1.0f));
    EXPECT_EQ(set->Count(), 3);
    set->Remove(engine::Vector2(nan, 1.0f));
    EXPECT_EQ(set->Count(), 3);
}

TEST_F(SharedAssetsRuntimeSetTest, CallbacksSeeTheChangedListAndTheElement) {
    OwnedAsset<Vector3RuntimeSet> set;
    std::vector<int> counts;
    UntypedValue added;
    // Reading the count inside the callback shows that the element is in the list by then; a
    // callback that ran too early would record 0.
    set->SizeChanged.AddListener([&] { counts.push_back(set->Count()); });
    set->ElementAdded.AddListener([&](UntypedValue v) { added = v; });
    set->Add(engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(counts, (std::vector<int>{1}));
    // This is an ASSERT because std::get on the wrong alternative would throw instead of giving a
    // readable failure.
    ASSERT_TRUE(std::holds_alternative<engine::Vector3>(added));
    EXPECT_EQ(std::get<engine::Vector3>(added), engine::Vector3(1.0f, 2.0f, 3.0f));

    OwnedAsset<TransformRuntimeSet> transforms;
    UntypedValue removed;
    transforms->ElementRemoved.AddListener([&](UntypedValue v) { removed = v; });
    const TransformRef t(Make("a").transform());
    transforms->Add(t);
    transforms->Remove(t);
    // Scene objects and components travel in an untyped value as a reference to the base Object,
    // not to Transform, so identity is checked by comparing the pointers.
    ASSERT_TRUE(std::holds_alternative<engine::Ref<engine::Object>>(removed));
    EXPECT_EQ(std::get<engine::Ref<engine::Object>>(removed).get(), t.get());
}

// Stored means that both Add and Remove accept the value. InvalidCast is for a present value of
// the wrong type, NullReference for an absent value offered to a set whose elements cannot be
// absent.
enum class Outcome { Stored, InvalidCast, NullReference };

struct ConversionCase {
    // This also becomes the suffix of the test name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
    int set;    // index into the sets of the test
    int value;  // index into the values of the test
    Outcome outcome;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const ConversionCase& c, std::ostream* os) {
    *os << c.name;
}

// Adding the parameter interface here, and not to the base fixture, lets the plain TEST_F cases go
// on using the base without a parameter.
class SharedAssetsRuntimeSetConversionTest : public SharedAssetsRuntimeSetTest,
                                             public ::testing::WithParamInterface<ConversionCase> {
};

// The untyped Add, then Remove, of one value on one kind of set.
TEST_P(SharedAssetsRuntimeSetConversionTest, AddAndRemoveUntyped) {
    const ConversionCase& c = GetParam();
    OwnedAsset<SceneObjectRuntimeSet> objects;
    OwnedAsset<TransformRuntimeSet> transforms;
    OwnedAsset<StringRuntimeSet> strings;
    OwnedAsset<Vector2RuntimeSet> vectors2;
    OwnedAsset<Vector3RuntimeSet> vectors3;
    // The order must match the Set enumerators below, because the table stores plain indices and
    // the compiler would not notice a mismatch.
    BaseRuntimeSet* sets[] = {objects.get(), transforms.get(), strings.get(), vectors2.get(),
                              vectors3.get()};
    engine::GameObject& object = Make("thing");
    // The order must match the Value enumerators. For example, the row with kVectors2 and kVector3
    // picks sets[3] and values[5], a three-component vector offered to a two-component set, and
    // expects InvalidCast.
    const UntypedValue values[] = {
        UntypedValue(),
        UntypedValue(engine::Ref<engine::Object>(object.transform())),
        UntypedValue(engine::Ref<engine::Object>(object)),
        UntypedValue(std::string("text")),
        UntypedValue(engine::Vector2(1.0f, 2.0f)),
        UntypedValue(engine::Vector3(1.0f, 2.0f, 3.0f)),
        // A destroyed object travels as a missing handle: it counts as absent.
        UntypedValue(engine::Ref<engine::Object>()),
    };
    BaseRuntimeSet& set = *sets[c.set];
    Record(set);
    const UntypedValue& value = values[c.value];
    switch (c.outcome) {
        case Outcome::Stored:
            set.Add(value);
            EXPECT_EQ(set.Count(), 1);
            set.Remove(value);
            EXPECT_EQ(set.Count(), 0);
            // Each of the two calls gives a size event and an element event: size 1, added, size
            // 0, removed. An absent value that is stored counts like any other.
            EXPECT_EQ(events.size(), 4u);
            break;
        case Outcome::InvalidCast:
            EXPECT_THROW(set.Add(value), engine::InvalidCastError);
            // Remove converts its argument as strictly as Add does: a value of the wrong type
            // throws and is not treated as a mere non-member.
            EXPECT_THROW(set.Remove(value), engine::InvalidCastError);
            EXPECT_EQ(set.Count(), 0);
            EXPECT_TRUE(events.empty());
            break;
        case Outcome::NullReference:
            // Vectors are plain values with no absent state, so a missing value cannot be stored
            // as one, whereas the object, transform and string sets keep it as an entry.
            EXPECT_THROW(set.Add(value), engine::NullReferenceError);
            EXPECT_THROW(set.Remove(value), engine::NullReferenceError);
            EXPECT_EQ(set.Count(), 0);
            EXPECT_TRUE(events.empty());
            break;
    }
}

// The enumerators serve as array indices in the test body; a new one needs its array element at
// the same position.
enum Set { kObjects, kTransforms, kStrings, kVectors2, kVectors3 };
enum Value { kAbsent, kTransform, kObject, kText, kVector2, kVector3, kDestroyed };

// A scene object and its transform are not exchanged for each other: each set refuses the other's
// type. A destroyed handle follows the same path as an absent value, stored by the transform set
// and refused by the Vector2 set.
INSTANTIATE_TEST_SUITE_P(
    Conversions, SharedAssetsRuntimeSetConversionTest,
    ::testing::Values(
        ConversionCase{"ObjectsTakeAbsent", kObjects, kAbsent, Outcome::Stored},
        ConversionCase{"ObjectsTakeObject", kObjects, kObject, Outcome::Stored},
        ConversionCase{"ObjectsRefuseTransform", kObjects, kTransform, Outcome::InvalidCast},
        ConversionCase{"ObjectsRefuseText", kObjects, kText, Outcome::InvalidCast},
        ConversionCase{"ObjectsRefuseVector", kObjects, kVector3, Outcome::InvalidCast},
        ConversionCase{"TransformsTakeAbsent", kTransforms, kAbsent, Outcome::Stored},
        ConversionCase{"TransformsTakeDestroyed", kTransforms, kDestroyed, Outcome::Stored},
        ConversionCase{"TransformsTakeTransform", kTransforms, kTransform, Outcome::Stored},
        ConversionCase{"TransformsRefuseObject", kTransforms, kObject, Outcome::InvalidCast},
        ConversionCase{"TransformsRefuseVector", kTransforms, kVector2, Outcome::InvalidCast},
        ConversionCase{"StringsTakeAbsent", kStrings, kAbsent, Outcome::Stored},
        ConversionCase{"StringsTakeText", kStrings, kText, Outcome::Stored},
        ConversionCase{"StringsRefuseTransform", kStrings, kTransform, Outcome::InvalidCast},
        ConversionCase{"StringsRefuseVector", kStrings, kVector2, Outcome::InvalidCast},
        ConversionCase{"Vectors2RefuseAbsent", kVectors2, kAbsent, Outcome::NullReference},
        ConversionCase{"Vectors2RefuseDestroyed", kVectors2, kDestroyed, Outcome::NullReference},
        ConversionCase{"Vectors2TakeVector2", kVectors2, kVector2, Outcome::Stored},
        ConversionCase{"Vectors2RefuseVector3", kVectors2, kVector3, Outcome::InvalidCast},
        ConversionCase{"Vectors2RefuseTransform", kVectors2, kTransform, Outcome::InvalidCast},
        ConversionCase{"Vectors3RefuseAbsent", kVectors3, kAbsent, Outcome::NullReference},
        ConversionCase{"Vectors3TakeVector3", kVectors3, kVector3, Outcome::Stored},
        ConversionCase{"Vectors3RefuseText", kVectors3, kText, Outcome::InvalidCast}),
    [](const ::testing::TestParamInfo<ConversionCase>& c) { return c.param.name; });

// A class derived from the scene-object type.
class MarkedObject : public engine::GameObject {
public:
    using GameObject::GameObject;
};

TEST_F(SharedAssetsRuntimeSetTest, SubclassOfTheElementTypePasses) {
    MarkedObject marked("marked", world());
    OwnedAsset<SceneObjectRuntimeSet> set;
    // The value carries only a base Object reference, so the set has to look at the runtime type,
    // and it accepts a derived class as well as the exact one.
    set->Add(UntypedValue(engine::Ref<engine::Object>(marked)));
    ASSERT_EQ(set->Count(), 1);
    EXPECT_EQ((*set->Items)[0].get(), &marked);
}

TEST_F(SharedAssetsRuntimeSetTest, ItemsTypeIsTheElementType) {
    OwnedAsset<SceneObjectRuntimeSet> objects;
    OwnedAsset<TransformRuntimeSet> transforms;
    OwnedAsset<StringRuntimeSet> strings;
    OwnedAsset<Vector2RuntimeSet> vectors2;
    OwnedAsset<Vector3RuntimeSet> vectors3;
    // The reported type is the bare one, GameObject and not a Ref to it. Likewise strings report
    // std::string although their entries are optional.
    EXPECT_EQ(objects->GetItemsType(), std::type_index(typeid(engine::GameObject)));
    EXPECT_EQ(transforms->GetItemsType(), std::type_index(typeid(engine::Transform)));
    EXPECT_EQ(strings->GetItemsType(), std::type_index(typeid(std::string)));
    EXPECT_EQ(vectors2->GetItemsType(), std::type_index(typeid(engine::Vector2)));
    EXPECT_EQ(vectors3->GetItemsType(), std::type_index(typeid(engine::Vector3)));
}

TEST_F(SharedAssetsRuntimeSetTest, GetItemsIsASnapshot) {
    OwnedAsset<Vector2RuntimeSet> set;
    set->Add(engine::Vector2(1.0f, 0.0f));
    std::vector<UntypedValue> items = set->GetItems();
    set->Add(engine::Vector2(2.0f, 0.0f));
    // Clearing the returned vector must not reach the set, and the Add above must not depend on
    // it, so the set ends with both vectors.
    items.clear();
    EXPECT_EQ(set->Count(), 2);
    EXPECT_EQ(set->GetItems().size(), 2u);
}

TEST_F(SharedAssetsRuntimeSetTest, CopyPutsANewListInPlaceWithDuplicatesAndNoCallbacks) {
    OwnedAsset<TransformRuntimeSet> source;
    source->AllowDuplicate = true;
    const TransformRef a(Make("a").transform());
    const TransformRef b(Make("b").transform());
    source->Add(a);
    source->Add(b);
    source->Add(a);

    // AllowDuplicate stays at its default here, yet the copy below brings in a, b, a: Copy takes
    // the entries as they are and skips the duplicate check of Add.
    OwnedAsset<TransformRuntimeSet> target;
    const TransformRef old(Make("old").transform());
    target->Add(old);
    References::TransformRuntimeSetReference reference(target.ref());
    // This holds the list from before the copy. It still contains the old entry afterwards because
    // Copy swaps in another list and leaves the former one alone, while the reference looks up the
    // current list at each call.
    const auto before = reference.Value();
    Record(*target);
    target->Copy(source.ref());
    EXPECT_EQ(*target->Items, (std::vector<TransformRef>{a, b, a}));
    EXPECT_EQ(*before, (std::vector<TransformRef>{old}));
    EXPECT_EQ(*reference.Value(), (std::vector<TransformRef>{a, b, a}));
    EXPECT_TRUE(events.empty());
    // Changes through the live list bypass the callbacks.
    reference.Value()->clear();
    EXPECT_EQ(target->Count(), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(SharedAssetsRuntimeSetTest, CopyIntoItselfKeepsTheEntriesInANewList) {
    OwnedAsset<StringRuntimeSet> set;
    set->Add(std::optional<std::string>("a"));
    const auto before = set->Items;
    set->Copy(set.ref());
    // The pointers differ while the contents match, so the entries are read before the old list is
    // let go. Emptying the set first would lose them.
    EXPECT_NE(before, set->Items);
    EXPECT_EQ(*set->Items, *before);
}

TEST_F(SharedAssetsRuntimeSetTest, FailedCopyLeavesTheSetUnchanged) {
    OwnedAsset<StringRuntimeSet> texts;
    texts->Add(std::optional<std::string>("a"));
    OwnedAsset<Vector2RuntimeSet> vectors;
    vectors->Add(engine::Vector2(1.0f, 1.0f));
    EXPECT_THROW(vectors->Copy(texts.ref()), engine::InvalidCastError);
    EXPECT_THROW(vectors->Copy({}), engine::NullReferenceError);
    OwnedAsset<StringRuntimeSet> absent;
    absent->Add(std::optional<std::string>(std::nullopt));
    // The source type differs here too, but its only entry is absent, so the error is the null
    // one. The check depends on the entries, not on the type of the source set.
    EXPECT_THROW(vectors->Copy(absent.ref()), engine::NullReferenceError);
    // None of the three failures touched the list: a new list only takes its place once every
    // entry has been converted.
    EXPECT_EQ(*vectors->Items, (std::vector<engine::Vector2>{engine::Vector2(1.0f, 1.0f)}));
    // A source of another type without entries copies nothing and fails nothing.
    OwnedAsset<StringRuntimeSet> empty;
    vectors->Copy(empty.ref());
    EXPECT_EQ(vectors->Count(), 0);
}

TEST_F(SharedAssetsRuntimeSetTest, SetReferenceValues) {
    References::Vector2RuntimeSetReference reference;
    EXPECT_TRUE(reference.UsesConstant());
    EXPECT_EQ(reference.Value(), nullptr);
    auto constant = std::make_shared<std::vector<engine::Vector2>>(
        std::vector<engine::Vector2>{engine::Vector2(1.0f, 2.0f)});
    reference.Constant = constant;
    EXPECT_EQ(reference.Value(), constant);
    // From here the reference reads its set and no longer the constant. No set is assigned yet, so
    // the value is null although the constant is still there.
    reference.SetUseConstant(false);
    EXPECT_EQ(reference.Value(), nullptr);
    OwnedAsset<Vector2RuntimeSet> set;
    reference.Reference = set.ref();
    // The implicit conversion gives the same shared list as Value(), not a copy.
    const std::shared_ptr<std::vector<engine::Vector2>> live = reference;
    EXPECT_EQ(live, set->Items);
    set.Destroy();
    // A destroyed set yields null, as an unassigned one does, even though the live pointer above
    // still keeps the list itself in memory.
    EXPECT_EQ(reference.Value(), nullptr);
}

}  // namespace
}  // namespace Brenvale::SharedAssets::RuntimeSets
