#pragma once
// Composite formats as the game's texts are written: "{index[,alignment][:format]}" items in
// literal text, "{{" and "}}" for literal braces.
//
//   Format("{0} / {1:D2} {2,5}", name, lap, time)
//
// The index picks an argument (0-based); the alignment pads the value with spaces to at least
// that many characters (UTF-8 code points), on the left when positive and on the right when
// negative; the format after the colon goes to the argument (see NumberFormat.h for numbers).
// Spaces may follow the index and the alignment. A malformed format, an index without its
// argument or a format the argument rejects throws FormatError naming the format and the place;
// the output is then left as it was before the call. Arguments not named by any item are
// ignored.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/text/FormatArg.h"

namespace engine::text {

// Appends to `out`; allocates only when `out` must grow.
void AppendFormatArgs(std::string& out, std::string_view format, std::span<const FormatArg> args);
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
void AppendFormat(std::string& out, std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    AppendFormatArgs(out, format, list);
}

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    std::string out;
    AppendFormat(out, format, args...);
    return out;
}

}  // namespace engine::text
