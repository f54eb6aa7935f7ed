// Layer-mask tests, range remapping and clearing children.

#include "game/common_tools/extensions/EngineExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/WorldTest.h"

namespace Brenvale::CommonTools::Extensions {
namespace {

// Tests bit checks on layer masks, linear remapping between ranges, and the destruction of a
// transform's children. The first two are pure functions, checked with tables that lean on edges
// such as the sign bit, empty ranges and rounding in the last bit. The child tests need a world: a
// probe on each child writes the child's name to a shared list as it is destroyed, which shows
// both what went and in what order. Some probes also destroy a sibling, to disturb the walk while
// it runs.
TEST(CommonToolsContains, LayerBitsIncludingTheSignBitAndWrapAround) {
    struct Case {
        const char* name;
        int mask;
        int layer;
        bool expected;
    };
    const int bits0and3 = (1 << 0) | (1 << 3);
    // Shifted as unsigned and then converted, because 1 shifted by 31 does not fit in a signed
    // int.
    const int signBit = static_cast<int>(1u << 31);
    // The layer number wraps at 32: 35 tests bit 3, 33 tests bit 1, and -1 tests bit 31.
    const Case cases[] = {
        {"bits 0 and 3 hold layer 0", bits0and3, 0, true},
        {"bits 0 and 3 hold layer 3", bits0and3, 3, true},
        {"bits 0 and 3 lack layer 1", bits0and3, 1, false},
        {"layer 35 tests bit 3", bits0and3, 35, true},
        {"layer 33 tests bit 1", bits0and3, 33, false},
        {"layer 32 tests bit 0", bits0and3, 32, true},
        {"empty mask holds no layer 0", 0, 0, false},
        {"empty mask holds no layer 31", 0, 31, false},
        {"sign bit alone holds layer 31", signBit, 31, true},
        {"sign bit alone lacks layer 0", signBit, 0, false},
        {"bits 0 and 3 lack layer 31", bits0and3, 31, false},
        {"every layer in the full mask: 0", -1, 0, true},
        {"every layer in the full mask: 31", -1, 31, true},
        {"everything but layer 31", 0x7fffffff, 31, false},
        {"everything but layer 31 holds 30", 0x7fffffff, 30, true},
        {"layer -1 tests bit 31", signBit, -1, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EngineExtensions::Contains(engine::LayerMask(c.mask), c.layer), c.expected)
            << c.name;
    }
}

TEST(CommonToolsRemap, CarriesValuesBetweenRangesWithoutClamping) {
    struct Case {
        const char* name;
        float value, from1, to1, from2, to2;
        float expected;
    };
    // Each result is (value - from1) / (to1 - from1) * (to2 - from2) + from2. For the offset
    // ranges that is (3 - 2) / (4 - 2) = 0.5, times 10, plus 10, giving 15. For the reversed
    // source it is (2.5 - 10) / (0 - 10) = 0.75.
    const Case cases[] = {
        {"middle", 5.0f, 0.0f, 10.0f, 0.0f, 1.0f, 0.5f},
        {"past the end is not clamped", 15.0f, 0.0f, 10.0f, 0.0f, 1.0f, 1.5f},
        {"before the start is not clamped", -5.0f, 0.0f, 10.0f, 0.0f, 1.0f, -0.5f},
        {"reversed target range", 2.5f, 0.0f, 10.0f, 1.0f, 0.0f, 0.75f},
        {"reversed source range", 2.5f, 10.0f, 0.0f, 0.0f, 1.0f, 0.75f},
        {"both reversed", 2.5f, 10.0f, 0.0f, 1.0f, 0.0f, 0.25f},
        {"offset ranges", 3.0f, 2.0f, 4.0f, 10.0f, 20.0f, 15.0f},
        {"source start maps to target start", 2.0f, 2.0f, 4.0f, -1.0f, 1.0f, -1.0f},
        {"empty target range gives its one value", 7.0f, 0.0f, 10.0f, 3.0f, 3.0f, 3.0f},
        // Divide, then multiply, then add, in single precision: multiplying first or fusing
        // the last two steps gives a different last bit.
        {"evaluation order", 0.1f, 0.0f, 0.3f, -1.3f, 3.0f, 0.133333325f},
        {"evaluation order, offset source", 0.1f, 0.3f, 0.7f, 0.1f, 0.9f, -0.300000042f},
    };
    for (const Case& c : cases) {
        // Compared exactly on purpose: a float comparison with tolerance would accept the last-bit
        // differences that the evaluation order rows are there to catch.
        EXPECT_EQ(EngineExtensions::Remap(c.value, c.from1, c.to1, c.from2, c.to2), c.expected)
            << c.name;
    }
}

TEST(CommonToolsRemap, EmptySourceRangeGivesInfinityOrNaN) {
    struct Case {
        const char* name;
        float value, from1, to1, from2, to2;
        bool nan;
        // Read only for infinite results; for a NaN the value here has no effect.
        float sign;
    };
    // The source width is 0, so the first step divides by zero: 5 gives 3 / 0, positive infinity,
    // and a reversed target flips its sign. On the point itself it is 0 / 0, a NaN, and an empty
    // target multiplies infinity by 0, also a NaN.
    const Case cases[] = {
        {"above the point", 5.0f, 2.0f, 2.0f, 0.0f, 1.0f, false, 1.0f},
        {"below the point", -5.0f, 2.0f, 2.0f, 0.0f, 1.0f, false, -1.0f},
        {"above the point onto a reversed range", 5.0f, 2.0f, 2.0f, 1.0f, 0.0f, false, -1.0f},
        {"on the point", 2.0f, 2.0f, 2.0f, 0.0f, 1.0f, true, 0.0f},
        {"onto an empty target range too", 5.0f, 2.0f, 2.0f, 3.0f, 3.0f, true, 0.0f},
    };
    for (const Case& c : cases) {
        const float result = EngineExtensions::Remap(c.value, c.from1, c.to1, c.from2, c.to2);
        if (c.nan) {
            EXPECT_TRUE(std::isnan(result)) << c.name << ": " << result;
        } else {
            EXPECT_TRUE(std::isinf(result)) << c.name << ": " << result;
            EXPECT_EQ(std::signbit(result), c.sign < 0.0f) << c.name;
        }
    }
}

// Records when each child's destroy steps run, to see the order of the walk.
class DestroyProbe : public engine::Component {
    ENGINE_COMPONENT(DestroyProbe)

public:
    // Must be set before the object is destroyed, since the destroy step uses it without a null
    // check.
    std::vector<std::string>* destroyed = nullptr;
    // Optional second object to destroy along with this one; null means none.
    engine::GameObject* alsoDestroy = nullptr;

protected:
    void OnDestroy() override {
        // Written down before the chained destruction, so a child is listed ahead of the sibling
        // it takes with it.
        destroyed->push_back(gameObject().name());
        if (alsoDestroy != nullptr) {
            // Immediate, so the sibling is gone while the walk over the children is still under
            // way.
            engine::Object::DestroyImmediate(alsoDestroy);
        }
    }
};

class CommonToolsClearChildrenTest : public engine::testing::WorldTest {
protected:
    engine::GameObject& parent = Make("parent");
    std::vector<std::string> destroyed;
    // Plain pointers that are not reset when a child is destroyed, so they may be used only while
    // the children are alive.
    std::vector<engine::GameObject*> children;

    void MakeChildren(int count) {
        for (int i = 0; i < count; ++i) {
            engine::GameObject& child = Make("c" + std::to_string(i), &parent.transform());
            child.AddComponent<DestroyProbe>().destroyed = &destroyed;
            children.push_back(&child);
        }
    }
    // Reads the names from the live hierarchy and not from the stored pointers, so it can be
    // called after children were destroyed.
    std::vector<std::string> ChildNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < parent.transform().childCount(); ++i) {
            names.push_back(parent.transform().GetChild(i).gameObject().name());
        }
        return names;
    }
};

TEST_F(CommonToolsClearChildrenTest, DestroysEveryChildAtOnceLastFirst) {
    MakeChildren(5);
    // Taken before the clear, because such a handle turns false once its object is gone, which a
    // plain pointer cannot show.
    std::vector<engine::Ref<engine::GameObject>> handles(children.begin(), children.end());

    EngineExtensions::ClearChildren(parent.transform());

    EXPECT_EQ(parent.transform().childCount(), 0);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"c4", "c3", "c2", "c1", "c0"}));
    for (const auto& handle : handles) {
        EXPECT_FALSE(handle) << "destroyed within the call, not at the end of the frame";
    }
    // A child made straight after the clear must land at index 0, so no slots of the old ones may
    // linger.
    engine::GameObject& rebuilt = Make("rebuilt", &parent.transform());
    ASSERT_EQ(parent.transform().childCount(), 1);
    EXPECT_EQ(&parent.transform().GetChild(0).gameObject(), &rebuilt);
}

TEST_F(CommonToolsClearChildrenTest, NoChildrenIsNothingToDo) {
    EngineExtensions::ClearChildren(parent.transform());
    EXPECT_EQ(parent.transform().childCount(), 0);
    EXPECT_TRUE(destroyed.empty());
}

TEST_F(CommonToolsClearChildrenTest, ClearsGrandchildrenWithTheirParents) {
    MakeChildren(2);
    // Carries no probe, so its destruction is seen through the handle and not through the list of
    // names.
    engine::GameObject& grandchild = Make("g", &children[0]->transform());
    const engine::Ref<engine::GameObject> handle(grandchild);
    EngineExtensions::ClearChildren(parent.transform());
    EXPECT_FALSE(handle);
    EXPECT_EQ(parent.transform().childCount(), 0);
}

TEST_F(CommonToolsClearChildrenTest, ADestroyStepThatRemovesASiblingDoesNotOverrun) {
    MakeChildren(4);
    // c3 takes c2 with it, then c1 takes c0: indices 2 and 0 are gone when the walk reaches them.
    children[3]->GetComponent<DestroyProbe>()->alsoDestroy = children[2];
    // Starting from four children, destroying c3 leaves two, so index 2 no longer exists when its
    // turn comes. The walk has to check each index against the current count.
    children[1]->GetComponent<DestroyProbe>()->alsoDestroy = children[0];

    EngineExtensions::ClearChildren(parent.transform());

    EXPECT_EQ(parent.transform().childCount(), 0);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"c3", "c2", "c1", "c0"}));
}

TEST_F(CommonToolsClearChildrenTest, ClearFromIndexKeepsTheEarlierChildrenInOrder) {
    struct Case {
        const char* name;
        int index;
        std::vector<std::string> kept;
        std::vector<std::string> destroyedOrder;
    };
    // Children go from the last down to the given index. With five children, index 2 destroys c4,
    // c3 and c2; an index of 5 or more destroys none, and a negative one acts like 0.
    const Case cases[] = {
        {"index 2 keeps the first two", 2, {"c0", "c1"}, {"c4", "c3", "c2"}},
        {"index 0 clears all", 0, {}, {"c4", "c3", "c2", "c1", "c0"}},
        {"index 4 removes the last", 4, {"c0", "c1", "c2", "c3"}, {"c4"}},
        {"index at the count keeps all", 5, {"c0", "c1", "c2", "c3", "c4"}, {}},
        {"index past the count keeps all", 7, {"c0", "c1", "c2", "c3", "c4"}, {}},
        {"negative index clears all", -3, {}, {"c4", "c3", "c2", "c1", "c0"}},
    };
    for (const Case& c : cases) {
        // Removes what the previous case kept, for example c0 and c1 after the first, so each case
        // starts with exactly five children.
        EngineExtensions::ClearChildren(parent.transform());
        children.clear();
        MakeChildren(5);
        // Emptied only now, because the clearing at the top of the loop also writes names to this
        // list.
        destroyed.clear();

        EngineExtensions::ClearChildrenFrom(parent.transform(), c.index);

        EXPECT_EQ(ChildNames(), c.kept) << c.name;
        EXPECT_EQ(destroyed, c.destroyedOrder) << c.name;
    }
}

}  // namespace
}  // namespace Brenvale::CommonTools::Extensions
