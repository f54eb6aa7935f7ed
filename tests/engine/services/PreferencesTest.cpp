/*
 * Exercises the preference store directly, without a world, mostly by writing through one store
 * object and reading through a second one on the same folder. The second object starts from the
 * file, so a match shows that the value survived the disk and not just memory. Inner scopes matter
 * here: leaving one destroys the store, which saves pending changes before the next store opens.
 * Other tests count saves through an instrumented file system, or inspect the captured log and the
 * JSON text itself.
 */
#include "engine/services/Preferences.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "tests/engine/services/PreferencesTestSupport.h"

namespace engine {
namespace {

using testing::InterruptingFileSystem;
using testing::LogCapture;
using testing::ScratchFolder;

// Floats are compared by bit pattern because == is wrong for a round trip: it calls NaN unequal to
// itself and -0.0f equal to 0.0f, although their bits are 0x80000000 and 0x00000000.
std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

class PreferencesStoreTest : public ::testing::Test {
protected:
    ScratchFolder folder_;
    // Captures the process log so that tests can require silence as well as count warnings.
    LogCapture log_;
};

TEST_F(PreferencesStoreTest, ValuesRoundTripThroughTheFile) {
    const int ints[] = {0, 1, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    // JSON has no literal for NaN or infinity, so the last three values need a representation of
    // their own in the file. The others check the sign of zero and the ends of the float range.
    const float floats[] = {0.1f,
                            -0.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    // The third string mixes two-, three- and four-byte UTF-8 sequences. The one with an embedded
    // nul needs its explicit length, 3 + 1 + 6 = 10, since construction from a plain literal would
    // stop after "nul".
    const std::string strings[] = {"",
                                   "Level_01",
                                   "\xC3\xBC\xE2\x9C\x93 \xF0\x9F\x9A\x97",
                                   "quote \" backslash \\ newline \n tab \t",
                                   std::string("nul\0inside", 10),
                                   "01/01/2000 00:00:00"};
    {
        Preferences prefs(folder_.path());
        for (std::size_t i = 0; i < std::size(ints); ++i) {
            prefs.SetInt("int" + std::to_string(i), ints[i]);
        }
        for (std::size_t i = 0; i < std::size(floats); ++i) {
            prefs.SetFloat("float" + std::to_string(i), floats[i]);
        }
        for (std::size_t i = 0; i < std::size(strings); ++i) {
            prefs.SetString("string" + std::to_string(i), strings[i]);
        }
        prefs.Flush();
    }
    Preferences reread(folder_.path());
    for (std::size_t i = 0; i < std::size(ints); ++i) {
        // The defaults passed in these three loops (42, 4.2f and "default") are not among the
        // stored values, so a key that was lost or changed type cannot pass by accident.
        EXPECT_EQ(reread.GetInt("int" + std::to_string(i), 42), ints[i]) << i;
    }
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        EXPECT_EQ(Bits(reread.GetFloat("float" + std::to_string(i), 4.2f)), Bits(floats[i])) << i;
    }
    for (std::size_t i = 0; i < std::size(strings); ++i) {
        EXPECT_EQ(reread.GetString("string" + std::to_string(i), "default"), strings[i]) << i;
    }
    EXPECT_TRUE(log_.All().empty()) << log_.Text();
}

TEST_F(PreferencesStoreTest, MissingKeysAndOtherTypesGiveTheDefault) {
    Preferences prefs(folder_.path());
    prefs.SetInt("count", 3);
    prefs.SetFloat("volume", 0.5f);
    prefs.SetString("name", "Ada");

    EXPECT_EQ(prefs.GetInt("absent"), 0);
    EXPECT_EQ(prefs.GetInt("absent", 7), 7);
    EXPECT_EQ(prefs.GetFloat("absent", 1.5f), 1.5f);
    EXPECT_EQ(prefs.GetString("absent", "01/01/2000"), "01/01/2000");
    EXPECT_EQ(prefs.GetString("absent"), "");

    // Reads do not convert between types: the int 3 is not returned as 3.0f or "3", and the caller
    // gets its default instead. HasKey ignores the type, so it still reports the key.
    EXPECT_EQ(prefs.GetFloat("count", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetString("count", "x"), "x");
    EXPECT_EQ(prefs.GetInt("volume", -1), -1);
    EXPECT_EQ(prefs.GetInt("name", -1), -1);
    EXPECT_TRUE(prefs.HasKey("count"));

    // Setting another type replaces the value.
    prefs.SetString("count", "three");
    EXPECT_EQ(prefs.GetInt("count", -1), -1);
    EXPECT_EQ(prefs.GetString("count"), "three");
}

TEST_F(PreferencesStoreTest, KeysAreExactAndCaseSensitive) {
    Preferences prefs(folder_.path());
    prefs.SetInt("current_level", 4);
    EXPECT_FALSE(prefs.HasKey("Current_Level"));
    EXPECT_FALSE(prefs.HasKey("current_level "));
    EXPECT_FALSE(prefs.HasKey(""));
    // The empty string is an ordinary key: absent until set, and separate from the others.
    prefs.SetInt("", 9);
    EXPECT_EQ(prefs.GetInt(""), 9);
    EXPECT_EQ(prefs.GetInt("current_level"), 4);
}

TEST_F(PreferencesStoreTest, DeletionsPersist) {
    {
        Preferences prefs(folder_.path());
        prefs.SetInt("a", 1);
        prefs.SetInt("b", 2);
        prefs.SetInt("c", 3);
        prefs.Flush();
        // The first Flush has already put "b" in the file, so the second one must take it out
        // again. Dropping it from memory alone would let it return on the next load.
        prefs.DeleteKey("b");
        prefs.DeleteKey("never-there");
        EXPECT_FALSE(prefs.HasKey("b"));
        EXPECT_EQ(prefs.GetInt("b", -1), -1);
        prefs.Flush();
    }
    {
        Preferences prefs(folder_.path());
        EXPECT_TRUE(prefs.HasKey("a"));
        EXPECT_FALSE(prefs.HasKey("b"));
        EXPECT_TRUE(prefs.HasKey("c"));
        prefs.DeleteAll();
        EXPECT_FALSE(prefs.HasKey("a"));
        prefs.Flush();
    }
    Preferences prefs(folder_.path());
    EXPECT_TRUE(prefs.Entries().empty());
}

TEST_F(PreferencesStoreTest, PendingChangesAreWrittenAtDestruction) {
    {
        Preferences prefs(folder_.path());
        prefs.SetInt("current_level", 5);
    }
    // The temporary store opens after the block has closed, so it sees what the destructor wrote
    // without an explicit Flush.
    EXPECT_EQ(Preferences(folder_.path()).GetInt("current_level"), 5);
}

TEST_F(PreferencesStoreTest, TwoStoresInOneFolderKeepTheirOwnFiles) {
    {
        // Both stores are alive together and save as the block ends, "second" before "first".
        // Neither save may disturb the file of the other.
        Preferences first(folder_.path(), "first.json");
        Preferences second(folder_.path(), "second.json");
        first.SetInt("k", 1);
        second.SetInt("k", 2);
    }
    EXPECT_EQ(Preferences(folder_.path(), "first.json").GetInt("k"), 1);
    EXPECT_EQ(Preferences(folder_.path(), "second.json").GetInt("k"), 2);
}

TEST_F(PreferencesStoreTest, TheSaveFolderIsCreatedWhenMissing) {
    const auto nested = folder_.path() / "a" / "b";
    {
        Preferences prefs(nested);
        // Opening a store on a missing folder is a normal first start and logs nothing. Both
        // missing levels, "a" and "b", exist once the pending value has been saved.
        EXPECT_TRUE(log_.All().empty()) << log_.Text();
        prefs.SetString("k", "v");
    }
    EXPECT_EQ(Preferences(nested).GetString("k"), "v");
}

// Writes happen at Flush, once per batch of changes, and only when something really changed.
TEST_F(PreferencesStoreTest, FlushWritesOnlyAfterAChange) {
    // Declared before the store so that it outlives it: the destructor of the store may still save
    // through this object.
    InterruptingFileSystem fs;
    Preferences prefs(folder_.path(), Preferences::kDefaultFileName, fs);
    prefs.Flush();
    EXPECT_EQ(fs.saves(), 0);

    prefs.SetInt("a", 1);
    prefs.SetFloat("b", 2.0f);
    prefs.SetString("c", "3");
    EXPECT_FALSE(std::filesystem::exists(prefs.FilePath()));
    EXPECT_TRUE(prefs.HasUnsavedChanges());
    prefs.Flush();
    EXPECT_EQ(fs.saves(), 1);
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    prefs.Flush();
    EXPECT_EQ(fs.saves(), 1);

    struct Step {
        const char* what;
        std::function<void()> change;
        bool writes;
    };
    // The steps build on each other, so their order matters. "new int" leaves a at 2, which makes
    // the later string "2" differ in type alone, and deleting a still leaves b and c for "delete
    // all" to remove. Floats count as changed by their bits: 0.0f after -0.0f writes although the
    // two compare equal, while a repeated NaN does not write although NaN differs from itself.
    const Step steps[] = {
        {"same int", [&] { prefs.SetInt("a", 1); }, false},
        {"same float", [&] { prefs.SetFloat("b", 2.0f); }, false},
        {"same string", [&] { prefs.SetString("c", "3"); }, false},
        {"absent key deleted", [&] { prefs.DeleteKey("zzz"); }, false},
        {"new int", [&] { prefs.SetInt("a", 2); }, true},
        {"float sign", [&] { prefs.SetFloat("b", -0.0f); }, true},
        {"zero after minus zero", [&] { prefs.SetFloat("b", 0.0f); }, true},
        {"NaN", [&] { prefs.SetFloat("b", std::nanf("")); }, true},
        {"NaN again", [&] { prefs.SetFloat("b", std::nanf("")); }, false},
        {"same value, other type", [&] { prefs.SetString("a", "2"); }, true},
        {"delete", [&] { prefs.DeleteKey("a"); }, true},
        {"delete all", [&] { prefs.DeleteAll(); }, true},
        {"delete all when empty", [&] { prefs.DeleteAll(); }, false},
    };
    for (const auto& step : steps) {
        // The save counter keeps running across steps, so each step is judged by its own
        // difference.
        const int before = fs.saves();
        step.change();
        prefs.Flush();
        EXPECT_EQ(fs.saves() - before, step.writes ? 1 : 0) << step.what;
    }
}

TEST_F(PreferencesStoreTest, TextThatIsNotUtf8IsRefused) {
    Preferences prefs(folder_.path());
    // 0xE9 opens a three-byte sequence that is missing here, and 0xFF cannot occur in UTF-8. A bad
    // value and a bad key are each refused with one warning, hence two.
    prefs.SetString("bad-text", "caf\xE9");
    prefs.SetInt("bad-key-\xFF", 1);
    EXPECT_EQ(log_.Count(LogLevel::Warning), 2u) << log_.Text();
    EXPECT_FALSE(prefs.HasKey("bad-text"));
    EXPECT_TRUE(prefs.Entries().empty());
    // A refused set leaves the store unmodified, so it causes no save either.
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    // The value itself is not echoed into the log.
    EXPECT_EQ(log_.Text().find("caf"), std::string::npos);
}

TEST_F(PreferencesStoreTest, Utf8Validation) {
    struct Case {
        std::string text;
        bool valid;
    };
    // The cases sit on the edges of the encoding. C0 AF and E0 80 AF both spell 0x2F, which fits
    // in one byte, and ED A0 80 would be U+D800. F4 8F BF BF is the last code point, and F4 90 80
    // 80 is one past it.
    const Case cases[] = {
        {"", true},
        {"ascii", true},
        {"\xC3\xA9", true},
        {"\xE2\x82\xAC", true},
        {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF
        {"\xC3", false},              // cut short
        {"\xC0\xAF", false},          // overlong
        {"\xE0\x80\xAF", false},      // overlong
        {"\xED\xA0\x80", false},      // surrogate
        {"\xF4\x90\x80\x80", false},  // beyond U+10FFFF
        {"\x80", false},              // lone continuation
        {"\xFF", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PreferencesFile::IsValidUtf8(c.text), c.valid)
            << ::testing::PrintToString(c.text);
    }
}

TEST_F(PreferencesStoreTest, TheFileIsVersionedJson) {
    {
        Preferences prefs(folder_.path());
        prefs.SetInt("current_level", 3);
        prefs.SetFloat("volume", 0.25f);
        prefs.SetString("random_level", "Level_07");
    }
    const auto json = nlohmann::json::parse(testing::ReadText(folder_ / "preferences.json"));
    EXPECT_EQ(json["version"], 1);
    // Every value is wrapped in an object keyed by its type, which lets a reader tell an int from
    // a float with the same number.
    EXPECT_EQ(json["values"]["current_level"]["int"], 3);
    // 0.25 is exact in binary, so the stored float equals the double literal. A value such as 0.1f
    // would not.
    EXPECT_EQ(json["values"]["volume"]["float"], 0.25);
    EXPECT_EQ(json["values"]["random_level"]["string"], "Level_07");
}

}  // namespace
}  // namespace engine
