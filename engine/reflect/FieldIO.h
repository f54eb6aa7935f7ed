#pragma once
// Applying a "fields" object to an object or value of a reflected type, and writing one back.

#include "engine/reflect/Json.h"

namespace engine {

class TypeInfo;
class ReadContext;
class WriteContext;

// Every key must name a field of the type or of a base; fields not mentioned keep their values.
// `self` points at an object of `type`. Runs the type's after-load hooks at the end.
void ReadFields(const TypeInfo& type, void* self, const Json& fields, ReadContext& context);
// Every field, bases first.
Json WriteFields(const TypeInfo& type, void* self, WriteContext& context);

}  // namespace engine
