/*
 * Supplies sample types that describe themselves to the engine's reflection and a log that shows
 * what the engine did with them. Most types have a static Reflect that binds field, property and
 * method names to members, and RegisterDataTestTypes enters the types in a registry under their
 * DataTest names. Call targets and life-cycle recorders append text to one shared list, so a test
 * can compare calls across objects in the order they happened. Nothing here empties that list, so
 * a test that compares all of it must clear it first.
 */
#pragma once
// Small reflected types the data-layer tests read and write: a component with a field of every
// supported kind, call targets that record what reached them, life-cycle recorders with
// execution orders, required siblings, and assets (one generic base never registered by name).

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/callbacks/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Math.h"
#include "engine/reflect/TypeRegistry.h"

namespace datatest {

using namespace engine;

// What reached the recorders and call targets, in order.
inline std::vector<std::string>& Record() {
    // A static inside an inline function is one object for the whole program, so every source file
    // that includes this header appends to the same list. It is returned by mutable reference,
    // which lets tests clear it.
    static std::vector<std::string> record;
    return record;
}

enum class Mode { Scaled = 0, Unscaled = 1, Fixed = 2 };
// Stored in a single byte, unlike Mode, so code that writes enum fields must respect the
// underlying size. Writing a whole int here would run over the neighbouring bytes.
enum class Small : uint8_t { A = 0, B = 1 };

struct Pair {
    int key = 0;
    std::string label;
    static void Reflect(TypeBuilder<Pair>& type) {
        type.Field("key", &Pair::key).Field("label", &Pair::label);
    }
};

struct Nested {
    float weight = 1.0f;
    Pair pair;
    // The type contains a list of itself, so its description is recursive. Code that walks it must
    // follow the actual elements, where an empty list ends the descent.
    std::vector<Nested> children;
    static void Reflect(TypeBuilder<Nested>& type) {
        type.Field("weight", &Nested::weight)
            .Field("pair", &Nested::pair)
            .Field("children", &Nested::children);
    }
};

// The number can change by three routes, and only SetValue raises the event. The field "value" and
// the property "Value" differ just by case, so lookups by name must be case-sensitive.
class Counter : public Asset {
public:
    int value = 0;
    // May point to another counter or back to this one, so references between assets can form a
    // cycle.
    Ref<Counter> other;
    CallbackList<> ValueChanged;
    // Left out of Reflect, so it counts load callbacks without becoming part of the asset's data.
    int loadedCalls = 0;

    int Value() const { return value; }
    void SetValue(int v) {
        // Stored before the event is raised, so listeners already read the new value. Setting an
        // equal value still notifies.
        value = v;
        ValueChanged.Invoke();
    }
    // Changes the number without raising ValueChanged, unlike SetValue.
    void Add(int n) { value += n; }
    void OnAssetLoaded() override { ++loadedCalls; }

    static void Reflect(TypeBuilder<Counter>& type) {
        type.Field("value", &Counter::value)
            .Field("other", &Counter::other)
            .Field("ValueChanged", &Counter::ValueChanged)
            .Property("Value", &Counter::Value, &Counter::SetValue)
            .Method("Add", &Counter::Add);
    }
};

// A generic base that is never registered by name: its subclasses get its fields.
template <typename T>
class Variable : public Asset {
public:
    T Value() const { return value; }
    // Plain storage with no event, in contrast to Counter.
    void SetValue(T v) { value = v; }
    static void Reflect(TypeBuilder<Variable>& type) {
        // The member is protected, and it is described with private access while the property
        // gives the public route to it.
        type.Field("value", &Variable::value, Access::Private)
            .Property("Value", &Variable::Value, &Variable::SetValue);
    }

protected:
    T value{};
};

// The Reflect it inherits takes a builder for Variable<int> and not for IntVar, so its fields are
// described as those of the base.
class IntVar : public Variable<int> {};  // no Reflect of its own

class TransformVar : public Variable<Ref<Transform>> {};

class RangeVar : public Variable<float> {
public:
    float min = 0.0f;
    float max = 0.0f;
    static void Reflect(TypeBuilder<RangeVar>& type) {
        // This Reflect hides the inherited one, so the base is named explicitly. Without that call
        // the description would hold min and max but not the value.
        type.Base<Variable<float>>().Field("min", &RangeVar::min).Field("max", &RangeVar::max);
    }
};

// Every recording method writes the object's name, the method and the arguments as received, for
// example "A.TakeTwo 1.5 3". One log line thus shows both which object was called and how its
// arguments were converted.
class Target : public Component {
public:
    Ref<Target> peer;
    float speed = 0.0f;

    void Ping() { Record().push_back(name() + ".Ping"); }
    void TakeFloat(float v) { Record().push_back(name() + ".TakeFloat " + Format(v)); }
    void TakeInt(int v) { Record().push_back(name() + ".TakeInt " + std::to_string(v)); }
    void TakeBool(bool v) { Record().push_back(name() + ".TakeBool " + (v ? "true" : "false")); }
    void TakeText(const std::string& v) { Record().push_back(name() + ".TakeText " + v); }
    void TakeObject(GameObject* v) {
        // A null object is a valid argument and is logged as "null". TakeTarget takes a reference
        // instead and has no such case.
        Record().push_back(name() + ".TakeObject " + (v != nullptr ? v->name() : "null"));
    }
    void TakeTarget(Target& v) { Record().push_back(name() + ".TakeTarget " + v.name()); }
    void TakeTwo(float a, int b) {
        Record().push_back(name() + ".TakeTwo " + Format(a) + " " + std::to_string(b));
    }
    void TakeFour(int a, float b, bool c, const std::string& d) {
        Record().push_back(name() + ".TakeFour " + std::to_string(a) + " " + Format(b) + " " +
                           (c ? "true" : "false") + " " + d);
    }
    // Throws before anything is recorded, so a call leaves no entry and what follows depends on
    // how the caller treats exceptions.
    void Boom() { throw std::runtime_error("boom from " + name()); }
    float Speed() const { return speed; }
    void SetSpeed(float v) {
        speed = v;
        // Logs on the property route only. A direct write to the speed field leaves no entry, so
        // the log tells the two apart.
        Record().push_back(name() + ".Speed " + Format(v));
    }

    static void Reflect(TypeBuilder<Target>& type) {
        type.Field("peer", &Target::peer)
            .Field("speed", &Target::speed)
            .Method("Ping", &Target::Ping)
            .Method("TakeFloat", &Target::TakeFloat)
            .Method("TakeInt", &Target::TakeInt)
            .Method("TakeBool", &Target::TakeBool)
            .Method("TakeText", &Target::TakeText)
            .Method("TakeObject", &Target::TakeObject)
            .Method("TakeTarget", &Target::TakeTarget)
            .Method("TakeTwo", &Target::TakeTwo)
            .Method("TakeFour", &Target::TakeFour)
            .Method("Boom", &Target::Boom)
            .Property("Speed", &Target::Speed, &Target::SetSpeed);
    }

    static std::string Format(float v) {
        // Always gives six decimals for finite values, so the zeros trimmed below are fractional
        // ones: 1.5 goes from "1.500000" to "1.5", and 100 becomes "100." and then "100". Anything
        // that rounds to zero at six decimals is logged as 0.
        std::string text = std::to_string(v);
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.') {
            text.pop_back();
        }
        return text;
    }
};

// Members start at fixed defaults, so a test can tell a field that was written from one left
// alone.
class Probe : public Component {
public:
    bool b = false;
    int i = 0;
    float f = 0.0f;
    std::string s;
    // Can be absent, which the plain string above cannot express.
    std::optional<std::string> opt;
    Mode mode = Mode::Scaled;
    Small small = Small::A;
    Vector2 v2;
    Vector3 v3;
    Vector4 v4;
    Quaternion q;
    Color c;
    LayerMask mask;
    Ref<GameObject> go;
    Ref<Transform> tr;
    Ref<Target> target;
    Ref<Counter> asset;
    // Accepts any kind of asset, while the field above it is limited to Counter.
    Ref<Asset> anyAsset;
    Ref<GameObject> tmpl;
    Ref<Target> tmplTarget;
    Ref<Object> anything;
    std::vector<int> ints;
    // The standard library packs this vector into bits, so its elements have no bool address.
    // Generic list code that takes a pointer to an element needs a separate path for it.
    std::vector<bool> flags;
    std::vector<std::string> texts;
    std::vector<Ref<Target>> targets;
    Nested nested;
    std::vector<Nested> nestedList;
    CallbackList<float> onFloat;
    CallbackList<> onNone;
    AnimationCurve curve;
    Gradient gradient;

    // Lets a test read the private field after it was set through reflection, since there is no
    // public setter.
    int secret() const { return secret_; }

    // A member without a line here is unknown to the registry, so a new field has to be added in
    // both places. The quoted name is the key used for lookup and may differ from the member, as
    // "secret" does from secret_.
    static void Reflect(TypeBuilder<Probe>& type) {
        type.Field("b", &Probe::b)
            .Field("i", &Probe::i)
            .Field("f", &Probe::f)
            .Field("s", &Probe::s)
            .Field("opt", &Probe::opt)
            .Field("mode", &Probe::mode)
            .Field("small", &Probe::small)
            .Field("v2", &Probe::v2)
            .Field("v3", &Probe::v3)
            .Field("v4", &Probe::v4)
            .Field("q", &Probe::q)
            .Field("c", &Probe::c)
            .Field("mask", &Probe::mask)
            .Field("go", &Probe::go)
            .Field("tr", &Probe::tr)
            .Field("target", &Probe::target)
            .Field("asset", &Probe::asset)
            .Field("anyAsset", &Probe::anyAsset)
            .Field("tmpl", &Probe::tmpl)
            .Field("tmplTarget", &Probe::tmplTarget)
            .Field("anything", &Probe::anything)
            .Field("ints", &Probe::ints)
            .Field("flags", &Probe::flags)
            .Field("texts", &Probe::texts)
            .Field("targets", &Probe::targets)
            .Field("nested", &Probe::nested)
            .Field("nestedList", &Probe::nestedList)
            .Field("onFloat", &Probe::onFloat)
            .Field("onNone", &Probe::onNone)
            .Field("curve", &Probe::curve)
            .Field("gradient", &Probe::gradient)
            .Field("secret", &Probe::secret_, Access::Private);
    }

private:
    int secret_ = 0;
};

// Callback lists of two and four arguments.
class Relay : public Component {
public:
    // The argument types match Target::TakeTwo, and those of the list below match TakeFour, so
    // both can be connected without conversion.
    CallbackList<float, int> onPair;
    CallbackList<int, float, bool, std::string> onFour;
    static void Reflect(TypeBuilder<Relay>& type) {
        type.Field("onPair", &Relay::onPair).Field("onFour", &Relay::onFour);
    }
};

// Records Awake and OnEnable with its label and what its references see at that moment.
class Recorder : public Component {
    ENGINE_COMPONENT(Recorder)
public:
    // Put in front of each entry, so it must be set before Awake runs, or that entry reads
    // "r.Awake".
    std::string label = "r";
    Ref<Recorder> partner;
    Ref<Counter> counter;

    static void Reflect(TypeBuilder<Recorder>& type) {
        type.Field("label", &Recorder::label)
            .Field("partner", &Recorder::partner)
            .Field("counter", &Recorder::counter);
    }

protected:
    void Awake() override { Record().push_back(label + ".Awake"); }
    void OnEnable() override { Record().push_back(label + ".OnEnable"); }
    void Start() override { Record().push_back(label + ".Start"); }
};

// Inherits the hooks and writes the same kind of entries, so a test needs distinct labels to see
// which recorder ran when.
class EarlyRecorder : public Recorder {
public:
    // A static constant is not virtual, so the order has to be read through the concrete type.
    // Through Recorder this value would not be found.
    static constexpr int kExecutionOrder = -100;
};

class LateRecorder : public Recorder {
public:
    static constexpr int kExecutionOrder = 50;
};

class ControlSlot : public Component {
public:
    Ref<Counter> control;
    static void Reflect(TypeBuilder<ControlSlot>& type) {
        type.Field("control", &ControlSlot::control);
    }
};

class Body : public Component {
public:
    float mass = 1.0f;
    static void Reflect(TypeBuilder<Body>& type) { type.Field("mass", &Body::mass); }
};

// The alias is only a declaration: the class neither creates nor checks for a Body itself, and
// leaves that to whoever adds the component.
class NeedsBody : public Component {
public:
    using RequiredComponents = Requires<Body>;
};

class AbstractPart : public Component {
public:
    virtual void Use() = 0;
};

// Requires a type that cannot be constructed, so the need can be met only by a concrete subclass
// of AbstractPart.
class NeedsPart : public Component {
public:
    using RequiredComponents = Requires<AbstractPart>;
};

inline void RegisterDataTestTypes(TypeRegistry& registry) {
    // Enum names are listed by hand because C++ cannot enumerate them here. A value added to Mode
    // or Small stays unknown by name until it is added to its list.
    registry.RegisterEnum<Mode>(
        "DataTest::Mode",
        {{"Scaled", Mode::Scaled}, {"Unscaled", Mode::Unscaled}, {"Fixed", Mode::Fixed}});
    registry.RegisterEnum<Small>("DataTest::Small", {{"A", Small::A}, {"B", Small::B}});
    registry.Register<Pair>("DataTest::Pair");
    registry.Register<Nested>("DataTest::Nested");
    registry.Register<Counter>("DataTest::Counter");
    // The subclasses are registered while their Variable<T> bases are not, so the inherited fields
    // have to be found through the subclass.
    registry.Register<IntVar>("DataTest::IntVar");
    registry.Register<RangeVar>("DataTest::RangeVar");
    registry.Register<TransformVar>("DataTest::TransformVar");
    registry.Register<Target>("DataTest::Target");
    registry.Register<Probe>("DataTest::Probe");
    registry.Register<Relay>("DataTest::Relay");
    registry.Register<Recorder>("DataTest::Recorder");
    registry.Register<EarlyRecorder>("DataTest::EarlyRecorder");
    registry.Register<LateRecorder>("DataTest::LateRecorder");
    registry.Register<ControlSlot>("DataTest::ControlSlot");
    registry.Register<Body>("DataTest::Body");
    registry.Register<NeedsBody>("DataTest::NeedsBody");
    // Registered as abstract because the pure virtual Use leaves nothing to construct. The name
    // can still be looked up as a type.
    registry.RegisterAbstract<AbstractPart>("DataTest::AbstractPart");
    registry.Register<NeedsPart>("DataTest::NeedsPart");
}

}  // namespace datatest
