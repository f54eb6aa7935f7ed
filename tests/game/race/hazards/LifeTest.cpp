// Life: full at every enable, Died once in its life, hit points that never wrap round.

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "game/race/hazards/Life.h"
#include "tests/game/race/hazards/HazardsFixture.h"

namespace race_testing {
namespace {

// Applies lists of damage to a Life and checks its hit points, its death flag and how often Died
// was called, then does the same across disabling and enabling. Runner builds a scene with one
// Life whose Died event writes to the recorder, so Deaths simply counts the notes. The two limits
// serve the cases in which a plain int subtraction would overflow.
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

// `damages` are dealt in order. `hp` is the raw value left at the end, which may be negative, and
// `deaths` is 0 or 1.
struct DamageCase {
    const char* name;
    int maxHP;
    std::vector<int> damages;
    int hp;
    int deaths;
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

class RaceLifeTest : public RaceHazardsTest, public ::testing::WithParamInterface<DamageCase> {
protected:
    Life& Runner(int maxHP) {
        Build(R"({"id": "runner", "name": "runner", "components": [{"type": "Life",
                   "fields": {"maxHP": )" +
              std::to_string(maxHP) + R"(, "Died": {"calls": [)" + NoteCall("died") + "]}}}]}");
        return ComponentOf<Life>("runner");
    }
    int Deaths() { return static_cast<int>(Notes().size()); }
};

TEST_P(RaceLifeTest, DamageEndsLifeOnceAtZeroOrBelow) {
    const DamageCase& c = GetParam();
    Life& life = Runner(c.maxHP);
    // No frame has been stepped, so the hit points must be full as soon as the scene is built.
    EXPECT_EQ(life.hp, c.maxHP);
    for (const int damage : c.damages) {
        life.Damage(damage);
    }
    EXPECT_EQ(life.hp, c.hp);
    EXPECT_EQ(Deaths(), c.deaths);
    EXPECT_EQ(life.isDead, c.deaths == 1);
    EXPECT_EQ(life.IsAlive(), c.hp > 0);
}

// Hit points are not cut off at zero: 1 - 1000 leaves -999, and a second blow leaves that
// unchanged. Healing may pass maxHP: 5 + 3 = 8, then 8 - 7 = 1 survives, where a cap at 5 would
// have ended at -2. A Life with maxHP 0 dies only once Damage is called, even with 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaceLifeTest,
    ::testing::Values(
        DamageCase{"OneBlowOnOnePoint", 1, {1000}, -999, 1},
        DamageCase{"SecondBlowChangesNothing", 1, {1000, 1000}, -999, 1},
        DamageCase{"BlowEndsAThousandPoints", 1000, {1000}, 0, 1},
        DamageCase{"BlowLeavesOnePoint", 1001, {1000}, 1, 0},
        DamageCase{"SmallHitsAddUp", 3, {1, 1}, 1, 0},
        DamageCase{"LastSmallHitEnds", 3, {1, 1, 1}, 0, 1},
        DamageCase{"NegativeDamageHeals", 5, {-3, 7}, 1, 0},
        DamageCase{"NothingLeftAndNoDamage", 0, {0}, 0, 1},
        // The sum stops at the limits of int: a blow never wraps round into a full life.
        DamageCase{"BlowAtTheBottomStaysDead", kMin + 10, {1000}, kMin, 1},
        DamageCase{"HealingAtTheTopStaysFull", kMax - 1, {-5}, kMax, 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(RaceLifeTest, ReEnabledDeadLifeIsFullAgainButNeverDiesTwice) {
    Life& life = Runner(2);
    life.Damage(1000);
    ASSERT_EQ(Deaths(), 1);
    life.SetEnabled(false);
    life.SetEnabled(true);
    // Enabling refills the hit points but keeps isDead, so IsAlive and isDead are both true here.
    // Damage goes by isDead, which is why the next blow does nothing.
    EXPECT_EQ(life.hp, 2);
    EXPECT_TRUE(life.IsAlive());
    EXPECT_TRUE(life.isDead);
    life.Damage(1000);
    EXPECT_EQ(life.hp, 2) << "a dead life takes no more damage";
    EXPECT_EQ(Deaths(), 1);
}

TEST_F(RaceLifeTest, EveryEnableFillsUpAgain) {
    Life& life = Runner(10);
    life.Damage(4);
    life.gameObject().SetActive(false);
    // Still 6 while inactive: the refill comes with enabling, not with disabling.
    EXPECT_EQ(life.hp, 6);
    life.gameObject().SetActive(true);
    EXPECT_EQ(life.hp, 10);
    EXPECT_EQ(Deaths(), 0);
}

}  // namespace
}  // namespace race_testing
