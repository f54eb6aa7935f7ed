/*
 * Fills the product settings from a parsed JSON document and answers lookups on layers, collisions
 * and tags. Read starts from the defaults, overwrites them key by key and reports problems to the
 * context without stopping, so settings come back even after errors. An index in layerNames is
 * also the row and the bit number in collisionMasks, which is why the masks are edited only once
 * the names are in place. ApplyEnvironment changes an existing object, so it belongs after Read,
 * which builds a new one.
 */
#include "engine/assets/ProductSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/reflect/PrimitiveCodecs.h"

namespace engine {

int ProductSettings::NameToLayer(std::string_view name) const {
    // Unnamed layers are stored as empty texts, so without this test an empty name would match the
    // first unnamed slot instead of giving -1.
    if (name.empty()) {
        return -1;
    }
    for (int i = 0; i < kLayerCount; ++i) {
        if (layerNames[static_cast<std::size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

std::string ProductSettings::LayerToName(int layer) const {
    if (layer < 0 || layer >= kLayerCount) {
        return {};
    }
    return layerNames[static_cast<std::size_t>(layer)];
}

bool ProductSettings::LayersCollide(int a, int b) const {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
        return false;
    }
    // The shift binds tighter than the &, so this moves bit b down to bit 0 and tests it. The
    // range check above also keeps the shift below the mask's 32 bits.
    return (collisionMasks[static_cast<std::size_t>(a)] >> b & 1u) != 0;
}

uint32_t ProductSettings::CollisionMask(int layer) const {
    // No bits set means it collides with nothing, in line with LayersCollide returning false for
    // such a layer.
    if (layer < 0 || layer >= kLayerCount) {
        return 0;
    }
    return collisionMasks[static_cast<std::size_t>(layer)];
}

bool ProductSettings::HasTag(std::string_view tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

bool ProductSettings::IsValidPassword(std::string_view password) {
    // The size counts bytes, which equals characters here because bytes outside ASCII fail the
    // range test, whether char is signed (negative) or unsigned (above 0x7E).
    return password.size() == kPasswordLength &&
           std::all_of(password.begin(), password.end(),
                       [](char c) { return c >= 0x20 && c <= 0x7E; });
}

void ProductSettings::ApplyEnvironment(std::vector<std::string>& errors) {
    const char* value = std::getenv(kPasswordVariable);
    // Null means the variable is not set. One that is set but empty goes on to the check below,
    // fails it and is reported.
    if (value == nullptr) {
        return;
    }
    if (!IsValidPassword(value)) {
        errors.push_back(std::string(kPasswordVariable) +
                         " must hold 15 printable ASCII characters; the product's password "
                         "stays");
        return;
    }
    preferencePassword = value;
}

namespace {

// Leaves out untouched on failure, so a setting of the wrong type keeps its default.
bool ReadText(const Json& in, std::string& out, ReadContext& context) {
    if (!in.is_string()) {
        context.Error("expected a text, got " + DescribeJson(in));
        return false;
    }
    out = in.get<std::string>();
    return true;
}

}  // namespace

ProductSettings ProductSettings::Read(const Json& document, ReadContext& context) {
    ProductSettings settings;
    if (!document.is_object()) {
        context.Error("expected an object of product settings, got " + DescribeJson(document));
        return settings;
    }
    // Each branch checks its own value; a continue gives up that key only, and the remaining keys
    // are still read.
    for (const auto& [key, value] : document.items()) {
        JsonPath::Scope scope(context.path(), key);
        if (key == "productName") {
            if (ReadText(value, settings.productName, context) && settings.productName.empty()) {
                context.Error("the product needs a name");
            }
        } else if (key == "preferencePassword") {
            if (ReadText(value, settings.preferencePassword, context) &&
                !IsValidPassword(settings.preferencePassword)) {
                context.Error(
                    "the preference password must hold 15 printable ASCII characters, "
                    "not " +
                    std::to_string(settings.preferencePassword.size()));
            }
        } else if (key == "connectivityAddress") {
            // Calling rfind with position 0 can match only at the start, so it serves as a prefix
            // test.
            if (ReadText(value, settings.connectivityAddress, context) &&
                settings.connectivityAddress.rfind("http://", 0) != 0 &&
                settings.connectivityAddress.rfind("https://", 0) != 0) {
                context.Error("the connectivity address must be an http or https address");
            }
        } else if (key == "layers") {
            if (!value.is_array() || value.size() > static_cast<std::size_t>(kLayerCount)) {
                context.Error("expected a list of at most 32 layer names, got " +
                              DescribeJson(value));
                continue;
            }
            // Clears the built-in "Default" as well. Otherwise a list that starts with "Default"
            // would find that name already in slot 0 and be reported as a duplicate.
            settings.layerNames.fill({});
            for (std::size_t i = 0; i < value.size(); ++i) {
                JsonPath::Scope item(context.path(), i);
                std::string name;
                if (!ReadText(value[i], name, context)) {
                    continue;
                }
                // Empty names may repeat, since they only hold a place. A rejected entry leaves
                // its slot unnamed and does not shift later layers, whose index is their position
                // in the list.
                if (!name.empty() && settings.NameToLayer(name) >= 0) {
                    context.Error("the layer name \"" + name + "\" is used twice");
                    continue;
                }
                settings.layerNames[i] = std::move(name);
            }
        } else if (key == "ignoredLayerCollisions") {
            if (!value.is_array()) {
                context.Error("expected a list of layer-name pairs, got " + DescribeJson(value));
                continue;
            }
            // Resolved after the loop: "layers" may come later in the file.
        } else if (key == "tags") {
            if (!value.is_array()) {
                context.Error("expected a list of tags, got " + DescribeJson(value));
                continue;
            }
            for (std::size_t i = 0; i < value.size(); ++i) {
                JsonPath::Scope item(context.path(), i);
                std::string tag;
                // The list already holds the built-in tags, so naming one of them again, or
                // repeating a tag, is skipped without an error.
                if (ReadText(value[i], tag, context) && !tag.empty() && !settings.HasTag(tag)) {
                    settings.tags.push_back(std::move(tag));
                }
            }
        } else if (key == "fixedTimeStep") {
            float step = 0.0f;
            // NaN would pass both range comparisons, so isfinite has to reject it. On any failure
            // the earlier step stays.
            if (!ReadNumber(value, step) || !std::isfinite(step) || step < 0.0001f || step > 1.0f) {
                context.Error("expected a fixed time step from 0.0001 to 1 second, got " +
                              DescribeJson(value));
                continue;
            }
            settings.fixedTimeStep = step;
        } else {
            context.Error("unknown product setting \"" + key + "\"");
        }
    }
    // The presence test comes first because a const document cannot be indexed by a missing key. A
    // value that is not a list was already reported in the loop.
    if (document.contains("ignoredLayerCollisions") &&
        document["ignoredLayerCollisions"].is_array()) {
        const Json& pairs = document["ignoredLayerCollisions"];
        JsonPath::Scope scope(context.path(), "ignoredLayerCollisions");
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            JsonPath::Scope item(context.path(), i);
            const Json& pair = pairs[i];
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() ||
                !pair[1].is_string()) {
                context.Error("expected a pair of layer names, got " + DescribeJson(pair));
                continue;
            }
            // An empty name gives -1 here too, so a pair cannot address an unnamed layer.
            const int a = settings.NameToLayer(pair[0].get<std::string>());
            const int b = settings.NameToLayer(pair[1].get<std::string>());
            if (a < 0 || b < 0) {
                // Names the first of the two that is missing; if both are, the second is not
                // mentioned.
                context.Error("no layer named \"" + pair[a < 0 ? 0 : 1].get<std::string>() + "\"");
                continue;
            }
            // Both directions are cleared to keep the matrix symmetric: for layers 8 and 9, bit 9
            // leaves mask 8 and bit 8 leaves mask 9. For a layer paired with itself both lines
            // clear the same bit.
            settings.collisionMasks[static_cast<std::size_t>(a)] &= ~(1u << b);
            settings.collisionMasks[static_cast<std::size_t>(b)] &= ~(1u << a);
        }
    }
    // Only presence is tested, as the loop has already checked the values.
    for (const char* required : {"productName", "preferencePassword"}) {
        if (!document.contains(required)) {
            context.Error(std::string("the product settings need \"") + required + "\"");
        }
    }
    return settings;
}

}  // namespace engine
