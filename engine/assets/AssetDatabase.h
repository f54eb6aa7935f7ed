#pragma once
// AssetDatabase: a World's data layer. It reads one content folder:
//   assets/**.json     shared assets {"type": "IntVariable", "fields": {...}}, loaded once on
//                      first reference and shared by identity for the run; it owns them and
//                      writes nothing back
//   templates/**.json  template documents (one root object), kept as inactive prototype trees
//                      that Instantiate copies
//   scenes/**.json     scenes {"objects": [...]}, loaded by name through SceneManager
//   product.json       the product settings
//
// Attach it once per world; every scene name without a code source then loads from the scene
// files. A file with errors is not half-loaded: each error is logged with its file and JSON path,
// the load fails, and the game goes on. Assets and templates that refer to each other load as
// one group: one that refers to a broken one fails too.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/ContentSource.h"
#include "engine/assets/ProductSettings.h"
#include "engine/assets/SceneIndex.h"
#include "engine/core/World.h"
#include "engine/reflect/DataContext.h"
#include "engine/reflect/DataError.h"

namespace engine {

class TypeRegistry;

class AssetDatabase final : public WorldSystem, public DataSource {
public:
    // Adds the data layer to `world` (reading `contentRoot`, or only documents added in memory
    // when it is empty), routes scene loads to the scene files and applies the product's fixed
    // time step and layer collision matrix. The registry must outlive the world.
    static AssetDatabase& Attach(World& world, const TypeRegistry& registry,
                                 std::filesystem::path contentRoot = {});
    static AssetDatabase* Of(const World& world);
    // The current world's data layer, or null.
    static AssetDatabase* Current();
    // content/ of the source tree.
    static std::filesystem::path DefaultContentRoot();

    AssetDatabase(World& world, const TypeRegistry& registry, ContentSource content);
    ~AssetDatabase() override;

    const TypeRegistry& registry() const { return registry_; }
    World& world() const { return world_; }
    const ContentSource& content() const { return content_; }
    // Reads another folder from now on; what was loaded stays.
    void SetContentRoot(std::filesystem::path root);
    // A document in memory at a content path ("assets/events/Won.json"), as if it were a file.
    void AddDocument(std::string relativePath, std::string text);

    // --- assets ------------------------------------------------------------------------------
    // The asset at `path` ("events/PlayerWon"), loaded on first use; null after logging why.
    Asset* LoadAsset(std::string_view path);
    template <typename T>
    T* Load(std::string_view path);
    // An asset made in code, owned here like a loaded one; OnAssetLoaded runs at once.
    template <typename T>
    T& CreateAsset(std::string name = {});

    // Whether the asset or template was read already (loaded or failed).
    bool WasRead(bool isTemplate, std::string_view path) const;

    // --- templates ---------------------------------------------------------------------------
    // The inactive prototype of the template at `path` ("tiles/Straight"); null after logging.
    GameObject* LoadTemplate(std::string_view path);

    // --- scenes ------------------------------------------------------------------------------
    const SceneIndex& scenes();
    bool HasScene(const std::string& name) { return scenes().Find(name) != nullptr; }
    // Builds the scene file of `name` into `scene` (what a scene load runs); false after
    // logging the errors, with nothing of the file left in the scene.
    bool BuildScene(const std::string& name, Scene scene);
    // The same for a document given as text; `label` names it in messages.
    bool BuildSceneFromText(std::string_view text, const std::string& label, Scene scene);

    // --- product -----------------------------------------------------------------------------
    // Read on first use; defaults (and a logged error) when product.json is missing or wrong.
    const ProductSettings& product();
    // Hands the fixed time step and the layer collision matrix to the world (Attach does this
    // for a content folder).
    void ApplyProductSettings();
    // Reads product.json afresh, with its problems added to `errors`.
    ProductSettings ReadProductSettings(DataErrors& errors) const;

    // --- errors ------------------------------------------------------------------------------
    // Errors found while reading go to the log, or to `collector` while one is set.
    void SetErrorCollector(DataErrors* collector) { collector_ = collector; }
    void Report(const DataErrors& errors);

    // How Instantiate places a copy under a parent that lays out its children (user interface).
    using LayoutPlacement = std::function<void(GameObject& copy, Transform& parent)>;
    void SetLayoutPlacement(LayoutPlacement placement) { layout_ = std::move(placement); }
    const LayoutPlacement& layoutPlacement() const { return layout_; }

    // --- DataSource --------------------------------------------------------------------------
    Object* ResolveAsset(std::string_view path, ReadContext& context) override;
    GameObject* ResolveTemplate(std::string_view path, ReadContext& context) override;
    std::string TemplatePathOf(const GameObject& object) const override;

    void Shutdown(World& world) override;

private:
    struct Entry;

    // `fromCode`: asked for by code, not by a document being read.
    Entry* Resolve(bool isTemplate, std::string_view path, ReadContext* context, bool fromCode);
    void LoadEntry(Entry& entry, const std::string& text);
    void ReadAssetDocument(Entry& entry, const Json& document, ReadContext& context);
    void ReadTemplateDocument(Entry& entry, const Json& document, ReadContext& context);
    void FinishSession();
    GameObject& TemplateHolder();
    void Release();

    World& world_;
    const TypeRegistry& registry_;
    ContentSource content_;
    SceneIndex index_;
    bool indexBuilt_ = false;
    std::unique_ptr<ProductSettings> product_;
    DataErrors* collector_ = nullptr;
    LayoutPlacement layout_;

    std::map<std::string, std::unique_ptr<Entry>, std::less<>> assets_;
    std::map<std::string, std::unique_ptr<Entry>, std::less<>> templates_;
    std::map<const GameObject*, std::string> templatePaths_;
    // Entries of the outermost load under way, and the ones being read now (innermost last).
    std::vector<Entry*> session_;
    std::vector<Entry*> reading_;
    std::vector<std::unique_ptr<Asset>> created_;
    std::shared_ptr<detail::SceneData> hiddenScene_;
    Ref<GameObject> holder_;
    bool released_ = false;
};

template <typename T>
T* AssetDatabase::Load(std::string_view path) {
    Asset* asset = LoadAsset(path);
    if (asset == nullptr) {
        return nullptr;
    }
    T* typed = dynamic_cast<T*>(asset);
    if (typed == nullptr) {
        Log::Error("The asset \"" + std::string(path) + "\" is not a " +
                   DemangledTypeName(typeid(T)) + ".");
    }
    return typed;
}

template <typename T>
T& AssetDatabase::CreateAsset(std::string name) {
    auto asset = std::make_unique<T>();
    T& ref = *asset;
    ref.SetName(std::move(name));
    created_.push_back(std::move(asset));
    ref.OnAssetLoaded();
    return ref;
}

}  // namespace engine
