#pragma once
// ColorSet: an asset of colour presets ("Color Swap/Color Set"). Applying it pushes each preset's
// colour into its targets, in order; loading reads each preset's colour back from its first
// target and stores it in the asset. Both are authoring operations: nothing in the running game
// calls them.

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/common_tools/color_swap/Set.h"

class ColorSet : public engine::Asset {
public:
    using Asset::Asset;

    std::vector<Set> sets;

    static void Reflect(engine::TypeBuilder<ColorSet>& type) {
        type.Field("sets", &ColorSet::sets);
    }

private:
    friend struct ColorSetAuthoring;

    void ApplyColorSet();
    void LoadColorsFromFirstAsset();
};

// The authoring tool's access to a ColorSet's operations.
struct ColorSetAuthoring {
    static void ApplyColorSet(ColorSet& colorSet) { colorSet.ApplyColorSet(); }
    static void LoadColorsFromFirstAsset(ColorSet& colorSet) {
        colorSet.LoadColorsFromFirstAsset();
    }
};
