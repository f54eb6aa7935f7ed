// The encrypted preferences opened at start-up with the product's password and salt, and what a
// saved file that cannot be trusted (cut short, changed, or written under another password) does
// to a start: one warning, and the game starts afresh.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/services/EncryptedPreferences.h"
#include "engine/services/Preferences.h"
#include "engine/services/PreferencesSystem.h"
#include "game/common_tools/preferences/EncryptedPreferencesInitializer.h"
#include "game/game_flow/GameManager.h"
#include "tests/engine/services/PreferencesTestSupport.h"
#include "tests/support/WorldTest.h"

namespace {

// Goes into both product.json and the salt, so the two agree on the product name.
constexpr const char* kProduct = "Brenvale Test";
// Both passwords are 15 printable characters, the form the initializer's error message asks for,
// so a refusal in the other-password case comes from the mismatch and not from the length.
constexpr const char* kPassword = "Init-Test-Pw-15";
constexpr const char* kOtherPassword = "Another-Pw-0015";

// Must match the salt the initializer builds: product name, hyphen, password. Otherwise a store
// written here could not be read by the game, nor the other way round.
std::string Salt(const std::string& password) {
    return std::string(kProduct) + "-" + password;
}

// Gives each test a world whose product.json holds the name and the password, and a scratch folder
// where the save file lives. Tests either open the store in this world or pass the folder to a
// GameRun, which builds another world.
class PreferencesInitializerTest : public engine::testing::WorldTest {
protected:
    PreferencesInitializerTest() {
        assets().AddDocument("product.json", std::string(R"({"productName": ")") + kProduct +
                                                 R"(", "preferencePassword": ")" + kPassword +
                                                 R"("})");
    }
    // Runs before the members are destroyed, so the systems shut down while the scratch folder
    // still exists.
    ~PreferencesInitializerTest() override { world().Shutdown(); }

    // Call this before adding the initializer, which opens the store as it is created.
    engine::PreferencesSystem& AddPreferences() {
        return world().AddSystem(std::make_unique<engine::PreferencesSystem>(folder.path()));
    }
    // What an earlier run under `password` left: the level counter at 2.
    void SaveEarlierRun(const std::string& password) {
        engine::Preferences store(folder.path());
        engine::EncryptedPreferences encrypted(store);
        // A failed ASSERT in a helper leaves just the helper; the calling test goes on.
        ASSERT_TRUE(encrypted.Initialize(password, Salt(password)));
        encrypted.SetInt(Brenvale::GameTemplate::GameManager::LEVEL_SAVE_KEY, 2);
        // The encrypted view writes into the plain store, and it is the plain store that goes to
        // disk.
        ASSERT_TRUE(store.Save());
    }
    std::filesystem::path File() const { return folder / engine::Preferences::kDefaultFileName; }

    engine::testing::ScratchFolder folder;
};

TEST_F(PreferencesInitializerTest, OpensTheStoreWithTheProductsPasswordAndSalt) {
    engine::PreferencesSystem& system = AddPreferences();
    Make("preferences").AddComponent<EncryptedPreferencesInitializer>();
    ASSERT_TRUE(system.encryptedPreferences().IsInitialized()) << "at creation";
    system.encryptedPreferences().SetString("last-review-time", "01/01/2000");
    ASSERT_TRUE(system.preferences().Save());

    // A second store over the same folder reads the file back, so the value must have reached the
    // disk under the password and salt expected here.
    engine::Preferences reread(folder.path());
    engine::EncryptedPreferences same(reread);
    ASSERT_TRUE(same.Initialize(kPassword, Salt(kPassword)));
    EXPECT_EQ(same.GetString("last-review-time"), "01/01/2000");
    EXPECT_EQ(CountLogs(engine::LogLevel::Warning), 0);
    EXPECT_EQ(system.preferences().GetString("last-review-time", "absent"), "absent")
        << "neither key nor value is stored in the clear";
}

// One run of the game in a world of its own, as a new start of the player would have: the
// product settings, optionally a preference store over the test's folder, and a main scene.
struct GameRun {
    GameRun(const engine::TypeRegistry& registry, const std::string& productJson,
            const std::filesystem::path* saveFolder, const std::string& mainJson) {
        engine::WorldSettings settings;
        settings.logToStderr = false;
        world = std::make_unique<engine::World>(settings);
        // The sink holds the this pointer, so a run must stay where it was built; the tests keep
        // it as a local.
        world->logger().AddSink([this](const engine::LogEntry& entry) { logs.push_back(entry); });
        auto& assets = engine::AssetDatabase::Attach(*world, registry);
        assets.AddDocument("product.json", productJson);
        assets.AddDocument("assets/variables/CurrentLevel.json", R"({"type": "IntVariable"})");
        assets.AddDocument("scenes/Main.json", mainJson);
        // Without a folder the world gets no preferences system, and system stays null.
        if (saveFolder != nullptr) {
            system = &world->AddSystem(std::make_unique<engine::PreferencesSystem>(*saveFolder));
        }
        // The load is asynchronous, so frames are stepped before the results are read.
        world->scenes().LoadSceneAsync("Main");
        world->Step(1.0f / 60);
        world->Step(1.0f / 60);
        // The same asset that the main scene's GameManager refers to, so it shows the level the
        // game started with.
        counter =
            assets.Load<Brenvale::SharedAssets::Variables::IntVariable>("variables/CurrentLevel");
    }
    // Shutdown runs while logs still exists, so the sink can go on adding to it.
    ~GameRun() { world->Shutdown(); }
    std::vector<engine::LogEntry> Of(engine::LogLevel level) const {
        std::vector<engine::LogEntry> found;
        for (const auto& entry : logs) {
            if (entry.level == level) {
                found.push_back(entry);
            }
        }
        return found;
    }

    std::unique_ptr<engine::World> world;
    engine::PreferencesSystem* system = nullptr;
    Brenvale::SharedAssets::Variables::IntVariable* counter = nullptr;
    std::vector<engine::LogEntry> logs;
};

// A null password leaves the field out altogether, giving {"productName": "Brenvale Test"}.
std::string Product(const char* password) {
    return std::string(R"({"productName": ")") + kProduct + "\"" +
           (password != nullptr ? std::string(R"(, "preferencePassword": ")") + password + "\""
                                : std::string()) +
           "}";
}

constexpr const char* kInitializerOnly = R"({"objects": [
    {"name": "Preferences", "components": [{"type": "EncryptedPreferencesInitializer"}]}]})";

constexpr const char* kMainScene = R"({"objects": [
    {"name": "Preferences", "components": [{"type": "EncryptedPreferencesInitializer"}]},
    {"name": "Transitions", "components": [{"type": "SceneTransitionManager"}]},
    {"name": "Game", "components": [{"type": "GameManager", "fields": {
        "levels": ["L0", "L1", "L2"], "currentLevel": {"asset": "variables/CurrentLevel"},
        "verbose": true}}]}]})";

TEST_F(PreferencesInitializerTest, WithoutAStoreOrAPasswordItReportsAndTheStoreStaysClosed) {
    struct Case {
        const char* label;
        const char* password;
        bool withStore;
        const char* error;
    };
    const Case cases[] = {
        {"no store", kPassword, false,
         "EncryptedPreferencesInitializer: the world keeps no preferences; nothing is saved."},
        {"no password", nullptr, true,
         "EncryptedPreferencesInitializer: the product's preference password "
         "(\"preferencePassword\" in product.json) is not 15 printable characters"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path path = folder.path();
        const GameRun run(registry(), Product(c.password), c.withStore ? &path : nullptr,
                          kInitializerOnly);
        bool reported = false;
        // Other errors may be logged too; it is enough that one contains the text.
        for (const auto& error : run.Of(engine::LogLevel::Error)) {
            reported = reported || error.message.find(c.error) != std::string::npos;
        }
        EXPECT_TRUE(reported) << c.label;
        if (run.system != nullptr) {
            EXPECT_FALSE(run.system->encryptedPreferences().IsInitialized()) << c.label;
        }
    }
    // Each GameRun had a world of its own; the fixture's is made current again before the
    // teardown.
    world().MakeCurrent();
}

TEST_F(PreferencesInitializerTest, AnUntrustworthySaveGivesOneWarningAndAFreshStart) {
    struct Case {
        const char* label;
        const char* writtenWith;
        // Takes the whole text of the saved file and returns the text to put in its place.
        std::string (*spoil)(std::string);
    };
    const Case cases[] = {
        {"cut short", kPassword, [](std::string text) { return text.substr(0, text.size() / 2); }},
        {"a value changed", kPassword,
         [](std::string text) {
             // A character inside the first stored (base64) value.
             const std::size_t at = text.find("\"string\": \"") + 15;
             // The searched text is 11 characters long, so an offset of 15 is the fifth character
             // of the value. The swap always changes it, since an A becomes B and anything else
             // becomes A; both are base64 letters, so the JSON stays readable and just the content
             // is wrong.
             text[at] = text[at] == 'A' ? 'B' : 'A';
             return text;
         }},
        {"another password", kOtherPassword, [](std::string text) { return text; }},
    };
    for (const Case& c : cases) {
        // Removed first, since the store in SaveEarlierRun would otherwise open over the damaged
        // file of the previous case.
        std::filesystem::remove(File());
        SaveEarlierRun(c.writtenWith);
        engine::testing::WriteText(File(), c.spoil(engine::testing::ReadText(File())));

        const std::filesystem::path path = folder.path();
        const GameRun run(registry(), Product(kPassword), &path, kMainScene);
        ASSERT_NE(run.counter, nullptr);
        EXPECT_EQ(run.counter->Value(), 0) << c.label << ": a fresh start";
        const auto warnings = run.Of(engine::LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u) << c.label;
        EXPECT_NE(warnings[0].message.find(File().string()), std::string::npos)
            << c.label << ": the warning names the file: " << warnings[0].message;
        EXPECT_TRUE(run.Of(engine::LogLevel::Error).empty()) << c.label;
        // -1 is the default for a missing key, so a stored 0 would fail here as well as the old 2.
        EXPECT_EQ(run.system->encryptedPreferences().GetInt(
                      Brenvale::GameTemplate::GameManager::LEVEL_SAVE_KEY, -1),
                  -1)
            << c.label << ": nothing of the old file is believed";
    }
    world().MakeCurrent();
}

// The same start as above with an intact file: the counter comes back as 2, which shows that the 0
// there comes from the old file being refused.
TEST_F(PreferencesInitializerTest, ATrustworthySaveIsContinued) {
    SaveEarlierRun(kPassword);
    const std::filesystem::path path = folder.path();
    const GameRun run(registry(), Product(kPassword), &path, kMainScene);
    ASSERT_NE(run.counter, nullptr);
    EXPECT_EQ(run.counter->Value(), 2);
    EXPECT_TRUE(run.Of(engine::LogLevel::Warning).empty());
    world().MakeCurrent();
}

}  // namespace
