#include "game/common_tools/color_swap/ColorSet.h"

void ColorSet::ApplyColorSet() {
    for (Set& set : sets) {
        set.Apply();
    }
}

void ColorSet::LoadColorsFromFirstAsset() {
    for (std::size_t i = 0; i < sets.size(); ++i) {
        Set updated = sets[i];
        updated.LoadColorFromFirstAsset();
        sets[i] = updated;
    }
}
