/*
 * Exercises EncryptedPreferences, which seals names and values into a plain Preferences store,
 * against real files in a scratch folder. A test typically opens an OpenStore in a scope, lets the
 * end of the scope write the file, then reopens, inspects or damages that file. CipherFor derives
 * the same keys outside the store, so a test can find the stored key of a name and alter just that
 * entry. LogCapture counts warnings and errors, and is cleared before a step whose messages
 * matter.
 */
#include "engine/services/EncryptedPreferences.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/services/Base64.h"
#include "tests/engine/services/PreferencesTestSupport.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::ReadText;
using testing::ScratchFolder;
using testing::WriteText;
using Json = nlohmann::json;

const std::string kPassword = "q7R!x2vL#9mZp4T";
// The prefix plus the password, the same rule that OpenStore and CipherFor apply. They must agree,
// or StoredKeyOf would look up other keys than the store wrote.
const std::string kSalt = "RaceDemo-" + kPassword;
const std::string kOtherPassword = "A1b2C3d4E5f6G7h";

// A store over the folder's preferences file, as the game opens it.
struct OpenStore {
    OpenStore(const std::filesystem::path& folder, const std::string& password = kPassword)
        : prefs(folder), store(prefs) {
        EXPECT_TRUE(store.Initialize(password, "RaceDemo-" + password));
    }
    // prefs must stay declared before store: store is built on it, and members are destroyed in
    // reverse order, so prefs outlives store and saves unsaved entries when it goes.
    Preferences prefs;
    EncryptedPreferences store;
};

// Derivation is slow on purpose; each password's cipher is made once.
const PreferencesCipher& CipherFor(const std::string& password) {
    static std::map<std::string, std::unique_ptr<PreferencesCipher>> ciphers;
    auto& cipher = ciphers[password];
    if (cipher == nullptr) {
        cipher = std::make_unique<PreferencesCipher>();
        EXPECT_TRUE(cipher->DeriveKeys(password, "RaceDemo-" + password));
    }
    return *cipher;
}

// Names map to stored keys without a nonce, so a cipher made here from the same password finds the
// entry the store wrote.
std::string StoredKeyOf(std::string_view name, const std::string& password = kPassword) {
    return CipherFor(password).StoredKey(name);
}

// ReadJson and WriteJson go straight to the file, so close an OpenStore first: its entries live in
// memory until it saves them.
class EncryptedPreferencesStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder_ / Preferences::kDefaultFileName; }
    Json ReadJson() const { return Json::parse(ReadText(File())); }
    void WriteJson(const Json& json) const { WriteText(File(), json.dump()); }

    // Nothing secret may ever reach the log.
    void TearDown() override {
        // Locals of the test body are gone by now, so messages from their last save are searched
        // too. Level_Secret is a prefix of the longer secret level names.
        const std::string text = log_.Text();
        for (const std::string& secret : {kPassword, kOtherPassword, std::string("Level_Secret")}) {
            EXPECT_EQ(text.find(secret), std::string::npos) << text;
        }
    }

    ScratchFolder folder_;
    LogCapture log_;
};

// Reads must hand back the caller's default and writes must do nothing, each with exactly one
// error that names the call. The same store then has to work normally once Initialize succeeds.
TEST_F(EncryptedPreferencesStoreTest, EveryCallBeforeInitializeIsAnError) {
    Preferences prefs(folder_.path());
    EncryptedPreferences store(prefs);
    EXPECT_FALSE(store.IsInitialized());
    struct Call {
        const char* name;
        std::function<void()> run;
    };
    const Call calls[] = {
        {"GetInt(\"current_level\")", [&] { EXPECT_EQ(store.GetInt("current_level", 4), 4); }},
        {"GetString(\"random_level\")",
         [&] { EXPECT_EQ(store.GetString("random_level", "none"), "none"); }},
        {"SetInt(\"current_level\")", [&] { store.SetInt("current_level", 1); }},
        {"SetString(\"random_level\")", [&] { store.SetString("random_level", "Level_Secret"); }},
        {"HasKey(\"current_level\")", [&] { EXPECT_FALSE(store.HasKey("current_level")); }},
        {"DeleteKey(\"current_level\")", [&] { store.DeleteKey("current_level"); }},
        {"DeleteAll()", [&] { store.DeleteAll(); }},
    };
    for (const auto& call : calls) {
        log_.Clear();
        call.run();
        const auto errors = log_.Of(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << call.name << "\n" << log_.Text();
        EXPECT_NE(errors[0].message.find(call.name), std::string::npos) << errors[0].message;
        EXPECT_NE(errors[0].message.find("before Initialize"), std::string::npos);
    }
    EXPECT_TRUE(prefs.Entries().empty());

    log_.Clear();
    ASSERT_TRUE(store.Initialize(kPassword, kSalt));
    store.SetInt("current_level", 1);
    EXPECT_EQ(store.GetInt("current_level"), 1);
    EXPECT_TRUE(log_.All().empty()) << log_.Text();
}

TEST_F(EncryptedPreferencesStoreTest, ValuesRoundTripAcrossRuns) {
    // 255 and 256 sit on both sides of a byte boundary, -1 sets each bit, and the limits catch
    // lost sign or width.
    const int ints[] = {
        0, 1, -1, 255, 256, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    // The empty string must come back as stored, not as absent, and the last one needs its
    // explicit length because it starts with a NUL byte.
    const std::string strings[] = {"", "Level_03", "01/01/2000 00:00:00", "\xC3\xBC\xE2\x9C\x93",
                                   std::string("\0\xFF\x80 raw", 6)};
    {
        OpenStore open(folder_.path());
        for (std::size_t i = 0; i < std::size(ints); ++i) {
            open.store.SetInt("int" + std::to_string(i), ints[i]);
        }
        for (std::size_t i = 0; i < std::size(strings); ++i) {
            open.store.SetString("string" + std::to_string(i), strings[i]);
        }
    }
    // The first store has saved and is gone, so these reads come from disk. The defaults are not
    // among the stored values, so a lost entry cannot pass.
    OpenStore open(folder_.path());
    for (std::size_t i = 0; i < std::size(ints); ++i) {
        EXPECT_EQ(open.store.GetInt("int" + std::to_string(i), 42), ints[i]) << i;
    }
    for (std::size_t i = 0; i < std::size(strings); ++i) {
        EXPECT_EQ(open.store.GetString("string" + std::to_string(i), "default"), strings[i]) << i;
    }
    EXPECT_TRUE(log_.All().empty()) << log_.Text();
}

// A missing key and a key of the other type both give the default without a log message. The type
// belongs to the value, not to the stored key, so one name holds one entry.
TEST_F(EncryptedPreferencesStoreTest, DefaultsTypesAndDeletion) {
    OpenStore open(folder_.path());
    auto& store = open.store;
    EXPECT_EQ(store.GetInt("current_level"), 0);
    EXPECT_EQ(store.GetString("random_level"), "");
    EXPECT_EQ(store.GetString("last-review-time", "01/01/2000"), "01/01/2000");
    EXPECT_FALSE(store.HasKey("current_level"));

    store.SetInt("setting", 1);
    EXPECT_TRUE(store.HasKey("setting"));
    EXPECT_EQ(store.GetString("setting", "text"), "text");
    store.SetString("setting", "1");
    EXPECT_EQ(store.GetInt("setting", -1), -1);
    EXPECT_EQ(store.GetString("setting"), "1");
    EXPECT_EQ(open.prefs.Entries().size(), 1u);

    store.DeleteKey("setting");
    EXPECT_FALSE(store.HasKey("setting"));
    EXPECT_EQ(store.GetInt("setting", 9), 9);
    store.DeleteKey("setting");
    EXPECT_TRUE(open.prefs.Entries().empty());
    EXPECT_TRUE(log_.All().empty()) << log_.Text();
}

// Three SetInt calls on two names must give two entries: the second current_level replaces the
// first under the same stored key.
TEST_F(EncryptedPreferencesStoreTest, AKeyNameAlwaysMapsToTheSameStoredKey) {
    std::string sealedFirst;
    {
        OpenStore open(folder_.path());
        open.store.SetInt("current_level", 3);
        open.store.SetInt("current_level", 4);
        open.store.SetInt("random_level", 4);
        ASSERT_EQ(open.prefs.Entries().size(), 2u);
        EXPECT_TRUE(open.prefs.HasKey(StoredKeyOf("current_level")));
        EXPECT_TRUE(open.prefs.HasKey(StoredKeyOf("random_level")));
        EXPECT_FALSE(open.prefs.HasKey(StoredKeyOf("current_level", kOtherPassword)));
        sealedFirst = open.prefs.GetString(StoredKeyOf("current_level"));
        // The same value under two names seals differently: fresh nonce, bound to its entry.
        EXPECT_NE(open.prefs.GetString(StoredKeyOf("random_level")), sealedFirst);
    }
    OpenStore open(folder_.path());
    EXPECT_EQ(open.store.GetInt("current_level"), 4);
    // Storing the same value again changes nothing, so nothing needs writing.
    open.store.SetInt("current_level", 4);
    // Sealing again would have used a fresh nonce and changed this text, so an equal text shows
    // that SetInt compared the value with the stored one and skipped the write.
    EXPECT_EQ(open.prefs.GetString(StoredKeyOf("current_level")), sealedFirst);
    EXPECT_FALSE(open.prefs.HasUnsavedChanges());
    // A new value gets a new nonce even when set back and forth.
    open.store.SetInt("current_level", 5);
    open.store.SetInt("current_level", 4);
    EXPECT_NE(open.prefs.GetString(StoredKeyOf("current_level")), sealedFirst);
    EXPECT_EQ(open.prefs.Entries().size(), 2u);
}

TEST_F(EncryptedPreferencesStoreTest, NothingIsReadableInTheFile) {
    const std::pair<std::string, std::string> values[] = {
        {"current_level", "12345"},
        {"random_level", "Level_Secret_Name"},
        {"3f2504e0-4f89-11d3-9a0c-0305e82c3301", "Level_Secret_2"}};
    {
        OpenStore open(folder_.path());
        open.store.SetInt("current_level", 12345);
        open.store.SetString("random_level", "Level_Secret_Name");
        open.store.SetString("3f2504e0-4f89-11d3-9a0c-0305e82c3301", "Level_Secret_2");
    }
    // The base64 form of each value is searched as well, since a value merely encoded would pass
    // the plain search.
    const std::string text = ReadText(File());
    for (const auto& [key, value] : values) {
        EXPECT_EQ(text.find(key), std::string::npos) << key;
        EXPECT_EQ(text.find(value), std::string::npos) << value;
        EXPECT_EQ(text.find(Base64::Encode(value)), std::string::npos) << value;
    }
    EXPECT_EQ(text.find(kPassword), std::string::npos);
    EXPECT_EQ(text.find("RaceDemo"), std::string::npos);
    const Json json = Json::parse(text);
    ASSERT_EQ(json["values"].size(), 3u);
    for (const auto& [key, entry] : json["values"].items()) {
        EXPECT_TRUE(Base64::Decode(key).has_value()) << key;
        EXPECT_TRUE(Base64::Decode(entry["string"].get<std::string>()).has_value());
    }
}

// The label also becomes the test's name, so it must be unique and made of letters, digits or
// underscores. reason is a piece of the expected warning.
struct BadValue {
    const char* label;
    // Changes the sealed value of "current_level" in the file.
    std::function<void(Json& values, const std::string& levelKey, const std::string& nameKey)>
        mutate;
    const char* reason;
};

// Returns a reference into the JSON tree, so callers edit in place. The entry must hold a string,
// as get_ref throws otherwise.
std::string& Sealed(Json& values, const std::string& key) {
    return values[key]["string"].get_ref<std::string&>();
}

// Works on decoded bytes because one base64 character holds only 6 bits of the first byte. The
// result is canonical again, so Decode accepts it and the format check is reached.
std::string ReEncodedWithFirstByte(const std::string& sealed, char first) {
    std::string bytes = *Base64::Decode(sealed);
    bytes[0] = first;
    return Base64::Encode(bytes);
}

// GoogleTest finds this by argument lookup, so it must stay in the namespace of BadValue. Failures
// then show the label.
void PrintTo(const BadValue& value, std::ostream* out) {
    *out << value.label;
}

// The store fixture already derives from ::testing::Test, so only the parameter interface is
// added; TestWithParam would bring in a second Test base.
class EncryptedPreferencesBadValue : public EncryptedPreferencesStoreTest,
                                     public ::testing::WithParamInterface<BadValue> {};

// Damages current_level on disk between two openings. The second opening must find the damage by
// itself and leave the two neighbouring entries readable.
TEST_P(EncryptedPreferencesBadValue, ReadsAsAbsentWithOneWarningAndTheNextSaveDropsIt) {
    const BadValue& bad = GetParam();
    {
        OpenStore open(folder_.path());
        open.store.SetInt("current_level", 6);
        open.store.SetString("random_level", "Level_Secret_Name");
        open.prefs.SetFloat("volume", 0.5f);
    }
    Json json = ReadJson();
    bad.mutate(json["values"], StoredKeyOf("current_level"), StoredKeyOf("random_level"));
    WriteJson(json);

    log_.Clear();
    {
        OpenStore open(folder_.path());
        const auto warnings = log_.Of(LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u) << log_.Text();
        EXPECT_NE(warnings[0].message.find(File().string()), std::string::npos);
        EXPECT_NE(warnings[0].message.find(bad.reason), std::string::npos) << warnings[0].message;
        EXPECT_FALSE(open.store.HasKey("current_level"));
        EXPECT_EQ(open.store.GetInt("current_level", -1), -1);
        EXPECT_EQ(open.store.GetString("random_level"), "Level_Secret_Name");
        EXPECT_EQ(open.prefs.GetFloat("volume"), 0.5f);
        EXPECT_EQ(log_.Count(LogLevel::Warning), 1u) << log_.Text();
        // Nothing was set in this scope, so the file is written only because dropping the bad
        // entry counts as a change. Of the three entries, random_level and volume remain.
        open.prefs.Flush();
    }
    EXPECT_EQ(ReadJson()["values"].size(), 2u);
    log_.Clear();
    OpenStore open(folder_.path());
    EXPECT_TRUE(log_.All().empty()) << log_.Text();
    EXPECT_EQ(open.store.GetString("random_level"), "Level_Secret_Name");
}

INSTANTIATE_TEST_SUITE_P(
    Values, EncryptedPreferencesBadValue,
    ::testing::Values(
        BadValue{"Tampered",
                 [](Json& values, const std::string& level, const std::string&) {
                     std::string& sealed = Sealed(values, level);
                     // Character 20 falls in bytes 15 to 17, well past the format byte. Swapping A
                     // and B always changes it and keeps it valid base64, so the failure shows up
                     // at authentication.
                     sealed[20] = sealed[20] == 'A' ? 'B' : 'A';
                 },
                 "not authentic"},
        BadValue{"TruncatedToWholeBlocks",
                 [](Json& values, const std::string& level, const std::string&) {
                     std::string& sealed = Sealed(values, level);
                     // Base64 comes in groups of four characters, so dropping four leaves a text
                     // that decodes, only with its last one to three bytes missing.
                     sealed.resize(sealed.size() - 4);
                 },
                 "not authentic"},
        BadValue{"TruncatedShort",
                 [](Json& values, const std::string& level, const std::string&) {
                     Sealed(values, level).resize(8);
                 },
                 "too short"},
        BadValue{"CutMidBlock",
                 [](Json& values, const std::string& level, const std::string&) {
                     std::string& sealed = Sealed(values, level);
                     // Three characters less leaves a length of 4n + 1, so decoding itself fails.
                     sealed.resize(sealed.size() - 3);
                 },
                 "not base64"},
        BadValue{"Empty",
                 [](Json& values, const std::string& level, const std::string&) {
                     Sealed(values, level).clear();
                 },
                 "too short"},
        BadValue{"MovedFromAnotherKey",
                 [](Json& values, const std::string& level, const std::string& name) {
                     // The copied value is sealed with the right password; it fails only because
                     // sealing binds it to the random_level entry.
                     values[level] = values[name];
                 },
                 "not authentic"},
        BadValue{"ForeignPassword",
                 [](Json& values, const std::string& level, const std::string&) {
                     // Sealed for the right entry but under another password's keys. The explicit
                     // length 5 keeps the NUL bytes of the integer 6, stored low byte first.
                     values[level]["string"] =
                         CipherFor(kOtherPassword).Seal(level, std::string("i\x06\0\0\0", 5));
                 },
                 "not authentic"},
        BadValue{"UnknownFormat",
                 [](Json& values, const std::string& level, const std::string&) {
                     std::string& sealed = Sealed(values, level);
                     sealed = ReEncodedWithFirstByte(sealed, 2);
                 },
                 "unknown format"},
        BadValue{"NotText",
                 [](Json& values, const std::string& level, const std::string&) {
                     values[level] = Json{{"int", 6}};
                 },
                 "not text"},
        BadValue{"KeyChanged",
                 [](Json& values, const std::string& level, const std::string&) {
                     // Copied before the erase, which destroys the original. The sealed text is
                     // untouched; only the key it is bound to changes.
                     Json entry = values[level];
                     values.erase(level);
                     std::string key = level;
                     key[0] = key[0] == 'A' ? 'B' : 'A';
                     values[key] = entry;
                 },
                 "not authentic"}),
    [](const ::testing::TestParamInfo<BadValue>& param) { return std::string(param.param.label); });

// Values sealed under another password are reported in one warning with their count, not one by
// one. They are dropped, so the file ends with the single value set here.
TEST_F(EncryptedPreferencesStoreTest, AFileFromAnotherPasswordStartsFresh) {
    {
        OpenStore open(folder_.path(), kOtherPassword);
        open.store.SetInt("current_level", 6);
        open.store.SetString("random_level", "Level_Secret_Name");
    }
    log_.Clear();
    {
        OpenStore open(folder_.path());
        const auto warnings = log_.Of(LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u) << log_.Text();
        EXPECT_NE(warnings[0].message.find("2 stored values"), std::string::npos)
            << warnings[0].message;
        EXPECT_EQ(open.store.GetInt("current_level", -1), -1);
        EXPECT_EQ(open.store.GetString("random_level", "none"), "none");
        open.store.SetInt("current_level", 1);
    }
    EXPECT_EQ(ReadJson()["values"].size(), 1u);
    log_.Clear();
    OpenStore open(folder_.path());
    EXPECT_TRUE(log_.All().empty()) << log_.Text();
    EXPECT_EQ(open.store.GetInt("current_level"), 1);
}

TEST_F(EncryptedPreferencesStoreTest, ABrokenFileGivesOneWarningAndAFreshStart) {
    {
        OpenStore open(folder_.path());
        open.store.SetInt("current_level", 6);
    }
    const std::string text = ReadText(File());
    // Half a JSON text cannot be parsed, so Preferences warns and starts empty; the encrypted
    // store then finds nothing to complain about, which keeps the total at 1.
    WriteText(File(), text.substr(0, text.size() / 2));
    log_.Clear();
    {
        OpenStore open(folder_.path());
        ASSERT_EQ(log_.Count(LogLevel::Warning), 1u) << log_.Text();
        EXPECT_EQ(open.store.GetInt("current_level", -1), -1);
        open.store.SetInt("current_level", 7);
    }
    log_.Clear();
    OpenStore open(folder_.path());
    EXPECT_TRUE(log_.All().empty()) << log_.Text();
    EXPECT_EQ(open.store.GetInt("current_level"), 7);
}

TEST_F(EncryptedPreferencesStoreTest, AValueBrokenAfterInitializeWarnsOnce) {
    OpenStore open(folder_.path());
    open.store.SetInt("current_level", 6);
    // Goes around the store and puts text it never sealed under its stored key, after Initialize
    // has already made its check.
    open.prefs.SetString(StoredKeyOf("current_level"), "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
    EXPECT_EQ(open.store.GetInt("current_level", -1), -1);
    EXPECT_EQ(log_.Count(LogLevel::Warning), 1u) << log_.Text();
    EXPECT_FALSE(open.store.HasKey("current_level"));
    // The first read already reported the bad value; HasKey and this second read treat it as
    // absent without repeating the warning.
    EXPECT_EQ(open.store.GetInt("current_level", -1), -1);
    EXPECT_EQ(log_.Count(LogLevel::Warning), 1u) << log_.Text();
    EXPECT_NE(log_.Of(LogLevel::Warning)[0].message.find("\"current_level\""), std::string::npos);
}

TEST_F(EncryptedPreferencesStoreTest, PlainEntriesOfTheSameFileAreLeftAlone) {
    OpenStore open(folder_.path());
    open.prefs.SetFloat("volume", 0.5f);
    open.prefs.SetString("plain", "text");
    open.store.SetInt("current_level", 2);
    open.store.SetString("random_level", "Level_Secret_Name");
    // A second Initialize with the same password must keep the four entries, two plain and two
    // sealed. DeleteAll then removes only the sealed pair.
    EXPECT_TRUE(open.store.Initialize(kPassword, kSalt));
    EXPECT_EQ(open.prefs.Entries().size(), 4u);
    open.store.DeleteAll();
    EXPECT_FALSE(open.store.HasKey("current_level"));
    EXPECT_FALSE(open.store.HasKey("random_level"));
    EXPECT_EQ(open.prefs.GetFloat("volume"), 0.5f);
    EXPECT_EQ(open.prefs.GetString("plain"), "text");
    EXPECT_TRUE(log_.All().empty()) << log_.Text();
}

}  // namespace
}  // namespace engine
