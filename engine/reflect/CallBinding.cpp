/*
 * Turns the JSON of a callback list into bound calls and back. ReadCallList checks the outer
 * object and hands out its array of calls. BindCall takes one entry, resolves the target, looks
 * the method up by name on the target's registered type, and chooses an overload by the fixed
 * argument or by the list's own types. It fills the BoundCall only after every check has passed,
 * so a failed bind leaves it untouched. WriteCall produces the same keys from a bound call.
 */
#include "engine/reflect/CallBinding.h"

#include <vector>

#include "engine/reflect/CallbackCodec.h"
#include "engine/reflect/DataContext.h"
#include "engine/reflect/PrimitiveCodecs.h"
#include "engine/reflect/References.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace {

// A GameObject stands for itself and the test accepts every object, so it is the method lookup
// that decides whether a target is suitable.
const ReferenceWant kAnyTarget{&typeid(Object),
                               [](GameObject& object) -> Object* { return &object; },
                               [](Object*) { return true; }};

// Labels "int" and "float" give "(int, float)"; an empty list gives "()".
std::string ListSignature(const CallListShape& list) {
    std::string text = "(";
    for (std::size_t i = 0; i < list.count; ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += list.labels[i];
    }
    return text + ")";
}

// Types must be identical, with no conversions: a list that passes int does not match a method
// taking float. An empty list matches a method without parameters.
bool Matches(const MethodInfo& method, const CallListShape& list) {
    if (method.arity() != list.count) {
        return false;
    }
    for (std::size_t i = 0; i < list.count; ++i) {
        if (method.params()[i].type != list.types[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool ReadCallList(const Json& in, ReadContext& context, Json& callsOut) {
    // Null means an empty list, as does an object without "calls"; both succeed with an empty
    // array.
    if (in.is_null()) {
        callsOut = Json::array();
        return true;
    }
    if (!in.is_object()) {
        context.Error("expected a callback list {\"calls\": [...]}, got " + DescribeJson(in));
        return false;
    }
    // Unknown keys are rejected before the test for a missing "calls", so a misspelt {"call":
    // [...]} is an error and not an empty list.
    for (const auto& [key, value] : in.items()) {
        (void)value;
        if (key != "calls") {
            context.Error("unknown key \"" + key + "\" in a callback list (it has \"calls\")");
            return false;
        }
    }
    if (!in.contains("calls")) {
        callsOut = Json::array();
        return true;
    }
    const Json& calls = in["calls"];
    if (!calls.is_array()) {
        JsonPath::Scope scope(context.path(), "calls");
        context.Error("expected a list of calls, got " + DescribeJson(calls));
        return false;
    }
    callsOut = calls;
    return true;
}

bool BindCall(const Json& in, ReadContext& context, const CallListShape& list, BoundCall& out) {
    if (!in.is_object()) {
        context.Error("expected a call {\"target\": ..., \"method\": ...}, got " +
                      DescribeJson(in));
        return false;
    }
    for (const auto& [key, value] : in.items()) {
        (void)value;
        if (key != "target" && key != "method" && key != "arg") {
            context.Error("unknown key \"" + key +
                          "\" in a call (it has \"target\", \"method\" "
                          "and \"arg\")");
            return false;
        }
    }
    if (!in.contains("target") || !in.contains("method")) {
        context.Error("a call needs a \"target\" and a \"method\"");
        return false;
    }
    Object* target = nullptr;
    {
        // This scope closes before the one for "method" opens, so a later error is not reported
        // beneath "target".
        JsonPath::Scope scope(context.path(), "target");
        bool ok = true;
        target = ReadReference(in["target"], context, kAnyTarget, ok);
        if (!ok) {
            return false;
        }
        // A null reference can come back with ok still true, so it needs its own test before the
        // target is dereferenced below.
        if (target == nullptr) {
            context.Error("a call needs a target, not null");
            return false;
        }
    }
    // Stays open until the function returns, so errors about the overload or the argument also
    // carry this path.
    JsonPath::Scope methodScope(context.path(), "method");
    if (!in["method"].is_string()) {
        context.Error("expected a method name, got " + DescribeJson(in["method"]));
        return false;
    }
    const std::string name = in["method"].get<std::string>();
    const TypeInfo* type = context.registry().InfoOf(*target);
    if (type == nullptr) {
        context.Error("the target's type " + std::string(DemangledTypeName(typeid(*target))) +
                      " is not registered");
        return false;
    }
    std::vector<const MethodInfo*> candidates;
    type->FindMethods(name, candidates);
    if (candidates.empty()) {
        context.Error(type->name() + " has no bindable method \"" + name + "\"");
        return false;
    }

    const MethodInfo* chosen = nullptr;
    std::unique_ptr<StaticArg> arg;
    if (in.contains("arg")) {
        const Json& value = in["arg"];
        // The first one-parameter overload the value fits wins.
        for (const MethodInfo* method : candidates) {
            // A fixed value can go only to an overload with one parameter whose type has a static
            // reader.
            if (method->arity() != 1 || method->params()[0].readStatic == nullptr) {
                continue;
            }
            // Each overload is tried against a scratch error list, so a value that fits the second
            // overload leaves no complaint from the first. The copied fields let the trial resolve
            // references in the same surroundings as the real context.
            DataErrors scratch;
            ReadContext trial(context.registry(), context.file(), scratch);
            trial.source = context.source;
            trial.objects = context.objects;
            trial.externals = context.externals;
            trial.depth = context.depth;
            const ParamInfo& param = method->params()[0];
            std::unique_ptr<StaticArg> read = param.readStatic(value, trial, *param.codec);
            if (read) {
                chosen = method;
                arg = std::move(read);
                break;
            }
        }
        // The trial errors are dropped; one message lists the signatures of all overloads instead,
        // joined by "or".
        if (chosen == nullptr) {
            std::string takes;
            for (const MethodInfo* method : candidates) {
                takes += (takes.empty() ? "" : " or ") + method->Signature();
            }
            context.Error("the argument " + DescribeJson(value) + " does not fit method \"" + name +
                          "\" of " + type->name() + ", which takes " + takes);
            return false;
        }
    } else {
        // An exact match is sought among all candidates before the fallback. If a list passes an
        // int and the overloads are Foo() and Foo(int), Foo(int) wins even when Foo() comes first.
        for (const MethodInfo* method : candidates) {
            if (Matches(*method, list)) {
                chosen = method;
                break;
            }
        }
        if (chosen == nullptr) {
            // A method without parameters may answer any list; it ignores the arguments.
            for (const MethodInfo* method : candidates) {
                if (method->arity() == 0) {
                    chosen = method;
                    break;
                }
            }
        }
        if (chosen == nullptr) {
            std::string takes;
            for (const MethodInfo* method : candidates) {
                takes += (takes.empty() ? "" : " or ") + method->Signature();
            }
            context.Error("method \"" + name + "\" of " + type->name() + " takes " + takes +
                          ", but the list passes " + ListSignature(list) +
                          " (give one value with \"arg\", or bind a method that takes these)");
            return false;
        }
    }
    out.target = Ref<Object>(target);
    // The method may be declared by a base type, whose address inside the object can differ from
    // the target's, so self is converted to the declaring type. It is a raw pointer: use it only
    // while out.target is alive.
    out.self = chosen->declaringType().FromObject(target);
    out.method = chosen;
    out.arg = std::move(arg);
    // The text is fixed here; renaming the target later does not change it.
    out.description = target->name() + "." + name;
    return true;
}

// The call must have a method, as it is dereferenced without a check.
Json WriteCall(const BoundCall& call, WriteContext& context) {
    Json out = Json::object();
    out["target"] = WriteReference(call.target.get(), context);
    out["method"] = call.method->name();
    // Written only for a fixed argument, because the presence of "arg" decides how BindCall
    // chooses the overload when the data is read again.
    if (call.arg) {
        out["arg"] = call.arg->Write(context);
    }
    return out;
}

}  // namespace engine
