#pragma once
// VertexPathVariable: the shared asset that carries the welded road path to every runner. A
// plain holder: writing `value` notifies nobody, and it keeps the latest path for the whole run
// (a new level's weld replaces it).

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/path/VertexPath.h"
#include "engine/reflect/TypeBuilder.h"

class VertexPathVariable : public engine::Asset {
public:
    // Nothing until the first weld. Readers may keep the path they read: a later weld puts a new
    // object here and leaves theirs as it was.
    std::shared_ptr<const engine::VertexPath> value;

    // A path is run-time state, never data: the asset file names only the variable.
    static void Reflect(engine::TypeBuilder<VertexPathVariable>& type) {
        type.Base<engine::Asset>();
    }
};
