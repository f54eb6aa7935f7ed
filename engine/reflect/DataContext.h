#pragma once
// The state a read or a write of one document carries: the registry, where in the file the
// reader is, the errors found so far, and how references resolve.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/reflect/DataError.h"
#include "engine/reflect/JsonPath.h"

namespace engine {

class GameObject;
class TypeRegistry;
class ReadContext;

// Where assets and templates come from while a document is read (the AssetDatabase).
class DataSource {
public:
    virtual ~DataSource() = default;
    // The shared asset at `path` (under assets/, no extension), loading it on first use; null
    // after reporting why through the context.
    virtual Object* ResolveAsset(std::string_view path, ReadContext& context) = 0;
    // The root object of the template at `path` (under templates/), loading it on first use.
    virtual GameObject* ResolveTemplate(std::string_view path, ReadContext& context) = 0;
    // The template path when `object` is a template's root, else empty.
    virtual std::string TemplatePathOf(const GameObject& object) const = 0;
};

// Objects of the document being read, by their "id".
using ObjectTable = std::unordered_map<std::string, GameObject*>;

class ReadContext {
public:
    ReadContext(const TypeRegistry& registry, std::string file, DataErrors& errors)
        : registry_(registry), file_(std::move(file)), errors_(errors) {}

    const TypeRegistry& registry() const { return registry_; }
    const std::string& file() const { return file_; }
    JsonPath& path() { return path_; }
    void SetPath(std::string path) { path_ = JsonPath(std::move(path)); }

    // Records an error at the current path.
    void Error(std::string message);
    DataErrors& errors() { return errors_; }
    std::size_t errorCount() const { return errors_.size(); }

    DataSource* source = nullptr;                         // null: no assets or templates
    const ObjectTable* objects = nullptr;                 // null: no scene objects (asset files)
    const std::vector<Ref<Object>>* externals = nullptr;  // in-memory copies only

    // Guards the reader's own recursion (nested values, children).
    int depth = 0;
    static constexpr int kMaxDepth = 200;

private:
    const TypeRegistry& registry_;
    std::string file_;
    JsonPath path_;
    DataErrors& errors_;
};

class WriteContext {
public:
    explicit WriteContext(const TypeRegistry& registry) : registry_(registry) {}

    const TypeRegistry& registry() const { return registry_; }

    // Objects inside the document being written, by the id they are written with.
    std::unordered_map<const GameObject*, std::string> ids;
    // When set, a reference to an object outside the document is written as an index into this
    // table (in-memory copies); otherwise it must be an asset or a template.
    std::vector<Ref<Object>>* externals = nullptr;
    const DataSource* source = nullptr;

    // Problems are programming errors on this side (an object of an unregistered type): the
    // writer collects them and the caller decides.
    std::vector<std::string> errors;

private:
    const TypeRegistry& registry_;
};

}  // namespace engine
