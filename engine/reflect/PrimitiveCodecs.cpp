/*
 * Converts plain field values to and from JSON. ReadWholeNumber and ReadNumber report failure only
 * by returning false; the codec that called them adds the error, mostly through Expected, which
 * joins the codec's own Describe text with DescribeJson of the input. A read that fails leaves the
 * field with the value it had before.
 */
#include "engine/reflect/PrimitiveCodecs.h"

#include <cmath>
#include <limits>

#include "engine/reflect/DataContext.h"

namespace engine {

namespace {

void Expected(ReadContext& context, const ValueCodec& codec, const Json& got) {
    context.Error("expected " + codec.Describe() + ", got " + DescribeJson(got));
}

// Component accessors for the array codecs, in storage order.
float& At(Vector2& v, int i) {
    return v[i];
}
float& At(Vector3& v, int i) {
    return v[i];
}
float& At(Vector4& v, int i) {
    return v[i];
}
// Any index above 2 ends at w, so callers must keep i within 0 to 3; the Color version below does
// the same with a.
float& At(Quaternion& q, int i) {
    return i == 0 ? q.x : i == 1 ? q.y : i == 2 ? q.z : q.w;
}
float& At(Color& c, int i) {
    return i == 0 ? c.r : i == 1 ? c.g : i == 2 ? c.b : c.a;
}

}  // namespace

std::string DescribeJson(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "a list of " + std::to_string(value.size());
        case Json::value_t::string: {
            std::string text = value.get_ref<const std::string&>();
            // Keeps 37 bytes and adds three dots, 40 in all. The cut can fall inside a UTF-8
            // sequence, for which a plain dump() throws; the replace handler below writes a
            // replacement character instead.
            if (text.size() > 40) {
                text = text.substr(0, 37) + "...";
            }
            return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
        }
        default:
            return value.dump();
    }
}

bool ReadWholeNumber(const Json& in, long long& out) {
    if (in.is_number_integer()) {
        // is_number_integer is also true for unsigned values, which reach beyond the range of long
        // long. 9223372036854775808, for instance, would come out negative, so it is refused
        // before the conversion.
        if (in.is_number_unsigned() &&
            in.get<unsigned long long>() >
                static_cast<unsigned long long>(std::numeric_limits<long long>::max())) {
            return false;
        }
        out = in.get<long long>();
        return true;
    }
    if (in.is_number_float()) {
        // 3.0 is a whole number however it was spelled.
        const double d = in.get<double>();
        // The limit of 9.0e18 lies below 2^63 (about 9.22e18), so the cast cannot overflow. 3.5
        // fails the floor test, and an infinite value fails isfinite.
        if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.0e18) {
            out = static_cast<long long>(d);
            return true;
        }
    }
    return false;
}

// Writes to out only on success. FloatCodec depends on this, since it passes the field itself and
// not a temporary.
bool ReadNumber(const Json& in, float& out) {
    if (in.is_number()) {
        out = static_cast<float>(in.get<double>());
        return true;
    }
    if (in.is_string()) {
        const std::string& text = in.get_ref<const std::string&>();
        if (text == "NaN") {
            out = std::numeric_limits<float>::quiet_NaN();
            return true;
        }
        if (text == "Infinity") {
            out = std::numeric_limits<float>::infinity();
            return true;
        }
        if (text == "-Infinity") {
            out = -std::numeric_limits<float>::infinity();
            return true;
        }
    }
    return false;
}

// The JSON library dumps NaN and infinite numbers as null, which ReadNumber refuses. The three
// texts are exactly those ReadNumber accepts, so these values survive writing and reading.
Json WriteNumber(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return value;
}

void BoolCodec::ReadValue(const Json& in, bool& value, ReadContext& context) const {
    if (!in.is_boolean()) {
        Expected(context, *this, in);
        return;
    }
    value = in.get<bool>();
}

Json BoolCodec::WriteValue(const bool& value, WriteContext&) const {
    return value;
}

void IntCodec::ReadValue(const Json& in, int& value, ReadContext& context) const {
    long long number = 0;
    if (!ReadWholeNumber(in, number)) {
        Expected(context, *this, in);
        return;
    }
    // The number arrives as a long long, so 3000000000 can be reported as out of range instead of
    // being cut to 32 bits.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        context.Error(DescribeJson(in) + " is out of range for a 32-bit whole number");
        return;
    }
    value = static_cast<int>(number);
}

Json IntCodec::WriteValue(const int& value, WriteContext&) const {
    return value;
}

void FloatCodec::ReadValue(const Json& in, float& value, ReadContext& context) const {
    if (!ReadNumber(in, value)) {
        Expected(context, *this, in);
    }
}

Json FloatCodec::WriteValue(const float& value, WriteContext&) const {
    return WriteNumber(value);
}

void StringCodec::ReadValue(const Json& in, std::string& value, ReadContext& context) const {
    if (!in.is_string()) {
        if (in.is_null()) {
            context.Error(
                "expected a text, got null (this field always has a text; write \"\" "
                "for the empty one)");
        } else {
            Expected(context, *this, in);
        }
        return;
    }
    value = in.get<std::string>();
}

Json StringCodec::WriteValue(const std::string& value, WriteContext&) const {
    return value;
}

void OptionalStringCodec::ReadValue(const Json& in, std::optional<std::string>& value,
                                    ReadContext& context) const {
    // Null is a value here, not an error: it clears the field, while "" stores an empty text.
    if (in.is_null()) {
        value.reset();
    } else if (in.is_string()) {
        value = in.get<std::string>();
    } else {
        Expected(context, *this, in);
    }
}

Json OptionalStringCodec::WriteValue(const std::optional<std::string>& value, WriteContext&) const {
    return value ? Json(*value) : Json(nullptr);
}

template <typename V, int N, int MinN>
std::string NumberArrayCodec<V, N, MinN>::Describe() const {
    if (MinN != N) {
        return "a list of " + std::to_string(MinN) + " or " + std::to_string(N) + " numbers";
    }
    return "a list of " + std::to_string(N) + " numbers";
}

template <typename V, int N, int MinN>
void NumberArrayCodec<V, N, MinN>::ReadValue(const Json& in, V& value, ReadContext& context) const {
    // MinN and N differ only for colours (3 and 4); for the other types this demands exactly N
    // elements.
    if (!in.is_array() || in.size() < static_cast<std::size_t>(MinN) ||
        in.size() > static_cast<std::size_t>(N)) {
        Expected(context, *this, in);
        return;
    }
    // Elements are read into a copy, so a list such as [1, "x", 3], which fails at its second
    // element, does not leave the field half changed.
    V result = value;
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (!ReadNumber(in[i], At(result, static_cast<int>(i)))) {
            // Adds the element's index to the path while the error is reported, so the message
            // points at the element and not just at the list.
            JsonPath::Scope scope(context.path(), i);
            context.Error("expected a number, got " + DescribeJson(in[i]));
            return;
        }
    }
    // [0.2, 0.4, 0.6] has three elements, so index 3 is set to 1. Without this the alpha would
    // stay at whatever the field held, because result began as a copy of it.
    if constexpr (MinN != N) {
        if (in.size() == static_cast<std::size_t>(MinN)) {
            At(result, N - 1) = 1.0f;  // an opaque colour when alpha is left out
        }
    }
    value = result;
}

template <typename V, int N, int MinN>
Json NumberArrayCodec<V, N, MinN>::WriteValue(const V& value, WriteContext&) const {
    Json out = Json::array();
    // At takes a non-const reference, so a const value has to be copied before its elements can be
    // reached.
    V copy = value;
    for (int i = 0; i < N; ++i) {
        out.push_back(WriteNumber(At(copy, i)));
    }
    return out;
}

// The member bodies above are visible only in this source file, and the header declares these
// instances extern. A new array type needs a line in both places, or code using it will not link.
template class NumberArrayCodec<Vector2, 2>;
template class NumberArrayCodec<Vector3, 3>;
template class NumberArrayCodec<Vector4, 4>;
template class NumberArrayCodec<Quaternion, 4>;
template class NumberArrayCodec<Color, 4, 3>;

void LayerMaskCodec::ReadValue(const Json& in, LayerMask& value, ReadContext& context) const {
    long long number = 0;
    if (!ReadWholeNumber(in, number)) {
        Expected(context, *this, in);
        return;
    }
    // Masks are bit sets: 0xFFFFFFFF (every layer) is as valid as -1.
    if (number < std::numeric_limits<int>::min() || number > 0xFFFFFFFFLL) {
        context.Error(DescribeJson(in) + " is out of range for a layer mask");
        return;
    }
    // Keeps the low 32 bits, so 4294967295 and -1 both become the mask with all bits set, held as
    // the int -1. WriteValue writes the signed int, so such a mask goes back to data as -1.
    value.value = static_cast<int>(static_cast<uint32_t>(number & 0xFFFFFFFFLL));
}

Json LayerMaskCodec::WriteValue(const LayerMask& value, WriteContext&) const {
    return value.value;
}

}  // namespace engine
