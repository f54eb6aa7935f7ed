#include "engine/assets/Shader.h"

#include <deque>
#include <unordered_map>

namespace engine {

namespace {

// Names are interned for the whole process, like the identifiers code keeps in statics; a
// deque keeps every stored name where it is, so the map's views stay valid.
struct PropertyNames {
    std::deque<std::string> names;
    std::unordered_map<std::string_view, int> ids;
};

PropertyNames& Names() {
    static PropertyNames table;
    return table;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    PropertyNames& table = Names();
    if (auto it = table.ids.find(name); it != table.ids.end()) {
        return it->second;
    }
    const int id = static_cast<int>(table.names.size());
    table.names.emplace_back(name);
    table.ids.emplace(table.names.back(), id);
    return id;
}

const std::string& Shader::PropertyName(int id) {
    static const std::string kNone;
    const PropertyNames& table = Names();
    if (id < 0 || static_cast<std::size_t>(id) >= table.names.size()) {
        return kNone;
    }
    return table.names[static_cast<std::size_t>(id)];
}

}  // namespace engine
