// Broken content files, one per case: each load fails with a message naming the file and the
// JSON path, nothing of the broken scene stays or awakes, and the next good scene loads.

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/DataTestTypes.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

// Drives one parameterised test from a table of broken content, each entry pairing a set of
// documents with the errors they must cause. Small helpers build the JSON text, so that an entry
// shows little more than its mistake. The test adds the documents of an entry to the database in
// memory, loads the named scene, and compares the log with the expected lines. It then loads a
// good scene in the same world, which shows that the failure left nothing behind. Entry names also
// become test names, so they must stay distinct after the conversion at the end.
struct BrokenCase {
    // Shown on failure and used for the test name, where each character other than a letter or
    // digit becomes an underscore. Two names that differ only in punctuation would collide.
    const char* name;
    // Keys are relative to the content folder, as in "scenes/Broken.json", while the messages show
    // them with "content/" in front. Being a map, it holds one text per path.
    std::map<std::string, std::string> files;  // content path -> text
    // The bare scene name without folder or extension: "Level01" for scenes/Levels/Level01.json.
    const char* scene;                         // the scene to load
    // Some entries give only part of a line, for instance starting at the JSON path, and so rely
    // on HasLog finding a text inside a longer message. One mistake may need several lines, such
    // as one for the broken asset and one for the scene that refers to it.
    std::vector<std::string> errors;           // lines the log must hold
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenCase. With it, a failure shows the short name instead of a dump of the whole struct.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

// Takes the inside of the list: one object, or several separated by commas. The text goes in as it
// is, without escaping or checking, which lets entries pass faulty objects through.
std::string Scene(const std::string& objects) {
    return "{\"objects\": [" + objects + "]}";
}

// Makes one object named "a" with a single component, so a mistake in its fields is reported under
// /objects/0/components/0/fields when the object comes first in the scene. The fields argument is
// a whole JSON object including its braces, while the type is put between quotes here.
std::string Component(const std::string& type, const std::string& fields) {
    return "{\"name\": \"a\", \"components\": [{\"type\": \"" + type + "\", \"fields\": " + fields +
           "}]}";
}

// Deep(3) gives "[[[]]]". The result is valid JSON, so it is the depth that gets refused and not
// the syntax. The depth must not be negative, since the cast to an unsigned size would turn it
// into a huge length.
std::string Deep(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

// DeepChildren(2) nests one object in the children list of another and leaves the innermost list
// empty. Each step opens an object and a list, so the nesting grows by two per child. Unlike Deep,
// this follows the real shape of a scene, where a reader that calls itself for each child could
// run out of stack.
std::string DeepChildren(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += "{\"name\": \"n\", \"children\": [";
    }
    // Closes as many levels as the first loop opened, list before object, so the text stays well
    // formed.
    for (int i = 0; i < depth; ++i) {
        text += "]}";
    }
    return Scene(text);
}

// A valid asset, used by the good scene that is loaded after each broken one.
const char* const kCounter = R"({"type": "Counter", "fields": {"value": 1}})";

// Each entry holds name, files, scene to load and expected errors, in the order of the struct.
// Paths in the messages count from zero: in "missing asset" three plain objects stand before the
// component, so the error is at /objects/3. A new entry should contain a single mistake, because
// the test requires the listed lines but does not object to further ones.
std::vector<BrokenCase> Cases() {
    // Several inputs sit right at a limit. 3000000000 is above 2147483647, the largest signed
    // 32-bit number, and 256 is one more than eight bits can hold. The truncated document has 25
    // characters, so the parser reports column 26, just past the end. The UTF-16 text is built
    // with an explicit length of 6, because without it the string would end at its first zero
    // byte. It starts with the bytes FF FE, the little-endian byte order mark.
    return {
        {"unknown type",
         {{"scenes/Broken.json", Scene(R"({"name": "a", "components": [{"type": "Recorder"},
                                                                  {"type": "NoSuchThing"}]})")}},
         "Broken",
         {"content/scenes/Broken.json: /objects/0/components/1/type: unknown type "
          "\"NoSuchThing\""}},
        {"unknown field",
         {{"scenes/Broken.json", Scene(Component("Recorder", R"({"lable": "x"})"))}},
         "Broken",
         {"content/scenes/Broken.json: /objects/0/components/0/fields/lable: DataTest::Recorder "
          "has no field \"lable\""}},
        {"wrong value type",
         {{"scenes/Broken.json", Scene(Component("Recorder", R"({"label": 5})"))}},
         "Broken",
         {"content/scenes/Broken.json: /objects/0/components/0/fields/label: expected a text, got "
          "5"}},
        {"null for a text that always exists",
         {{"scenes/Broken.json", Scene(Component("Recorder", R"({"label": null})"))}},
         "Broken",
         {"/objects/0/components/0/fields/label: expected a text, got null"}},
        {"number out of range",
         {{"scenes/Broken.json", Scene(Component("Probe", R"({"i": 3000000000})"))}},
         "Broken",
         {"/objects/0/components/0/fields/i: 3000000000 is out of range for a 32-bit whole "
          "number"}},
        {"unknown enum member",
         {{"scenes/Broken.json", Scene(Component("Probe", R"({"mode": "Sideways"})"))}},
         "Broken",
         {"/objects/0/components/0/fields/mode: \"Sideways\" is not a member of DataTest::Mode "
          "(members: Scaled Unscaled Fixed)"}},
        {"enum number too large for its type",
         {{"scenes/Broken.json", Scene(Component("Probe", R"({"small": 256})"))}},
         "Broken",
         {"/objects/0/components/0/fields/small: 256 is out of range for datatest::Small"}},
        {"dangling id",
         {{"scenes/Broken.json",
           Scene(Component("Recorder", R"({"partner": {"object": "nobody"}})"))}},
         "Broken",
         {"content/scenes/Broken.json: /objects/0/components/0/fields/partner: no object with id "
          "\"nobody\" in this file"}},
        {"reference to an object without the wanted component",
         {{"scenes/Broken.json",
           Scene(Component("Probe", R"({"target": {"object": "x"}})") + R"(, {"id": "x"})")}},
         "Broken",
         {"/objects/0/components/0/fields/target: object \"x\" has no DataTest::Target"}},
        {"asset of the wrong type",
         {{"scenes/Broken.json", Scene(Component("Probe", R"({"asset": {"asset": "ranges/R"}})"))},
          {"assets/ranges/R.json", R"({"type": "RangeVar"})"}},
         "Broken",
         {"/objects/0/components/0/fields/asset: refers to a DataTest::RangeVar, expected a "
          "DataTest::Counter"}},
        {"missing asset",
         {{"scenes/Levels/Level01.json",
           Scene(R"({"name": "a"}, {"name": "b"}, {"name": "c"}, )" +
                 Component("ControlSlot", R"({"control": {"asset": "controls/Blue"}})"))}},
         "Level01",
         {"content/scenes/Levels/Level01.json: /objects/3/components/0/fields/control: no asset "
          "\"controls/Blue\""}},
        {"asset path leaving the content folder",
         {{"scenes/Broken.json",
           Scene(Component("ControlSlot", R"({"control": {"asset": "../secret"}})"))}},
         "Broken",
         {"/objects/0/components/0/fields/control: \"../secret\" is not a valid asset path"}},
        {"missing template",
         {{"scenes/Broken.json",
           Scene(Component("Probe", R"({"tmpl": {"template": "tiles/Nope"}})"))}},
         "Broken",
         {"content/scenes/Broken.json: /objects/0/components/0/fields/tmpl: no template "
          "\"tiles/Nope\""}},
        {"broken asset",
         {{"scenes/Broken.json",
           Scene(Component("ControlSlot", R"({"control": {"asset": "c/Bad"}})"))},
          {"assets/c/Bad.json", R"({"type": "Counter", "fields": {"valu": 1}})"}},
         "Broken",
         {"content/assets/c/Bad.json: /fields/valu: DataTest::Counter has no field \"valu\"",
          "content/scenes/Broken.json: /objects/0/components/0/fields/control: the asset "
          "\"c/Bad\" could not be loaded (content/assets/c/Bad.json has errors)"}},
        {"asset referring to a broken asset",
         {{"scenes/Broken.json",
           Scene(Component("ControlSlot", R"({"control": {"asset": "c/A"}})"))},
          {"assets/c/A.json", R"({"type": "Counter", "fields": {"other": {"asset": "c/B"}}})"},
          {"assets/c/B.json", R"({"type": "Counter", "fields": {"value": "x"}})"}},
         "Broken",
         {"content/assets/c/B.json: /fields/value: expected a whole number, got \"x\"",
          "content/assets/c/A.json: /fields/other: the asset \"c/B\" could not be loaded",
          "/objects/0/components/0/fields/control: the asset \"c/A\" could not be loaded"}},
        {"assets referring to each other fail together",
         {{"scenes/Broken.json", Scene(R"({"name": "a", "components": [
                 {"type": "ControlSlot", "fields": {"control": {"asset": "c/A"}}},
                 {"type": "ControlSlot", "fields": {"control": {"asset": "c/B"}}}]})")},
          {"assets/c/A.json",
           R"({"type": "Counter", "fields": {"other": {"asset": "c/B"}, "value": "x"}})"},
          {"assets/c/B.json", R"({"type": "Counter", "fields": {"other": {"asset": "c/A"}}})"}},
         "Broken",
         {"content/assets/c/A.json: /fields/value: expected a whole number, got \"x\"",
          "content/assets/c/B.json: refers to the asset \"c/A\", which could not be loaded",
          "/objects/0/components/1/fields/control: the asset \"c/B\" could not be loaded"}},
        {"asset of an unknown type",
         {{"scenes/Broken.json",
           Scene(Component("ControlSlot", R"({"control": {"asset": "c/U"}})"))},
          {"assets/c/U.json", R"({"type": "Countr"})"}},
         "Broken",
         {"content/assets/c/U.json: /type: unknown type \"Countr\""}},
        {"component type used as an asset",
         {{"scenes/Broken.json",
           Scene(Component("ControlSlot", R"({"control": {"asset": "c/T"}})"))},
          {"assets/c/T.json", R"({"type": "Target"})"}},
         "Broken",
         {"content/assets/c/T.json: /type: \"Target\" is not an asset type"}},
        {"broken template",
         {{"scenes/Broken.json", Scene(Component("Probe", R"({"tmpl": {"template": "t/Bad"}})"))},
          {"templates/t/Bad.json", R"({"name": "Bad", "components": [{"type": "Nope"}]})"}},
         "Broken",
         {"content/templates/t/Bad.json: /components/0/type: unknown type \"Nope\"",
          "content/scenes/Broken.json: /objects/0/components/0/fields/tmpl: the template "
          "\"t/Bad\" could not be loaded"}},
        {"unknown method",
         {{"scenes/Broken.json",
           Scene(
               Component(
                   "Probe",
                   R"({"onNone": {"calls": [{"target": {"object": "t", "component": "Target"}, "method": "Pong"}]}})") +
               R"(, {"id": "t", "components": [{"type": "Target"}]})")}},
         "Broken",
         {"content/scenes/Broken.json: /objects/0/components/0/fields/onNone/calls/0/method: "
          "DataTest::Target has no bindable method \"Pong\""}},
        {"method taking other arguments than the list passes",
         {{"scenes/Broken.json",
           Scene(
               Component(
                   "Probe",
                   R"({"onFloat": {"calls": [{"target": {"object": "t", "component": "Target"}, "method": "TakeInt"}]}})") +
               R"(, {"id": "t", "components": [{"type": "Target"}]})")}},
         "Broken",
         {"/objects/0/components/0/fields/onFloat/calls/0/method: method \"TakeInt\" of "
          "DataTest::Target takes (int), but the list passes (float)"}},
        {"fixed argument of the wrong type",
         {{"scenes/Broken.json",
           Scene(
               Component(
                   "Probe",
                   R"({"onNone": {"calls": [{"target": {"object": "t", "component": "Target"}, "method": "TakeInt", "arg": "ten"}]}})") +
               R"(, {"id": "t", "components": [{"type": "Target"}]})")}},
         "Broken",
         {"/objects/0/components/0/fields/onNone/calls/0/method: the argument \"ten\" does not "
          "fit method \"TakeInt\" of DataTest::Target, which takes (int)"}},
        {"fixed argument for a method without parameters",
         {{"scenes/Broken.json",
           Scene(
               Component(
                   "Probe",
                   R"({"onNone": {"calls": [{"target": {"object": "t"}, "method": "SetActive"}]}})") +
               R"(, {"id": "t"})")}},
         "Broken",
         {"method \"SetActive\" of engine::GameObject takes (bool), but the list passes ()"}},
        {"call without a target",
         {{"scenes/Broken.json",
           Scene(Component("Probe",
                           R"({"onNone": {"calls": [{"target": null, "method": "Ping"}]}})"))}},
         "Broken",
         {"/objects/0/components/0/fields/onNone/calls/0/target: a call needs a target, not null"}},
        {"required sibling that cannot be added",
         {{"scenes/Broken.json", Scene(R"({"name": "a", "components": [{"type": "NeedsPart"}]})")}},
         "Broken",
         {"content/scenes/Broken.json: /objects/0/components/0: DataTest::NeedsPart requires a "
          "DataTest::AbstractPart on its object, which cannot be added (it is abstract or "
          "unregistered)"}},
        {"abstract component",
         {{"scenes/Broken.json",
           Scene(R"({"name": "a", "components": [{"type": "AbstractPart"}]})")}},
         "Broken",
         {"/objects/0/components/0/type: DataTest::AbstractPart cannot be created from data (it "
          "is abstract)"}},
        {"transform listed as a component",
         {{"scenes/Broken.json", Scene(R"({"name": "a", "components": [{"type": "Transform"}]})")}},
         "Broken",
         {"/objects/0/components/0/type: every object has its Transform: set it with "
          "\"transform\""}},
        {"duplicate id",
         {{"scenes/Broken.json", Scene(R"({"id": "x"}, {"id": "x"})")}},
         "Broken",
         {"content/scenes/Broken.json: /objects/1/id: the id \"x\" is used by another object of "
          "this file"}},
        {"unknown key in an object",
         {{"scenes/Broken.json", Scene(R"({"name": "a", "activ": false})")}},
         "Broken",
         {"content/scenes/Broken.json: /objects/0/activ: unknown key \"activ\" in an object"}},
        {"layer out of range",
         {{"scenes/Broken.json", Scene(R"({"name": "a", "layer": 40})")}},
         "Broken",
         {"/objects/0/layer: expected a layer from 0 to 31, got 40"}},
        {"bad rotation",
         {{"scenes/Broken.json", Scene(R"({"name": "a", "transform": {"rotation": [1, 2]}})")}},
         "Broken",
         {"/objects/0/transform/rotation: expected Euler angles [x, y, z] or a quaternion [x, y, "
          "z, w], got a list of 2"}},
        {"not a scene document",
         {{"scenes/Broken.json", "[1, 2]"}},
         "Broken",
         {"content/scenes/Broken.json: expected a scene {\"objects\": [...]}, got a list of 2"}},
        {"truncated JSON",
         {{"scenes/Broken.json", R"({"objects": [{"name": "a")"}},
         "Broken",
         {"content/scenes/Broken.json: malformed JSON: parse error at line 1, column 26"}},
        {"text that is not UTF-8",
         {{"scenes/Broken.json", "{\"objects\": [{\"name\": \"\xff\xfe\"}]}"}},
         "Broken",
         {"content/scenes/Broken.json: malformed JSON: parse error"}},
        {"UTF-16 file",
         {{"scenes/Broken.json", std::string("\xff\xfe{\0\"\0", 6)}},
         "Broken",
         {"content/scenes/Broken.json: the file is UTF-16 text; data files are UTF-8"}},
        {"10,000 nested lists",
         {{"scenes/Broken.json", "{\"objects\": " + Deep(10000) + "}"}},
         "Broken",
         {"content/scenes/Broken.json: the data is nested deeper than 256 levels"}},
        {"10,000 nested children",
         {{"scenes/Broken.json", DeepChildren(10000)}},
         "Broken",
         {"content/scenes/Broken.json: the data is nested deeper than 256 levels"}},
        {"10,000 nested lists in an asset",
         {{"scenes/Broken.json",
           Scene(Component("ControlSlot", R"({"control": {"asset": "c/D"}})"))},
          {"assets/c/D.json",
           "{\"type\": \"Counter\", \"fields\": {\"value\": " + Deep(10000) + "}}"}},
         "Broken",
         {"content/assets/c/D.json: the data is nested deeper than 256 levels"}},
    };
}

// WorldTest is already a fixture, so the parameter comes in through WithParamInterface; deriving
// from TestWithParam would bring in a second testing::Test base.
class AssetsBrokenContentTest : public testing::WorldTest,
                                public ::testing::WithParamInterface<BrokenCase> {
protected:
    // Types must be registered first. Otherwise the entries would fail with an unknown type
    // instead of the mistake they are meant to show, and the good scene could not load either.
    AssetsBrokenContentTest() {
        datatest::RegisterDataTestTypes(registry());
        datatest::Record().clear();
    }
    // Empties the shared record, so that calls made by the good scene don't reach the next test.
    ~AssetsBrokenContentTest() override { datatest::Record().clear(); }
};

// Runs in two halves within one world: the broken scene must fail completely, then a good one must
// load as if nothing had happened. The checks in the first half are EXPECTs, so the second half
// runs even when an error line is missing.
TEST_P(AssetsBrokenContentTest, FailsWithFileAndPathAndTheGameGoesOn) {
    const BrokenCase& c = GetParam();
    for (const auto& [path, text] : c.files) {
        // The texts are handed over in memory, exactly as given. That allows content which is no
        // valid text at all, such as the UTF-16 entry.
        assets().AddDocument(path, text);
    }
    // The good asset and scene are added before the broken load, so they are known to the database
    // while it fails.
    AddAsset("counters/Fine", kCounter);
    AddScene("Fine", Scene(R"({"name": "fine", "components": [{"type": "Recorder",
                                 "fields": {"label": "fine", "counter": {"asset": "counters/Fine"}}}]})"));

    const AsyncOperation broken = world().scenes().LoadSceneAsync(c.scene);
    // The load is asynchronous, and its outcome can be read after one frame.
    StepFrames(1);
    EXPECT_TRUE(broken.failed());
    EXPECT_FALSE(world().scenes().IsLoaded(c.scene));
    // Matters most where a valid component precedes the bad one. In "unknown type" a Recorder
    // comes first, and it must not awake just because the error is found after it.
    EXPECT_TRUE(datatest::Record().empty()) << "a component of the broken file awoke";
    for (const std::string& expected : c.errors) {
        EXPECT_TRUE(HasLog(LogLevel::Error, expected)) << "missing error: " << expected;
    }
    // Prints the whole log only after a failure, since "missing error" alone doesn't show what was
    // logged instead. HasFailure covers all checks made so far in this test.
    if (::testing::Test::HasFailure()) {
        for (const LogEntry& entry : logs()) {
            std::cout << "  logged: " << entry.Format() << "\n";
        }
    }

    const AsyncOperation fine = world().scenes().LoadSceneAsync("Fine");
    // The first frame completes the load. The second leaves room for Start, which may run one
    // frame later.
    StepFrames(2);
    EXPECT_FALSE(fine.failed());
    EXPECT_TRUE(world().scenes().IsLoaded("Fine"));
    // Compares the entire record, not just its end, so a late call from a component of the broken
    // scene would show up as an extra entry.
    EXPECT_EQ(datatest::Record(),
              (std::vector<std::string>{"fine.Awake", "fine.OnEnable", "fine.Start"}));
}

// ValuesIn copies the entries, so the temporary vector returned by Cases may go away. The last
// argument builds a test name from each entry; without it the tests would be named by index.
INSTANTIATE_TEST_SUITE_P(EveryError, AssetsBrokenContentTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<BrokenCase>& param) {
                             // GoogleTest does not accept spaces or punctuation in a test name, so
                             // "10,000 nested lists" becomes "10_000_nested_lists".
                             std::string name;
                             for (const char* p = param.param.name; *p != '\0'; ++p) {
                                 // The cast is needed because isalnum is undefined for negative
                                 // values, which a plain char outside ASCII can have.
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace engine
