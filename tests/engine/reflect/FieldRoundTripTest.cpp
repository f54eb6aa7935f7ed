// Every field type read from JSON, written back, and read again: the value in code and the
// written form both hold, through a table of cases.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "engine/reflect/FieldIO.h"
#include "engine/reflect/ObjectReader.h"
#include "tests/support/DataTestTypes.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

using datatest::Probe;

// Runs one test per table row: a JSON value goes into one Probe field in a fresh scene, is written
// back, and the written form is read and written once more in a second scene. SameJson compares
// the first output with the expected form and the second output with the first, so a form that
// drifts on each save fails. The optional check looks at the value held in code after both reads.
// ReadAndWrite does the work of either pass.
struct RoundTripCase {
    const char* name;
    const char* field;
    const char* input;
    const char* written;  // null: the input itself
    // May be empty, in which case only the JSON forms are compared. Otherwise it runs on the Probe
    // of each pass.
    std::function<void(const Probe&, AssetDatabase&)> check;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name;
}

// Numbers compare as the 32-bit floats they are stored in.
bool SameJson(const Json& a, const Json& b) {
    // Handled before the type check, because JSON keeps integers and floats as different types,
    // though 7 and 7.0 must match here. 0.1 comes back as a widened float near 0.100000001 and
    // matches once both sides are narrowed. Integers beyond 2^24 are rounded too, so the row for
    // the smallest int pins its exact value through its check.
    if (a.is_number() && b.is_number()) {
        return static_cast<float>(a.get<double>()) == static_cast<float>(b.get<double>());
    }
    // Equal sizes matter for the object walk below: with the same number of keys, finding each key
    // of one side in the other proves the key sets equal.
    if (a.type() != b.type() || a.size() != b.size()) {
        return false;
    }
    if (a.is_array()) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!SameJson(a[i], b[i])) {
                return false;
            }
        }
        return true;
    }
    if (a.is_object()) {
        for (const auto& [key, value] : a.items()) {
            // The key is tested first, since b is const and reading an absent key from a const
            // object is undefined.
            if (!b.contains(key) || !SameJson(value, b[key])) {
                return false;
            }
        }
        return true;
    }
    return a == b;
}

// The written form differs from the input where the writer normalises: 3.0 becomes 3, a type gets
// its full name, missing nested fields get their defaults, and 4294967295 becomes -1, the same 32
// bits read as signed. The mask 5 is binary 101, so it holds layers 0 and 2. The smallest int is
// spelled -2147483647 - 1 because 2147483648 doesn't fit an int before the minus is applied.
const RoundTripCase kCases[] = {
    {"bool true", "b", "true", nullptr, [](const Probe& p, AssetDatabase&) { EXPECT_TRUE(p.b); }},
    {"bool false", "b", "false", nullptr, nullptr},
    {"int", "i", "42", nullptr, [](const Probe& p, AssetDatabase&) { EXPECT_EQ(p.i, 42); }},
    {"int minimum", "i", "-2147483648", nullptr,
     [](const Probe& p, AssetDatabase&) { EXPECT_EQ(p.i, -2147483647 - 1); }},
    {"int spelled as a whole float", "i", "3.0", "3", nullptr},
    {"float", "f", "0.1", nullptr, [](const Probe& p, AssetDatabase&) { EXPECT_EQ(p.f, 0.1f); }},
    {"float from a whole number", "f", "7", nullptr, nullptr},
    {"float NaN", "f", "\"NaN\"", nullptr,
     [](const Probe& p, AssetDatabase&) { EXPECT_TRUE(std::isnan(p.f)); }},
    {"float infinity", "f", "\"-Infinity\"", nullptr,
     [](const Probe& p, AssetDatabase&) { EXPECT_TRUE(std::isinf(p.f) && p.f < 0); }},
    {"empty text", "s", "\"\"", nullptr,
     [](const Probe& p, AssetDatabase&) { EXPECT_EQ(p.s, ""); }},
    {"text with non-ASCII letters", "s", "\"Zürich \\u00e9\"", nullptr,
     [](const Probe& p, AssetDatabase&) { EXPECT_EQ(p.s, "Zürich é"); }},
    {"no text", "opt", "null", nullptr,
     [](const Probe& p, AssetDatabase&) { EXPECT_FALSE(p.opt.has_value()); }},
    {"the empty text is not no text", "opt", "\"\"", nullptr,
     [](const Probe& p, AssetDatabase&) {
         ASSERT_TRUE(p.opt.has_value());
         EXPECT_EQ(*p.opt, "");
     }},
    {"optional text", "opt", "\"go\"", nullptr, nullptr},
    {"enum by name", "mode", "\"Unscaled\"", nullptr,
     [](const Probe& p, AssetDatabase&) { EXPECT_EQ(p.mode, datatest::Mode::Unscaled); }},
    {"enum by number, written by name", "mode", "2", "\"Fixed\"", nullptr},
    {"enum number outside the members is kept", "mode", "7", "7",
     [](const Probe& p, AssetDatabase&) { EXPECT_EQ(static_cast<int>(p.mode), 7); }},
    {"negative enum number is kept", "mode", "-1", "-1", nullptr},
    {"small enum at the top of its range", "small", "255", "255",
     [](const Probe& p, AssetDatabase&) { EXPECT_EQ(static_cast<int>(p.small), 255); }},
    {"Vector2", "v2", "[1.5, -2]", nullptr, nullptr},
    {"Vector3", "v3", "[1, 2, 3]", nullptr,
     [](const Probe& p, AssetDatabase&) { EXPECT_EQ(p.v3, Vector3(1, 2, 3)); }},
    {"Vector4", "v4", "[1, 2, 3, 4]", nullptr, nullptr},
    {"zero quaternion stays zero", "q", "[0, 0, 0, 0]", nullptr,
     [](const Probe& p, AssetDatabase&) {
         // All zeros must not turn into the identity rotation, whose w is 1.
         EXPECT_EQ(p.q.x, 0.0f);
         EXPECT_EQ(p.q.y, 0.0f);
         EXPECT_EQ(p.q.z, 0.0f);
         EXPECT_EQ(p.q.w, 0.0f);
     }},
    {"quaternion is not normalised", "q", "[1, 2, 3, 4]", nullptr,
     [](const Probe& p, AssetDatabase&) {
         // This quaternion has a length of about 5.48, so normalising would turn x into about
         // 0.18.
         EXPECT_EQ(p.q.x, 1.0f);
         EXPECT_EQ(p.q.w, 4.0f);
     }},
    {"colour without alpha is opaque", "c", "[1, 0.5, 0]", "[1, 0.5, 0, 1]", nullptr},
    {"clear colour", "c", "[0, 0, 0, 0]", nullptr, nullptr},
    {"layer mask", "mask", "5", nullptr,
     [](const Probe& p, AssetDatabase&) { EXPECT_TRUE(p.mask.Contains(2)); }},
    {"every layer as an unsigned mask", "mask", "4294967295", "-1", nullptr},
    {"object reference", "go", "{\"object\": \"other\"}", nullptr,
     [](const Probe& p, AssetDatabase&) {
         ASSERT_TRUE(p.go);
         EXPECT_EQ(p.go->name(), "other");
     }},
    {"null reference", "go", "null", nullptr,
     [](const Probe& p, AssetDatabase&) { EXPECT_FALSE(p.go); }},
    {"transform of an object", "tr", "{\"object\": \"other\"}",
     "{\"object\": \"other\", \"component\": \"engine::Transform\"}", nullptr},
    {"component by the field's type", "target", "{\"object\": \"other\"}",
     "{\"object\": \"other\", \"component\": \"DataTest::Target\"}", nullptr},
    {"second component of a type", "target",
     "{\"object\": \"twin\", \"component\": \"Target\", \"index\": 1}",
     "{\"object\": \"twin\", \"component\": \"DataTest::Target\", \"index\": 1}",
     [](const Probe& p, AssetDatabase&) {
         ASSERT_TRUE(p.target);
         // components() starts with the transform, so the two Targets sit in slots 1 and 2.
         // "index": 1 counts only components of the named type, from 0, which makes it slot 2.
         EXPECT_EQ(p.target.get(), p.target->gameObject().components()[2].get());
     }},
    {"asset, shared by identity", "asset", "{\"asset\": \"counters/A\"}", nullptr,
     [](const Probe& p, AssetDatabase& assets) {
         // Compared by address: the field must hold the database's own instance, not a second copy
         // with equal values.
         EXPECT_EQ(p.asset.get(), assets.LoadAsset("counters/A"));
         EXPECT_EQ(p.asset->value, 3);
     }},
    {"asset of a subclass through a base reference", "anyAsset", "{\"asset\": \"ranges/R\"}",
     nullptr, nullptr},
    {"template root", "tmpl", "{\"template\": \"things/Thing\"}", nullptr,
     [](const Probe& p, AssetDatabase& assets) {
         EXPECT_EQ(p.tmpl.get(), assets.LoadTemplate("things/Thing"));
     }},
    {"template's root component", "tmplTarget",
     "{\"template\": \"things/Thing\", \"component\": \"Target\"}",
     "{\"template\": \"things/Thing\", \"component\": \"DataTest::Target\"}", nullptr},
    {"any object: a component", "anything", "{\"object\": \"other\", \"component\": \"Target\"}",
     "{\"object\": \"other\", \"component\": \"DataTest::Target\"}", nullptr},
    {"any object: an asset", "anything", "{\"asset\": \"counters/A\"}", nullptr, nullptr},
    {"list of numbers", "ints", "[1, 2, 3]", nullptr,
     [](const Probe& p, AssetDatabase&) {
         EXPECT_EQ(p.ints, (std::vector<int>{1, 2, 3}));
     }},
    {"empty list", "ints", "[]", nullptr, nullptr},
    {"list of flags", "flags", "[true, false, true]", nullptr, nullptr},
    {"list of texts", "texts", "[\"a\", \"\"]", nullptr, nullptr},
    {"list of references", "targets", "[{\"object\": \"other\"}, null]",
     "[{\"object\": \"other\", \"component\": \"DataTest::Target\"}, null]",
     [](const Probe& p, AssetDatabase&) {
         ASSERT_EQ(p.targets.size(), 2u);
         EXPECT_FALSE(p.targets[1]);
     }},
    {"nested value, defaults filled in", "nested",
     "{\"weight\": 2, \"pair\": {\"key\": 1, \"label\": \"x\"}, \"children\": [{\"weight\": 3}]}",
     "{\"weight\": 2, \"pair\": {\"key\": 1, \"label\": \"x\"}, \"children\": [{\"weight\": 3, "
     "\"pair\": {\"key\": 0, \"label\": \"\"}, \"children\": []}]}",
     [](const Probe& p, AssetDatabase&) {
         ASSERT_EQ(p.nested.children.size(), 1u);
         EXPECT_EQ(p.nested.children[0].weight, 3.0f);
     }},
    {"list of nested values", "nestedList", "[{\"pair\": {\"key\": 5}}]",
     "[{\"weight\": 1, \"pair\": {\"key\": 5, \"label\": \"\"}, \"children\": []}]", nullptr},
    {"callback list with list arguments and a fixed one", "onFloat",
     "{\"calls\": [{\"target\": {\"object\": \"other\", \"component\": \"Target\"}, "
     "\"method\": \"TakeFloat\"}, {\"target\": {\"object\": \"other\"}, \"method\": "
     "\"SetActive\", \"arg\": false}]}",
     "{\"calls\": [{\"target\": {\"object\": \"other\", \"component\": \"DataTest::Target\"}, "
     "\"method\": \"TakeFloat\"}, {\"target\": {\"object\": \"other\"}, \"method\": "
     "\"SetActive\", \"arg\": false}]}",
     [](const Probe& p, AssetDatabase&) { EXPECT_EQ(p.onFloat.GetPersistentEventCount(), 2u); }},
    {"callback list calling an asset", "onNone",
     "{\"calls\": [{\"target\": {\"asset\": \"counters/A\"}, \"method\": \"Add\", \"arg\": 2}]}",
     nullptr, nullptr},
    {"animation curve, keys sorted by time", "curve",
     "{\"keys\": [{\"time\": 1, \"value\": 2}, {\"time\": 0, \"value\": 0, \"inTangent\": "
     "1, \"outTangent\": 1}]}",
     "{\"keys\": [{\"time\": 0, \"value\": 0, \"inTangent\": 1, \"outTangent\": 1}, "
     "{\"time\": 1, \"value\": 2, \"inTangent\": 0, \"outTangent\": 0}]}",
     [](const Probe& p, AssetDatabase&) { EXPECT_NEAR(p.curve.Evaluate(1.0f), 2.0f, 1e-6f); }},
    {"gradient", "gradient",
     "{\"colorKeys\": [{\"color\": [1, 0, 0, 1], \"time\": 0}, {\"color\": [0, 0, 1, 1], "
     "\"time\": 1}], \"alphaKeys\": [{\"alpha\": 0.5, \"time\": 0}], \"mode\": \"Fixed\"}",
     nullptr,
     [](const Probe& p, AssetDatabase&) {
         EXPECT_EQ(p.gradient.mode, Gradient::GradientMode::Fixed);
         // Alpha comes from the single alpha key, 0.5, and not from the fourth number of the
         // colour keys, which is 1.
         EXPECT_EQ(p.gradient.Evaluate(0.0f).a, 0.5f);
     }},
    {"private field", "secret", "9", nullptr,
     [](const Probe& p, AssetDatabase&) { EXPECT_EQ(p.secret(), 9); }},
};

class DataRoundTripTest : public testing::WorldTest,
                          public ::testing::WithParamInterface<RoundTripCase> {
protected:
    // Supplies the names that the rows refer to. The value 3 in counters/A is the one the asset
    // row checks.
    DataRoundTripTest() {
        datatest::RegisterDataTestTypes(registry());
        AddAsset("counters/A", R"({"type": "Counter", "fields": {"value": 3}})");
        AddAsset("ranges/R", R"({"type": "RangeVar", "fields": {"value": 0.5, "max": 1}})");
        AddTemplate("things/Thing", R"({"name": "Thing", "components": [{"type": "Target"}]})");
    }

    // Reads `fields` into the Probe of a small scene and returns what the probe writes back.
    Json ReadAndWrite(const std::string& field, const Json& value, Probe*& probe,
                      DataErrors& errors) {
        Json fields = Json::object();
        fields[field] = value;
        Json document = Json::parse(R"({"objects": [
            {"id": "probe", "name": "probe", "components": [{"type": "Probe"}]},
            {"id": "other", "name": "other", "components": [{"type": "Target"}]},
            {"id": "twin", "name": "twin", "components": [{"type": "Target"}, {"type": "Target"}]}
        ]})");
        document["objects"][0]["components"][0]["fields"] = fields;

        // Each pass gets its own scene name, and the first pass's scene is left in place while the
        // second is read.
        Scene scene = world().scenes().CreateScene("RoundTrip" + std::to_string(++scenes_));
        ReadContext context(registry(), "content/scenes/RoundTrip.json", errors);
        context.source = &assets();
        ActivationBatch batch(world());
        ObjectReader reader(context);
        // All objects are created before any field is applied, because the probe comes first and
        // may refer to "other" or "twin", which don't exist until later in the loop.
        for (const Json& object : document["objects"]) {
            reader.CreateTree(object, nullptr, scene);
        }
        reader.ApplyFields();
        // Returns a JSON null and leaves `probe` untouched, so a caller that set it to null
        // beforehand can tell that reading failed.
        if (!errors.empty()) {
            return nullptr;
        }
        probe = reader.objects().at("probe")->GetComponent<Probe>();
        WriteContext writer(registry());
        writer.source = &assets();
        for (const auto& [id, object] : reader.objects()) {
            // Turns the reader's id-to-object map around, since the writer starts from an object
            // and needs the id to put in its reference.
            writer.ids[object] = id;
        }
        const TypeInfo& type = *registry().InfoOf(typeid(Probe));
        const Json written = WriteFields(type, probe, writer);
        EXPECT_TRUE(writer.errors.empty());
        // WriteFields returns the whole Probe, from which the one field under test is picked. The
        // field must be among those written, as `written` is const and can't supply a missing key.
        return written[field];
    }

    int scenes_ = 0;
};

TEST_P(DataRoundTripTest, ReadsWritesAndReadsBack) {
    const RoundTripCase& c = GetParam();
    const Json input = Json::parse(c.input);
    const Json expected = c.written != nullptr ? Json::parse(c.written) : input;

    DataErrors errors;
    Probe* first = nullptr;
    const Json written = ReadAndWrite(c.field, input, first, errors);
    for (const DataError& error : errors) {
        ADD_FAILURE() << error.Format();
    }
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(SameJson(written, expected))
        << "written " << written.dump() << ", expected " << expected.dump();
    if (c.check) {
        c.check(*first, assets());
    }

    // What was written reads back to the same value.
    Probe* second = nullptr;
    // Feeds the written form back in, not the original input: for 3.0 this pass reads 3 and must
    // write 3 again.
    const Json again = ReadAndWrite(c.field, written, second, errors);
    // The first pass left `errors` empty, or the test would have ended above, so an entry here
    // comes from the second read. The message is built only on failure, when front() has an
    // element.
    ASSERT_TRUE(errors.empty()) << errors.front().Format();
    EXPECT_TRUE(SameJson(again, written)) << "rewritten " << again.dump();
    if (c.check) {
        c.check(*second, assets());
    }
}

// Test names may hold only letters, digits and underscores, so other characters are replaced: "int
// minimum" becomes "int_minimum". Row names must still differ after that.
INSTANTIATE_TEST_SUITE_P(EveryFieldType, DataRoundTripTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RoundTripCase>& param) {
                             std::string name;
                             for (const char* p = param.param.name; *p != '\0'; ++p) {
                                 // isalnum is undefined for most negative values, which a plain
                                 // char can hold.
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace engine
