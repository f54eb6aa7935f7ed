// Files that cannot be used: one warning naming the file and the problem, a fresh start, and the
// next save replaces the file.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>

#include "engine/services/Preferences.h"
#include "tests/engine/services/PreferencesTestSupport.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::ReadText;
using testing::ScratchFolder;
using testing::WriteText;

const std::string kGoodFile =
    R"({"version": 1, "values": {"current_level": {"int": 12}, "name": {"string": "Ada"}}})";

// The label becomes the test's name. contents is a std::string because the Binary case starts with
// a NUL byte, which would end a C string.
struct BadFile {
    const char* label;
    std::string contents;
    const char* problem;  // expected within the warning
};

void PrintTo(const BadFile& value, std::ostream* out) {
    *out << value.label;
}

class PreferencesFileLoadTest : public ::testing::TestWithParam<BadFile> {
protected:
    ScratchFolder folder_;
    LogCapture log_;
};

// Preferences reads the file in its constructor, so the file has to be written first. The broken
// file is kept until a value really changes; then the save replaces it as a whole and the next
// load is silent.
TEST_P(PreferencesFileLoadTest, WarnsOnceStartsFreshAndTheNextSaveReplacesTheFile) {
    const BadFile& bad = GetParam();
    const auto file = folder_ / "preferences.json";
    WriteText(file, bad.contents);
    {
        Preferences prefs(folder_.path());
        const auto warnings = log_.Of(LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u) << log_.Text();
        EXPECT_NE(warnings[0].message.find(file.string()), std::string::npos)
            << warnings[0].message;
        EXPECT_NE(warnings[0].message.find(bad.problem), std::string::npos) << warnings[0].message;
        EXPECT_TRUE(prefs.Entries().empty());
        EXPECT_EQ(prefs.GetInt("current_level", -1), -1);
        // Nothing changed yet: the broken file stays as it was until the next save.
        prefs.Flush();
        EXPECT_EQ(ReadText(file), bad.contents);
        prefs.SetInt("current_level", 1);
        prefs.Flush();
    }
    log_.Clear();
    Preferences reread(folder_.path());
    EXPECT_TRUE(log_.All().empty()) << log_.Text();
    EXPECT_EQ(reread.GetInt("current_level"), 1);
}

// Truncated(10) keeps just {"version" and the cut by 2 loses the last two of three closing braces,
// so neither text is complete JSON.
std::string Truncated(std::size_t length) {
    return kGoodFile.substr(0, length);
}

// The cases go from text that does not parse to JSON of the wrong shape. 1e500 is beyond even a
// double, so it spoils the whole file, unlike the 1e300 entry further down. The 100000 nested
// brackets are well-formed JSON, so they must be handled without exhausting the stack and be
// refused because the root is an array.
INSTANTIATE_TEST_SUITE_P(
    Files, PreferencesFileLoadTest,
    ::testing::Values(
        BadFile{"Empty", "", "is empty"},
        BadFile{"TruncatedEarly", Truncated(10), "is not valid JSON"},
        BadFile{"TruncatedLate", Truncated(kGoodFile.size() - 2), "is not valid JSON"},
        BadFile{"Binary", std::string("\x00\xFF\xFE garbage", 11), "is not valid JSON"},
        BadFile{"BadUtf8", "{\"version\": 1, \"values\": {\"\xFF\": {\"int\": 1}}}",
                "is not valid JSON"},
        BadFile{"NumberOverflow", R"({"version": 1, "values": {"k": {"float": 1e500}}})",
                "number overflow"},
        BadFile{"NotAnObject", "[1, 2, 3]", "does not hold a JSON object"},
        BadFile{"NoVersion", R"({"values": {}})", "\"version\""},
        BadFile{"TextVersion", R"({"version": "1", "values": {}})", "\"version\""},
        BadFile{"NewerVersion", R"({"version": 2, "values": {}})", "has version 2"},
        BadFile{"NoValues", R"({"version": 1})", "\"values\""},
        BadFile{"ValuesNotObject", R"({"version": 1, "values": [1]})", "\"values\""},
        BadFile{"DeeplyNested", std::string(100000, '[') + std::string(100000, ']'),
                "does not hold a JSON object"}),
    [](const ::testing::TestParamInfo<BadFile>& param) { return std::string(param.param.label); });

class PreferencesFileEntriesTest : public ::testing::Test {
protected:
    ScratchFolder folder_;
    LogCapture log_;
};

// A file that is sound as a whole keeps its good entries; the broken ones go with one warning.
TEST_F(PreferencesFileEntriesTest, BrokenEntriesAreDroppedWithOneWarning) {
    // Four entries are good and ten are bad. 2147483648 and -2147483649 are one past the ends of a
    // 32-bit int, 1e300 fits a double but not a float, and two_types names two types where one is
    // expected. NaN is written as text because JSON has no number for it.
    WriteText(folder_ / "preferences.json", R"({"version": 1, "values": {
        "good_int": {"int": -7},
        "good_float": {"float": 1.5},
        "good_nan": {"float": "NaN"},
        "good_string": {"string": "ok"},
        "big_int": {"int": 2147483648},
        "small_int": {"int": -2147483649},
        "fraction_int": {"int": 1.5},
        "text_int": {"int": "3"},
        "huge_float": {"float": 1e300},
        "word_float": {"float": "many"},
        "number_string": {"string": 3},
        "two_types": {"int": 1, "string": "1"},
        "unknown_type": {"bool": true},
        "bare": 5
    }})");
    Preferences prefs(folder_.path());
    const auto warnings = log_.Of(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u) << log_.Text();
    EXPECT_NE(warnings[0].message.find("10 unreadable entries"), std::string::npos)
        << warnings[0].message;
    EXPECT_EQ(prefs.Entries().size(), 4u);
    EXPECT_EQ(prefs.GetInt("good_int"), -7);
    EXPECT_EQ(prefs.GetFloat("good_float"), 1.5f);
    // NaN is unequal to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(prefs.GetFloat("good_nan")));
    EXPECT_EQ(prefs.GetString("good_string"), "ok");
    // An integer out of range is dropped, neither clamped nor wrapped.
    EXPECT_FALSE(prefs.HasKey("big_int"));
}

TEST_F(PreferencesFileEntriesTest, AFileThatCannotBeReadIsReported) {
    // A folder where the file should be: unreadable as a file.
    std::filesystem::create_directory(folder_ / "preferences.json");
    Preferences prefs(folder_.path());
    const auto warnings = log_.Of(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u) << log_.Text();
    EXPECT_NE(warnings[0].message.find("is not a regular file"), std::string::npos);
    // The save cannot replace a folder: one error, no crash, the value stays in memory.
    prefs.SetInt("k", 1);
    // The first Flush fails and the second does not try again, as nothing changed in between; that
    // is why two calls give one error.
    prefs.Flush();
    prefs.Flush();
    EXPECT_EQ(log_.Count(LogLevel::Error), 1u) << log_.Text();
    EXPECT_EQ(prefs.GetInt("k"), 1);
    // The failed save must not leave a temporary file behind, so the folder is the only thing
    // listed.
    EXPECT_EQ(folder_.Files(), std::vector<std::string>{"preferences.json"});
}

TEST_F(PreferencesFileEntriesTest, AnOversizedFileIsRefusedUnread) {
    const auto file = folder_ / "preferences.json";
    WriteText(file, "{}");
    // Extends the two-byte file to one byte over the limit without writing that much data;
    // ::truncate fills the gap with zero bytes.
    ASSERT_EQ(::truncate(file.c_str(), PosixFileSystem::kMaxFileSize + 1), 0);
    {
        Preferences prefs(folder_.path());
        const auto warnings = log_.Of(LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u) << log_.Text();
        EXPECT_NE(warnings[0].message.find("is too big"), std::string::npos);
        // Saved at the end of the scope. The new file replaces the oversized one rather than
        // overwriting its start, so its size drops below 1000 bytes.
        prefs.SetInt("k", 2);
    }
    EXPECT_LT(std::filesystem::file_size(file), 1000u);
    // A temporary store loads the new file once more to show that it can be read.
    EXPECT_EQ(Preferences(folder_.path()).GetInt("k"), 2);
}

}  // namespace
}  // namespace engine
