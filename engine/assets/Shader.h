#pragma once
// Shader property identifiers: a material property name turned into a small number once, so
// that code which addresses the same property often keeps the number instead of the text.
// Identifiers are handed out in the order names are first seen and stay valid for the run.

#include <string>
#include <string_view>

namespace engine {

class Shader {
public:
    Shader() = delete;

    // The identifier of `name`; the same name always gives the same identifier.
    static int PropertyToID(std::string_view name);
    // The name behind an identifier; the empty text for a number never handed out.
    static const std::string& PropertyName(int id);
};

}  // namespace engine
