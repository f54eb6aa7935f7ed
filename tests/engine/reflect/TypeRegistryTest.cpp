// What the registry knows of a type, how data names resolve, inheritance of descriptions from
// bases that are never named, reflective property access and field copies.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/ComponentFactory.h"
#include "tests/support/DataTestTypes.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

using namespace datatest;

// Most tests look a type up by name through Info and question the TypeInfo they get, against the
// data test types that the fixture's constructor puts in the world's registry. The naming tests
// fill a TypeRegistry of their own instead, so their deliberate clashes stay out of the shared
// one. Where a test writes through reflection, it reads the result back through the object's
// ordinary members or accessors, so the two routes to the same data check each other.
class ReflectTypeRegistryTest : public testing::WorldTest {
protected:
    ReflectTypeRegistryTest() { RegisterDataTestTypes(registry()); }
    // Hands out the registry's own description, not a copy, so tests can compare the addresses of
    // two lookups to prove that they reached the same type.
    const TypeInfo& Info(const char* name) {
        const TypeInfo* info = registry().Find(name);
        EXPECT_NE(info, nullptr) << name;
        return *info;
    }
};

namespace a {
// Shares its last name part with b::Thing below, which lets one short name match two distinct C++
// types.
struct Thing : Component {};
}  // namespace a
namespace b {
struct Thing : Component {};
}  // namespace b

TEST_F(ReflectTypeRegistryTest, NamesResolveByAnyUniqueTrailingPart) {
    const TypeInfo& full = Info("DataTest::Recorder");
    EXPECT_EQ(&Info("Recorder"), &full);
    EXPECT_EQ(full.name(), "DataTest::Recorder");

    TypeRegistry local;
    local.Register<a::Thing>("Game::A::Thing");
    local.Register<b::Thing>("Game::B::Thing");
    std::string error;
    // "Thing" ends both registered names, so no type is chosen and the message lists both
    // candidates.
    EXPECT_EQ(local.Resolve("Thing", error), nullptr);
    EXPECT_EQ(error, "the type name \"Thing\" is ambiguous: Game::A::Thing Game::B::Thing");
    // One more name part settles it: "A::Thing" ends Game::A::Thing but not Game::B::Thing.
    EXPECT_NE(local.Resolve("A::Thing", error), nullptr);
    // The match is on whole name parts, with no nearest guess. The full comparison below also
    // shows that the new message replaces the ambiguity text instead of being added to it.
    EXPECT_EQ(local.Resolve("Thingy", error), nullptr);
    EXPECT_EQ(error, "unknown type \"Thingy\"");
}

TEST_F(ReflectTypeRegistryTest, RegisteringTwiceOtherwiseThrows) {
    TypeRegistry local;
    local.Register<a::Thing>("X::Thing");
    // Repeating the same pair of type and name is harmless. The two lines after it each break one
    // half of the pairing: a second type under a taken name, then a second name for a known type.
    EXPECT_NO_THROW(local.Register<a::Thing>("X::Thing"));
    EXPECT_THROW(local.Register<b::Thing>("X::Thing"), ArgumentError);
    EXPECT_THROW(local.Register<a::Thing>("Y::Thing"), ArgumentError);
}

TEST_F(ReflectTypeRegistryTest, FieldsComeFromBasesThatAreNeverNamed) {
    const TypeInfo& intVar = Info("IntVar");
    ASSERT_NE(intVar.base(), nullptr);
    // The base has a description that is reachable through base(), but it is not in the name
    // index, so looking up its own name finds nothing.
    EXPECT_FALSE(intVar.base()->named());
    EXPECT_EQ(registry().Find(intVar.base()->name()), nullptr);

    IntVar variable;
    void* owner = nullptr;
    // FindField gives two results: the description, and through owner the object that the field's
    // address is counted from. Address must be given that owner, because the field may belong to a
    // base and not to the type that was asked.
    const FieldInfo* value = intVar.FindField("value", intVar.FromObject(&variable), owner);
    ASSERT_NE(value, nullptr);
    // Private access is reported as a fact about the field; it does not stop the write through
    // Address that follows.
    EXPECT_EQ(value->access(), Access::Private);
    *static_cast<int*>(value->Address(owner)) = 12;
    EXPECT_EQ(variable.Value(), 12);

    const TypeInfo& range = Info("RangeVar");
    std::vector<std::string> names;
    RangeVar rangeVariable;
    // The exact list pins the order as well as the names: value comes before min and max, and no
    // field is visited twice.
    range.ForEachField(range.FromObject(&rangeVariable),
                       [&](const FieldInfo& field, void*) { names.push_back(field.name()); });
    EXPECT_EQ(names, (std::vector<std::string>{"value", "min", "max"}));
    EXPECT_TRUE(range.IsSubclassOf(Info("engine::Asset")));
}

TEST_F(ReflectTypeRegistryTest, ComponentFactsComeFromTheType) {
    const TypeInfo& recorder = Info("Recorder");
    EXPECT_TRUE(recorder.isComponent());
    EXPECT_EQ(recorder.executionOrder(), 0);
    EXPECT_EQ(Info("EarlyRecorder").executionOrder(), -100);
    EXPECT_EQ(Info("LateRecorder").executionOrder(), 50);
    // Compares the whole mask, so a step too many fails as surely as a missing one. Target, on the
    // next line, shows that a component may have no steps at all.
    EXPECT_EQ(recorder.steps(), StepMask(kStepAwake | kStepOnEnable | kStepStart));
    EXPECT_EQ(Info("Target").steps(), 0u);
    // Stops the test unless there is exactly one entry, since the next line reads index 0.
    ASSERT_EQ(Info("NeedsBody").requiredComponents().size(), 1u);
    EXPECT_EQ(Info("NeedsBody").requiredComponents()[0], &Info("Body"));
    EXPECT_TRUE(Info("Probe").canCreate());
    EXPECT_FALSE(Info("AbstractPart").canCreate());
    EXPECT_TRUE(Info("Counter").isAsset());
    EXPECT_TRUE(Info("Nested").isStruct());
    EXPECT_TRUE(Info("Target").IsSubclassOf(Info("engine::Component")));
}

TEST_F(ReflectTypeRegistryTest, EngineOperationsBindOnEveryComponent) {
    std::vector<const MethodInfo*> methods;
    Info("Target").FindMethods("enabled", methods);
    ASSERT_EQ(methods.size(), 1u);
    EXPECT_EQ(methods[0]->Signature(), "(bool)");
    // Emptied so that the count below stands for the second lookup alone.
    methods.clear();
    Info("engine::GameObject").FindMethods("SetActive", methods);
    EXPECT_EQ(methods.size(), 1u);
}

TEST_F(ReflectTypeRegistryTest, PropertiesReadAndWriteUntypedValues) {
    Counter counter;
    int changes = 0;
    // Counting the event separates a call of the property's setter from a bare write to the field:
    // only the setter can raise it.
    counter.ValueChanged.AddListener([&changes] { ++changes; });
    const PropertyInfo* value = Info("Counter").FindProperty("Value");
    ASSERT_NE(value, nullptr);
    value->Set(counter, Variant(5));
    EXPECT_EQ(counter.value, 5);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(std::get<int>(value->Get(counter)), 5);
    // A value of the wrong type is refused before the setter runs, so the change count is still 1
    // afterwards.
    EXPECT_THROW(value->Set(counter, Variant(std::string("five"))), ArgumentError);
    EXPECT_EQ(changes, 1);

    IntVar intVar;
    const PropertyInfo* inherited = Info("IntVar").FindProperty("Value");
    ASSERT_NE(inherited, nullptr);
    inherited->Set(intVar, Variant(3));
    EXPECT_EQ(intVar.Value(), 3);
    EXPECT_EQ(Info("Probe").FindProperty("Value"), nullptr);
    // Here the value fits but the object does not: a Counter is not the type that owns this
    // property. That gives InvalidCastError, while a value that does not fit gives ArgumentError.
    EXPECT_THROW(inherited->Set(counter, Variant(1)), InvalidCastError);
}

TEST_F(ReflectTypeRegistryTest, ObjectPropertiesCheckTheObjectsType) {
    GameObject& holder = Make("Holder");
    TransformVar variable;
    const PropertyInfo* value = Info("TransformVar").FindProperty("Value");
    ASSERT_NE(value, nullptr);
    // The variant carries a plain Ref<Object>, so the compiler cannot tell a transform from any
    // other object and the property has to check at run time.
    value->Set(variable, Variant(Ref<Object>(&holder.transform())));
    EXPECT_EQ(variable.Value().get(), &holder.transform());
    // A game object is not a transform. The refusal must come before anything is stored, which is
    // why the old reference is checked again below.
    EXPECT_THROW(value->Set(variable, Variant(Ref<Object>(&holder))), ArgumentError);
    EXPECT_EQ(variable.Value().get(), &holder.transform());
    // An empty variant is a valid value for an object property and clears the reference.
    value->Set(variable, Variant());
    EXPECT_FALSE(variable.Value());
}

TEST_F(ReflectTypeRegistryTest, CopyFieldsPublicOnlyLeavesPrivateFields) {
    GameObject& from = Make("From");
    GameObject& to = Make("To");
    std::string error;
    auto& source = static_cast<Probe&>(*AddComponentOfType(from, Info("Probe"), error));
    auto& copy = static_cast<Probe&>(*AddComponentOfType(to, Info("Probe"), error));
    source.i = 3;
    source.ints = {1, 2};
    source.go = Ref<GameObject>(&from);
    const TypeInfo& probe = Info("Probe");
    // FindField fills this in before Address reads it, even within the single expression below,
    // because the function part of a call is evaluated before its arguments since C++17.
    void* owner = nullptr;
    *static_cast<int*>(
        probe.FindField("secret", probe.FromObject(&source), owner)->Address(owner)) = 5;

    // The last argument limits the copy to public fields: secret is 5 in the source and stays 0 in
    // the copy until the second call passes false.
    CopyFields(probe, source, copy, true);
    EXPECT_EQ(copy.i, 3);
    EXPECT_EQ(copy.ints, source.ints);
    EXPECT_EQ(copy.go.get(), &from);  // shallow: the same object
    EXPECT_EQ(copy.secret(), 0);
    CopyFields(probe, source, copy, false);
    EXPECT_EQ(copy.secret(), 5);
}

TEST_F(ReflectTypeRegistryTest, AddingByTypeAddsRequiredSiblingsFirst) {
    GameObject& object = Make("Needy");
    std::string error;
    Component* needy = AddComponentOfType(object, Info("NeedsBody"), error);
    ASSERT_NE(needy, nullptr);
    // One component is on the object before the add. The Body then takes index 1 and the requester
    // index 2, so a requirement is already in place when the component that needs it arrives.
    ASSERT_EQ(object.components().size(), 3u);
    EXPECT_NE(dynamic_cast<Body*>(object.components()[1].get()), nullptr);
    EXPECT_EQ(object.components()[2].get(), needy);
    AddComponentOfType(object, Info("NeedsBody"), error);
    EXPECT_EQ(object.components().size(), 4u);  // the Body is there already

    // A requirement that cannot be met refuses the whole request: the result is null and the error
    // names both types in full.
    EXPECT_EQ(AddComponentOfType(object, Info("NeedsPart"), error), nullptr);
    EXPECT_EQ(error,
              "DataTest::NeedsPart requires a DataTest::AbstractPart on its object, which cannot "
              "be added (it is abstract or unregistered)");
}

}  // namespace
}  // namespace engine
