#pragma once
// Codecs of the plain field types: bool, int, float, text, optional text, vectors, quaternions,
// colours and layer masks.
//
// In data: true/false; whole numbers; numbers (and "NaN", "Infinity", "-Infinity", which JSON
// cannot spell as numbers); "text"; "text" or null (no text); [x, y], [x, y, z], [x, y, z, w];
// quaternions as [x, y, z, w], kept as written (not normalised); colours as [r, g, b] or
// [r, g, b, a]; layer masks as a whole number of layer bits.

#include <optional>
#include <string>

#include "engine/core/LayerMask.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/reflect/ValueCodec.h"

namespace engine {

// Short form of a JSON value for messages: `"abc"`, `12`, `an object`.
std::string DescribeJson(const Json& value);
// Shared by the codecs below and the enum codec.
bool ReadWholeNumber(const Json& in, long long& out);
bool ReadNumber(const Json& in, float& out);
Json WriteNumber(float value);

class BoolCodec final : public TypedCodec<bool> {
public:
    std::string Describe() const override { return "true or false"; }

protected:
    void ReadValue(const Json& in, bool& value, ReadContext& context) const override;
    Json WriteValue(const bool& value, WriteContext& context) const override;
};

class IntCodec final : public TypedCodec<int> {
public:
    std::string Describe() const override { return "a whole number"; }

protected:
    void ReadValue(const Json& in, int& value, ReadContext& context) const override;
    Json WriteValue(const int& value, WriteContext& context) const override;
};

class FloatCodec final : public TypedCodec<float> {
public:
    std::string Describe() const override { return "a number"; }

protected:
    void ReadValue(const Json& in, float& value, ReadContext& context) const override;
    Json WriteValue(const float& value, WriteContext& context) const override;
};

class StringCodec final : public TypedCodec<std::string> {
public:
    std::string Describe() const override { return "a text"; }

protected:
    void ReadValue(const Json& in, std::string& value, ReadContext& context) const override;
    Json WriteValue(const std::string& value, WriteContext& context) const override;
};

class OptionalStringCodec final : public TypedCodec<std::optional<std::string>> {
public:
    std::string Describe() const override { return "a text or null"; }

protected:
    void ReadValue(const Json& in, std::optional<std::string>& value,
                   ReadContext& context) const override;
    Json WriteValue(const std::optional<std::string>& value, WriteContext& context) const override;
};

// Fixed-size number arrays (vectors, quaternions, colours).
template <typename V, int N, int MinN = N>
class NumberArrayCodec final : public TypedCodec<V> {
public:
    std::string Describe() const override;

protected:
    void ReadValue(const Json& in, V& value, ReadContext& context) const override;
    Json WriteValue(const V& value, WriteContext& context) const override;
};

using Vector2Codec = NumberArrayCodec<Vector2, 2>;
using Vector3Codec = NumberArrayCodec<Vector3, 3>;
using Vector4Codec = NumberArrayCodec<Vector4, 4>;
using QuaternionCodec = NumberArrayCodec<Quaternion, 4>;
using ColorCodec = NumberArrayCodec<Color, 4, 3>;

extern template class NumberArrayCodec<Vector2, 2>;
extern template class NumberArrayCodec<Vector3, 3>;
extern template class NumberArrayCodec<Vector4, 4>;
extern template class NumberArrayCodec<Quaternion, 4>;
extern template class NumberArrayCodec<Color, 4, 3>;

class LayerMaskCodec final : public TypedCodec<LayerMask> {
public:
    std::string Describe() const override { return "a whole number of layer bits"; }

protected:
    void ReadValue(const Json& in, LayerMask& value, ReadContext& context) const override;
    Json WriteValue(const LayerMask& value, WriteContext& context) const override;
};

}  // namespace engine
