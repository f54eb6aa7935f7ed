/*
 * Writes one formatting argument by switching on kind_, which records the union member that was
 * set, and passes the format on only to numbers and self-formatting types.
 */
#include "engine/text/FormatArg.h"

namespace engine::text {

void FormatArg::AppendTo(std::string& out, std::string_view format) const {
    switch (kind_) {
        case Kind::Bool:
            AppendBool(out, boolean_);
            return;
        case Kind::Char:
            out += character_;
            return;
        case Kind::Signed:
            AppendInteger(out, signed_, format);
            return;
        case Kind::Unsigned:
            AppendUnsigned(out, unsigned_, format);
            return;
        case Kind::Float:
            AppendFloat(out, float_, format);
            return;
        case Kind::Double:
            AppendDouble(out, double_, format);
            return;
        case Kind::String:
            out.append(string_.data, string_.size);
            return;
        case Kind::Custom:
            // The stored function casts the object pointer back to its own type; the value it
            // points to must still be alive.
            custom_.append(custom_.object, out, format);
            return;
    }
}

}  // namespace engine::text
