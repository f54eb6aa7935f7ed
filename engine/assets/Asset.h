#pragma once
// Asset: a shared data object loaded from content/assets/ (or made in code). One instance per
// asset file for the whole run, shared by identity; the AssetDatabase owns it.

#include <string>

#include "engine/core/Object.h"

namespace engine {

class Asset : public Object {
public:
    using Object::Object;

    // Path under content/assets/ without extension ("events/PlayerWon"); empty when made in code.
    const std::string& assetPath() const { return assetPath_; }
    void SetAssetPathInternal(std::string path) { assetPath_ = std::move(path); }

    // Called once after the asset's data was applied (or at once for assets made in code by
    // CreateAsset), before anything else sees it.
    virtual void OnAssetLoaded() {}

private:
    std::string assetPath_;
};

}  // namespace engine
