#pragma once
// Binding one persistent call of a callback list from data:
//   {"target": <reference>, "method": "LevelComplete"}            the list's own arguments
//   {"target": <reference>, "method": "SetActive", "arg": false}  one argument fixed in data
// The method is a bindable method or a writable property of the target's type (or a base's).
// Without "arg" its parameters must be the list's argument types, or it takes none; with "arg"
// it takes exactly one parameter, which the value must fit (bool, number, text, reference...).

#include <cstddef>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Object.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

class ReadContext;
class WriteContext;

struct BoundCall {
    Ref<Object> target;
    void* self = nullptr;  // the target as the method's declaring type
    const MethodInfo* method = nullptr;
    std::unique_ptr<StaticArg> arg;  // null: the call passes the list's arguments (if any)
    std::string description;         // "Finish.LevelComplete"
};

// The argument types a callback list passes (decayed), with their names for messages.
struct CallListShape {
    const std::type_index* types;
    const char* const* labels;
    std::size_t count;
};

// False after reporting what was wrong through the context.
bool BindCall(const Json& in, ReadContext& context, const CallListShape& list, BoundCall& out);
Json WriteCall(const BoundCall& call, WriteContext& context);

}  // namespace engine
