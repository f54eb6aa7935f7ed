/*
 * Expands composite formats into text. Parser walks the format once, copying literal runs and
 * handing each item to Item, which reads the index, alignment and item format, lets the argument
 * append itself straight to the output and then pads what was added. Errors in the format are
 * thrown by Fail, and AppendFormatArgs cuts the output back to its starting size before passing
 * them on.
 */
#include "engine/text/Format.h"

#include "engine/core/Errors.h"

namespace engine::text {

namespace {

// Limits that keep a hostile format from asking for gigabytes of padding.
constexpr size_t kMaxIndex = 1'000'000;
constexpr size_t kMaxAlignment = 1'000'000;

[[noreturn]] void Fail(std::string_view format, size_t position, std::string_view what) {
    std::string message = "format \"";
    message += format;
    message += "\" at position ";
    message += std::to_string(position);
    message += ": ";
    message += what;
    throw FormatError(message);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

size_t CodePoints(std::string_view text) {
    size_t count = 0;
    for (char c : text) {
        // UTF-8 continuation bytes have the top bits 10 and are not counted, so a two-byte letter
        // counts as one character.
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

class Parser {
public:
    Parser(std::string& out, std::string_view format, std::span<const FormatArg> args)
        : out_(out), format_(format), args_(args) {}

    void Run() {
        const size_t n = format_.size();
        while (pos_ < n) {
            size_t end = pos_;
            while (end < n && format_[end] != '{' && format_[end] != '}') {
                ++end;
            }
            out_.append(format_.substr(pos_, end - pos_));
            pos_ = end;
            if (pos_ == n) {
                return;
            }
            // Tested before an item is tried, so "{{0}}" writes the text {0} and reads no
            // argument.
            const bool doubled = pos_ + 1 < n && format_[pos_ + 1] == format_[pos_];
            if (doubled) {
                out_ += format_[pos_];
                pos_ += 2;
            } else if (format_[pos_] == '}') {
                Fail(format_, pos_,
                     "'}' without a matching '{' (write \"}}\" for a literal brace)");
            } else {
                Item();
            }
        }
    }

private:
    bool At(char c) const { return pos_ < format_.size() && format_[pos_] == c; }
    bool AtDigit() const { return pos_ < format_.size() && IsDigit(format_[pos_]); }
    void SkipSpaces() {
        while (At(' ')) {
            ++pos_;
        }
    }
    // Callers check AtDigit first, since no digits at all would give 0.
    size_t Number(size_t limit, size_t start, std::string_view what) {
        size_t value = 0;
        while (AtDigit()) {
            value = value * 10 + static_cast<size_t>(format_[pos_] - '0');
            // Checking after each digit stops the value long before it can overflow. The limit
            // itself is refused, so the largest number accepted is 999'999.
            if (value >= limit) {
                Fail(format_, start, std::string(what) + " is too large");
            }
            ++pos_;
        }
        return value;
    }

    void Item() {
        // The position of the opening brace is kept because most errors of the item are reported
        // there.
        const size_t start = pos_++;
        if (!AtDigit()) {
            Fail(format_, start,
                 "expected an argument index after '{' (write \"{{\" for a literal brace)");
        }
        const size_t index = Number(kMaxIndex, start, "the argument index");
        SkipSpaces();
        size_t width = 0;
        bool left = false;
        if (At(',')) {
            ++pos_;
            SkipSpaces();
            if (At('-')) {
                left = true;
                ++pos_;
            }
            if (!AtDigit()) {
                Fail(format_, start, "expected an alignment after ','");
            }
            width = Number(kMaxAlignment, start, "the alignment");
            SkipSpaces();
        }
        std::string_view itemFormat;
        if (At(':')) {
            const size_t formatStart = ++pos_;
            // The first '}' ends the item format; doubled braces have no special meaning inside
            // it.
            while (pos_ < format_.size() && format_[pos_] != '}' && format_[pos_] != '{') {
                ++pos_;
            }
            if (At('{')) {
                Fail(format_, pos_, "'{' inside the format of an item");
            }
            itemFormat = format_.substr(formatStart, pos_ - formatStart);
        }
        if (!At('}')) {
            Fail(format_, start, "format item is not closed by '}'");
        }
        ++pos_;
        if (index >= args_.size()) {
            Fail(format_, start,
                 "argument " + std::to_string(index) + " is missing (" +
                     std::to_string(args_.size()) + " argument(s) given)");
        }
        // An offset rather than a pointer, because appending may move the string's storage.
        const size_t valueStart = out_.size();
        try {
            args_[index].AppendTo(out_, itemFormat);
        } catch (const FormatError& error) {
            // The argument knows only its own format, so its error is thrown again with the whole
            // format and the place of the item.
            Fail(format_, start, error.what());
        }
        const size_t length = CodePoints(std::string_view(out_).substr(valueStart));
        // The width is a minimum and cuts nothing off: 42 in "{0,5}" gets three spaces before it,
        // in "{0,-5}" three after it, and a longer value stays whole.
        if (length < width) {
            if (left) {
                out_.append(width - length, ' ');
            } else {
                out_.insert(valueStart, width - length, ' ');
            }
        }
    }

    std::string& out_;
    std::string_view format_;
    std::span<const FormatArg> args_;
    size_t pos_ = 0;
};

}  // namespace

void AppendFormatArgs(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    const size_t size = out.size();
    try {
        Parser(out, format, args).Run();
    } catch (...) {
        // Catches every exception, not just FormatError, so that a failed allocation also leaves
        // the caller's text as it was.
        out.resize(size);
        throw;
    }
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    AppendFormatArgs(out, format, args);
    return out;
}

}  // namespace engine::text
