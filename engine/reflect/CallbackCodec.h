/*
 * Reads and writes callback list fields and supplies the call object that runs each entry.
 * ReadValue describes the list's argument types, has BindCall bind each entry against them, and
 * stores the results as DataCall objects; WriteValue turns those back into JSON. DataCall::Invoke
 * relies on the choice BindCall made, so it checks no types itself. It also uses a raw pointer to
 * the target, so TargetAlive has to hold before a call is invoked.
 */
#pragma once
// Callback list fields: {"calls": [...]} (CallBinding.h has the shape of one call). Reading
// replaces the list's persistent calls; code listeners are run-time state and never stored.

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/callbacks/CallbackList.h"
#include "engine/reflect/CallBinding.h"
#include "engine/reflect/DataContext.h"
#include "engine/reflect/PrimitiveCodecs.h"
#include "engine/reflect/ValueCodec.h"

namespace engine {

// A persistent call made from data. Invoking it allocates nothing.
template <typename... Args>
class DataCall final : public PersistentCall<Args...> {
public:
    explicit DataCall(BoundCall call) : call_(std::move(call)) {}

    bool TargetAlive() const override { return static_cast<bool>(call_.target); }

    void Invoke(Args... args) override {
        const MethodInfo& method = *call_.method;
        // A fixed argument takes precedence: the list's own arguments are then ignored.
        if (call_.arg) {
            const void* argv[1] = {call_.arg->Prepare()};
            method.Invoke(call_.self, argv);
            return;
        }
        // An array of length zero is not allowed, so this branch is compiled only for lists that
        // pass arguments.
        if constexpr (sizeof...(Args) > 0) {
            // Without a fixed argument BindCall accepts only an exact type match or a method
            // without parameters, so an equal count is enough to know that the types agree.
            if (method.arity() == sizeof...(Args)) {
                const void* argv[sizeof...(Args)] = {static_cast<const void*>(&args)...};
                method.Invoke(call_.self, argv);
                return;
            }
        }
        method.Invoke(call_.self, nullptr);
    }

    std::string Describe() const override { return call_.description; }
    const BoundCall& bound() const { return call_; }

private:
    BoundCall call_;
};

namespace detail {
// Recovers the argument types by deduction. A pointer to a class derived from CallbackList<int>
// also works and gives std::tuple<int>.
template <typename... Args>
std::tuple<Args...> CallbackArgsOf(const CallbackList<Args...>*);
}  // namespace detail

bool ReadCallList(const Json& in, ReadContext& context, Json& callsOut);

template <typename L, typename... Args>
class CallbackCodec final : public TypedCodec<L> {
public:
    std::string Describe() const override {
        return "a callback list {\"calls\": [{\"target\": ..., \"method\": ...}]}";
    }

protected:
    void ReadValue(const Json& in, L& value, ReadContext& context) const override {
        CallbackList<Args...>& list = value;
        Json calls;
        // Returning before the clear below keeps the existing calls when the outer object is
        // malformed.
        if (!ReadCallList(in, context, calls)) {
            return;
        }
        // The extra void entry keeps the array from being empty when there are no arguments. For
        // int and float it has three entries while the shape's count is 2. Removing const and
        // references lets a const std::string& argument match a parameter recorded as std::string.
        static const std::array<std::type_index, sizeof...(Args) + 1> types = {
            std::type_index(typeid(std::remove_cvref_t<Args>))..., std::type_index(typeid(void))};
        static const std::array<const char*, sizeof...(Args) + 1> labels = {
            DemangledTypeName(typeid(std::remove_cvref_t<Args>))..., ""};
        const CallListShape shape{types.data(), labels.data(), sizeof...(Args)};
        list.ClearPersistentCalls();
        JsonPath::Scope callsScope(context.path(), "calls");
        for (std::size_t i = 0; i < calls.size(); ++i) {
            JsonPath::Scope scope(context.path(), i);
            BoundCall call;
            // An entry that fails to bind is left out and the rest are still added, so positions
            // in the list can differ from those in the data.
            if (BindCall(calls[i], context, shape, call)) {
                list.AddPersistentCall(std::make_unique<DataCall<Args...>>(std::move(call)));
            }
        }
    }

    Json WriteValue(const L& value, WriteContext& context) const override {
        const CallbackList<Args...>& list = value;
        Json calls = Json::array();
        for (std::size_t i = 0; i < list.GetPersistentEventCount(); ++i) {
            // Only a DataCall holds the target and method needed for writing; any other call is
            // reported and skipped while the rest are written.
            const auto* call = dynamic_cast<const DataCall<Args...>*>(list.GetPersistentCall(i));
            if (call == nullptr) {
                context.errors.push_back("a persistent call made in code cannot be written: " +
                                         list.GetPersistentCall(i)->Describe());
                continue;
            }
            calls.push_back(WriteCall(call->bound(), context));
        }
        Json out = Json::object();
        out["calls"] = std::move(calls);
        return out;
    }
};

}  // namespace engine
