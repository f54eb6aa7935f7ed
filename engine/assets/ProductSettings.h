#pragma once
// ProductSettings: content/product.json, the settings of the product as a whole.
//
//   {"productName": "Brenvale Run",
//    "preferencePassword": "15 characters..",      (RACE_PREFERENCE_PASSWORD overrides it)
//    "connectivityAddress": "https://example.org/ping",
//    "layers": ["Default", "", "", "", "", "", "", "", "Road", "Runner"],   (index = layer)
//    "ignoredLayerCollisions": [["Runner", "Runner"]],  (the collision matrix: pairs of layers
//                                                         that do not collide; all others do)
//    "tags": ["Player", "Finish"],                  ("Untagged" and "MainCamera" always exist)
//    "fixedTimeStep": 0.02}

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/DataContext.h"
#include "engine/reflect/Json.h"

namespace engine {

struct ProductSettings {
    static constexpr int kLayerCount = 32;
    static constexpr std::size_t kPasswordLength = 15;
    static constexpr const char* kPasswordVariable = "RACE_PREFERENCE_PASSWORD";

    std::string productName;
    std::string preferencePassword;
    std::string connectivityAddress;
    std::array<std::string, kLayerCount> layerNames{"Default"};
    // Bit j of collisionMasks[i]: layers i and j collide.
    std::array<uint32_t, kLayerCount> collisionMasks;
    std::vector<std::string> tags{"Untagged", "MainCamera"};
    float fixedTimeStep = 0.02f;

    ProductSettings() { collisionMasks.fill(0xFFFFFFFFu); }

    // -1 when no layer has that name.
    int NameToLayer(std::string_view name) const;
    // Empty for an unnamed or out-of-range layer.
    std::string LayerToName(int layer) const;
    bool LayersCollide(int a, int b) const;
    uint32_t CollisionMask(int layer) const;
    bool HasTag(std::string_view tag) const;

    // Reads product.json's document; problems go to the context, and what was read stays.
    static ProductSettings Read(const Json& document, ReadContext& context);
    // The password from RACE_PREFERENCE_PASSWORD when it is set and valid; an invalid one is an
    // error and the file's password stays.
    void ApplyEnvironment(std::vector<std::string>& errors);
    // 15 printable ASCII characters.
    static bool IsValidPassword(std::string_view password);
};

}  // namespace engine
