/*
 * Keeps the tables behind the registry. Name checks a full name and files the type under it and
 * under each trailing part, and Resolve later turns a name written in data back into that type.
 * Descriptions and codecs are owned here through unique_ptr; the name tables hold plain pointers
 * into them, so they are usable only while the registry lives.
 */
#include "engine/reflect/TypeRegistry.h"

#include "engine/core/Errors.h"

namespace engine {

namespace {

// "A::B<C::D>::E" gives "E", "B<C::D>::E" and the whole name: splits only outside <...>.
std::vector<std::string> Suffixes(std::string_view name) {
    std::vector<std::string> out;
    int depth = 0;
    // Testing i + 1 against the size keeps name[i + 1] in range and lets an empty name skip the
    // loop without unsigned wrap-around.
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        const char c = name[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0 && c == ':' && name[i + 1] == ':') {
            out.emplace_back(name.substr(i + 2));
            ++i;
        }
    }
    out.emplace_back(name);
    return out;
}

}  // namespace

TypeRegistry::TypeRegistry() = default;
TypeRegistry::~TypeRegistry() = default;

TypeInfo& TypeRegistry::Insert(std::unique_ptr<TypeInfo> info) {
    // Taken before the move below empties `info`; the object itself stays at the same address when
    // the map rehashes.
    TypeInfo& ref = *info;
    infos_.emplace(info->type(), std::move(info));
    return ref;
}

void TypeRegistry::Name(TypeInfo& info, std::string_view fullName) {
    const std::string name(fullName);
    if (name.empty()) {
        throw ArgumentError("A type needs a name to be registered.");
    }
    auto existing = byName_.find(name);
    if (existing != byName_.end()) {
        // Repeating the same name for the same type is harmless and adds no second entry.
        if (existing->second == &info) {
            return;
        }
        throw ArgumentError("Two types are registered as \"" + name +
                            "\": " + existing->second->name() + " and " + info.name() + ".");
    }
    // Both conflict checks come before the first write, so a rejected name leaves every table
    // unchanged.
    if (info.named()) {
        throw ArgumentError("The type " + info.name() + " is registered again as \"" + name +
                            "\".");
    }
    info.SetName(name);
    byName_.emplace(name, &info);
    for (std::string& suffix : Suffixes(name)) {
        bySuffix_[std::move(suffix)].push_back(&info);
    }
    named_.push_back(&info);
}

const TypeInfo* TypeRegistry::Resolve(std::string_view dataName, std::string& error) const {
    const std::string name(dataName);
    // An exact full name wins over suffixes: with "Timer" and "A::Timer" registered, "Timer" finds
    // the first, although two types share that suffix. `error` is written only on failure.
    if (auto exact = byName_.find(name); exact != byName_.end()) {
        return exact->second;
    }
    auto found = bySuffix_.find(name);
    if (found == bySuffix_.end() || found->second.empty()) {
        error = "unknown type \"" + name + "\"";
        return nullptr;
    }
    if (found->second.size() > 1) {
        error = "the type name \"" + name + "\" is ambiguous:";
        for (const TypeInfo* info : found->second) {
            error += " " + info->name();
        }
        return nullptr;
    }
    return found->second.front();
}

const TypeInfo* TypeRegistry::Find(std::string_view dataName) const {
    std::string ignored;
    return Resolve(dataName, ignored);
}

const TypeInfo* TypeRegistry::InfoOf(const std::type_info& type) const {
    auto it = infos_.find(type);
    return it != infos_.end() ? it->second.get() : nullptr;
}

const TypeInfo* TypeRegistry::InfoOf(const Object& object) const {
    return InfoOf(typeid(object));
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const {
    auto it = enums_.find(type);
    return it != enums_.end() ? &it->second : nullptr;
}

void TypeRegistry::AddEnum(std::type_index type, EnumInfo info) {
    // Registering an enumeration again replaces its earlier member list.
    enums_[type] = std::move(info);
}

const ValueCodec* TypeRegistry::FindCodec(std::type_index type) const {
    auto it = codecs_.find(type);
    return it != codecs_.end() ? it->second.get() : nullptr;
}

const ValueCodec& TypeRegistry::InsertCodec(std::type_index type,
                                            std::unique_ptr<ValueCodec> codec) {
    const ValueCodec& ref = *codec;
    codecs_.emplace(type, std::move(codec));
    return ref;
}

}  // namespace engine
