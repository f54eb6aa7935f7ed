// content/product.json: what it holds, what is checked, and the password's override from the
// environment.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

#include "engine/assets/ProductSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/JsonDocument.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

// Feeds small JSON texts through the asset database and checks the settings and error messages
// that come back. The fixture's Read stores a text in memory as product.json and parses it, while
// one test attaches a second database to the real content folder and follows the values into a
// world's clock and physics. Errors go into a list the caller passes in, so a test can look at
// both settings and errors after one call. The password variable is state of the whole process,
// which the fixture clears before and after each test.
constexpr const char* kProduct = R"({
  "productName": "Brenvale Run",
  "preferencePassword": "Brv-Run-2020-k7",
  "connectivityAddress": "https://example.org/static/AmIOnline.txt",
  "layers": ["Default", "UI", "Road", "Runner"],
  "ignoredLayerCollisions": [["Runner", "Runner"]],
  "tags": ["Player", "Finish", "Player"],
  "fixedTimeStep": 0.01
})";

class AssetsProductSettingsTest : public testing::WorldTest {
protected:
    // A value set in the shell that runs the tests would replace the password of the texts read
    // here, so it is removed first.
    AssetsProductSettingsTest() { unsetenv(ProductSettings::kPasswordVariable); }
    // What setenv stores outlives the fixture; left in place, it would reach the next test run in
    // the same process.
    ~AssetsProductSettingsTest() override { unsetenv(ProductSettings::kPasswordVariable); }

    // The text goes under the same path on each call, so tests that call this more than once rely
    // on the newest text being the one read.
    ProductSettings Read(const std::string& text, DataErrors& errors) {
        assets().AddDocument("product.json", text);
        return assets().ReadProductSettings(errors);
    }
};

TEST_F(AssetsProductSettingsTest, ReadsEverySetting) {
    DataErrors errors;
    const ProductSettings product = Read(kProduct, errors);
    // front() is not reached on an empty list, because the streamed message is evaluated only when
    // the expectation fails.
    EXPECT_TRUE(errors.empty()) << errors.front().Format();
    EXPECT_EQ(product.productName, "Brenvale Run");
    EXPECT_EQ(product.preferencePassword, "Brv-Run-2020-k7");
    EXPECT_EQ(product.connectivityAddress, "https://example.org/static/AmIOnline.txt");
    EXPECT_EQ(product.NameToLayer("Runner"), 3);
    EXPECT_EQ(product.NameToLayer("Nope"), -1);
    EXPECT_EQ(product.LayerToName(2), "Road");
    EXPECT_FALSE(product.LayersCollide(3, 3));
    EXPECT_TRUE(product.LayersCollide(3, 2));
    // Layer 31 has no name in the text and still collides: a pair has to be listed as ignored to
    // be switched off.
    EXPECT_TRUE(product.LayersCollide(0, 31));
    // One bit per layer, all set but bit 3, which gives 0xFFFFFFF7 for a runner that ignores only
    // its own layer.
    EXPECT_EQ(product.CollisionMask(3), 0xFFFFFFFFu & ~(1u << 3));
    EXPECT_TRUE(product.HasTag("Untagged"));
    EXPECT_TRUE(product.HasTag("MainCamera"));
    EXPECT_TRUE(product.HasTag("Finish"));
    // The text has three tag entries, but Player is repeated, which leaves two distinct tags; four
    // fits those two plus Untagged and MainCamera.
    EXPECT_EQ(product.tags.size(), 4u);
    EXPECT_EQ(product.fixedTimeStep, 0.01f);
}

// The expected values come from the loaded settings and not from constants, so the time step in
// the real file can change without breaking this test. The file does have to keep a Runner layer
// that ignores itself.
TEST_F(AssetsProductSettingsTest, FixedStepAndCollisionMatrixReachTheWorld) {
    World other(WorldSettings{0.5f, false, LogLevel::None});
    const std::string root = std::string(RACE_SOURCE_DIR) + "/content";
    AssetDatabase& database = AssetDatabase::Attach(other, registry(), root);
    const ProductSettings& product = database.product();
    EXPECT_EQ(other.time().fixedDeltaTime, product.fixedTimeStep);
    const int runner = product.NameToLayer("Runner");
    ASSERT_GE(runner, 0);
    ASSERT_FALSE(product.LayersCollide(runner, runner));
    PhysicsWorld* physics = PhysicsWorld::Find(other);
    ASSERT_NE(physics, nullptr);
    EXPECT_TRUE(physics->settings().GetIgnoreLayerCollision(runner, runner));
    EXPECT_FALSE(physics->settings().GetIgnoreLayerCollision(runner, 0));
}

TEST_F(AssetsProductSettingsTest, ProblemsAreNamedWithTheirPath) {
    // Each text but the last is well-formed JSON that breaks one rule. A problem inside an array
    // is named by its index, so the second "A" is reported at /layers/1, while a missing key has
    // no path to name.
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"productName": "P", "preferencePassword": "short"})",
         "content/product.json: /preferencePassword: the preference password must hold 15 "
         "printable ASCII characters, not 5"},
        {R"({"productName": "P", "preferencePassword": "Brv-Run-2020-k7", "colour": 1})",
         "content/product.json: /colour: unknown product setting \"colour\""},
        {R"({"productName": "P", "preferencePassword": "Brv-Run-2020-k7",
             "layers": ["Default"], "ignoredLayerCollisions": [["Default", "Water"]]})",
         "content/product.json: /ignoredLayerCollisions/0: no layer named \"Water\""},
        {R"({"preferencePassword": "Brv-Run-2020-k7"})",
         "content/product.json: the product settings need \"productName\""},
        {R"({"productName": "P", "preferencePassword": "Brv-Run-2020-k7",
             "connectivityAddress": "ftp://x"})",
         "content/product.json: /connectivityAddress: the connectivity address must be an http "
         "or https address"},
        {R"({"productName": "P", "preferencePassword": "Brv-Run-2020-k7", "fixedTimeStep": 0})",
         "content/product.json: /fixedTimeStep: expected a fixed time step from 0.0001 to 1 "
         "second, got 0"},
        {R"({"productName": "P", "preferencePassword": "Brv-Run-2020-k7",
             "layers": ["A", "A"]})",
         "content/product.json: /layers/1: the layer name \"A\" is used twice"},
        {R"({"productName": )", "content/product.json: malformed JSON"},
    };
    for (const Case& c : cases) {
        DataErrors errors;
        Read(c.text, errors);
        bool found = false;
        for (const DataError& error : errors) {
            // Position 0 means the message must begin with the expected text but may go on after
            // it. One match among the collected errors is enough.
            found = found || error.Format().find(c.error) == 0;
        }
        EXPECT_TRUE(found) << c.error
                           << "\n got: " << (errors.empty() ? "no error" : errors.front().Format());
    }
}

TEST_F(AssetsProductSettingsTest, EnvironmentOverridesThePassword) {
    // This value has exactly 15 characters, the length the check asks for. The last argument lets
    // setenv replace a value that is already there.
    setenv(ProductSettings::kPasswordVariable, "Other-Secret-15", 1);
    DataErrors errors;
    EXPECT_EQ(Read(kProduct, errors).preferencePassword, "Other-Secret-15");
    EXPECT_TRUE(errors.empty());

    // Nine characters fail the length check, so the password from the text is kept and a single
    // error is reported.
    setenv(ProductSettings::kPasswordVariable, "too short", 1);
    errors.clear();
    EXPECT_EQ(Read(kProduct, errors).preferencePassword, "Brv-Run-2020-k7");
    // An ASSERT, because the next check indexes the list and must not run when it is empty.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Format(),
              "environment: RACE_PREFERENCE_PASSWORD must hold 15 printable ASCII characters; "
              "the product's password stays");
}

// No document is added here, so the defaults show through: a step of 0.02 and Default as layer 0,
// with no error for the absent file.
TEST_F(AssetsProductSettingsTest, InMemoryDatabaseNeedsNoProductFile) {
    DataErrors errors;
    const ProductSettings product = assets().ReadProductSettings(errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(product.fixedTimeStep, 0.02f);
    EXPECT_EQ(product.NameToLayer("Default"), 0);
}

}  // namespace
}  // namespace engine
