/*
 * Moves the fields of a reflected object between memory and JSON, with the TypeInfo supplying the
 * fields and their codecs converting the values. Reading goes by the keys of the JSON and writing
 * goes by the fields of the type. Problems found while reading are added to the context's error
 * list under the current path, so one bad key does not hide problems in the next.
 */
#include "engine/reflect/FieldIO.h"

#include "engine/reflect/DataContext.h"
#include "engine/reflect/EnumCodec.h"
#include "engine/reflect/PrimitiveCodecs.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/ValueCodec.h"

namespace engine {

void ReadContext::Error(std::string message) {
    errors_.push_back(DataError{file_, path_.str(), std::move(message)});
}

const EnumInfo* FindEnumInfo(const ReadContext& context, std::type_index type) {
    return context.registry().FindEnum(type);
}

const EnumInfo* FindEnumInfo(const WriteContext& context, std::type_index type) {
    return context.registry().FindEnum(type);
}

void ReadFields(const TypeInfo& type, void* self, const Json& fields, ReadContext& context) {
    if (!fields.is_object()) {
        context.Error("expected an object of fields of " + type.name() + ", got " +
                      DescribeJson(fields));
        return;
    }
    // The depth counter is shared with nested values and object creation, so each way out below
    // must undo this step. With a limit of 200, the 201st level is refused.
    if (++context.depth > ReadContext::kMaxDepth) {
        context.Error("values are nested too deeply");
        --context.depth;
        return;
    }
    for (const auto& [key, value] : fields.items()) {
        JsonPath::Scope scope(context.path(), key);
        void* owner = nullptr;
        const FieldInfo* field = type.FindField(key, self, owner);
        if (field == nullptr) {
            context.Error(type.name() + " has no field \"" + key + "\"");
            continue;
        }
        field->codec().Read(value, field->Address(owner), context);
    }
    --context.depth;
    // Runs even when some keys were reported as errors, but not after the two early returns above.
    type.AfterLoad(self);
}

Json WriteFields(const TypeInfo& type, void* self, WriteContext& context) {
    Json out = Json::object();
    type.ForEachField(self, [&](const FieldInfo& field, void* owner) {
        out[field.name()] = field.codec().Write(field.Address(owner), context);
    });
    return out;
}

}  // namespace engine
