#pragma once
// Checking a whole content folder: product.json, the scene index, every asset, every template
// and every scene are read and validated; nothing stays loaded in any scene. Used by
// `race --check-content`.

#include "engine/reflect/DataError.h"

namespace engine {

class AssetDatabase;

struct ContentCheckResult {
    DataErrors errors;
    int scenes = 0;
    int templates = 0;
    int assets = 0;
};

ContentCheckResult CheckContent(AssetDatabase& database);

}  // namespace engine
