#include "game/common_tools/extensions/EngineExtensions.h"

#include <algorithm>

namespace Brenvale::CommonTools::Extensions {

void EngineExtensions::ClearChildren(engine::Transform& transform) {
    ClearChildrenFrom(transform, 0);
}

void EngineExtensions::ClearChildrenFrom(engine::Transform& transform, int index) {
    const int first = std::max(index, 0);
    for (int i = transform.childCount() - 1; i >= first; --i) {
        // A child's destroy steps may destroy its siblings too; skip the indices they vacated
        // instead of reading past the end of the list.
        if (i >= transform.childCount()) {
            continue;
        }
        engine::Object::DestroyImmediate(&transform.GetChild(i).gameObject());
    }
}

}  // namespace Brenvale::CommonTools::Extensions
