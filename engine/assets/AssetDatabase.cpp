/*
 * Loads assets, templates and scenes from JSON on demand and keeps one entry per asset or template
 * path. Public loads and references met inside a document both go through Resolve, which reads a
 * new path with LoadEntry; documents read on behalf of another nest inside it and form one
 * session. When the outermost read ends, FinishSession spreads failures through the group, drops
 * what failed and tells the surviving assets. Scenes use the same reading context but are built
 * anew each time, while the scene index and product settings are cached until the content changes.
 */
#include "engine/assets/AssetDatabase.h"

#include <filesystem>

#include "engine/core/Errors.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/FieldIO.h"
#include "engine/reflect/JsonDocument.h"
#include "engine/reflect/ObjectReader.h"
#include "engine/reflect/PrimitiveCodecs.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

// The record of one path, kept after a failure too, so a broken file is not read again. State goes
// from Reading to Pending once its own document had no errors, then to Loaded when the whole group
// is settled; Failed can follow either of the first two. The maps hold entries by unique_ptr, so
// the raw pointers in session_, reading_ and dependsOn stay valid while the maps grow.
struct AssetDatabase::Entry {
    enum class State { Reading, Pending, Loaded, Failed };

    bool isTemplate = false;
    std::string path;  // "events/PlayerWon"
    std::string file;  // "assets/events/PlayerWon.json"
    State state = State::Reading;
    std::unique_ptr<Asset> asset;
    // Not owned here, unlike the asset: the tree hangs under the template holder and has to be
    // destroyed explicitly.
    Ref<GameObject> root;
    DataErrors errors;
    // Entries of the same load group this one refers to: it fails when one of them does.
    std::vector<Entry*> dependsOn;

    const char* kind() const { return isTemplate ? "template" : "asset"; }
};

AssetDatabase& AssetDatabase::Attach(World& world, const TypeRegistry& registry,
                                     std::filesystem::path contentRoot) {
    if (Of(world) != nullptr) {
        throw ArgumentError("This world already has an AssetDatabase.");
    }
    // Asked now because contentRoot is moved from in the next statement.
    const bool hasRoot = !contentRoot.empty();
    AssetDatabase& database = world.AddSystem(
        std::make_unique<AssetDatabase>(world, registry, ContentSource(std::move(contentRoot))));
    // An empty source means the name is unknown here. An ambiguous name still gets a source, so
    // that BuildScene can log why it fails. The lambda refers to the database, which is why
    // Release takes it out again.
    world.scenes().SetFallbackSource([&database](const std::string& name) -> SceneSource {
        const SceneIndex& index = database.scenes();
        if (index.Find(name) == nullptr && !index.IsAmbiguous(name)) {
            return {};
        }
        return [&database, name](Scene scene) { return database.BuildScene(name, scene); };
    });
    if (hasRoot) {
        database.ApplyProductSettings();
    }
    return database;
}

AssetDatabase* AssetDatabase::Of(const World& world) {
    return world.GetSystem<AssetDatabase>();
}

AssetDatabase* AssetDatabase::Current() {
    World* world = World::Current();
    return world != nullptr ? Of(*world) : nullptr;
}

std::filesystem::path AssetDatabase::DefaultContentRoot() {
    return std::filesystem::path(RACE_SOURCE_DIR) / "content";
}

AssetDatabase::AssetDatabase(World& world, const TypeRegistry& registry, ContentSource content)
    : world_(world), registry_(registry), content_(std::move(content)) {}

AssetDatabase::~AssetDatabase() {
    Release();
}

// Entries already read stay as they are. The index and product settings are rebuilt on next use,
// but the world keeps its old time step and collision matrix until ApplyProductSettings runs.
void AssetDatabase::SetContentRoot(std::filesystem::path root) {
    content_.SetRoot(std::move(root));
    indexBuilt_ = false;
    product_.reset();
}

// A path that already has an entry is not read again, so a document has to be added before the
// first request for it to count.
void AssetDatabase::AddDocument(std::string relativePath, std::string text) {
    if (relativePath == "product.json") {
        product_.reset();
    }
    content_.AddDocument(std::move(relativePath), std::move(text));
    indexBuilt_ = false;
}

void AssetDatabase::Report(const DataErrors& errors) {
    if (collector_ != nullptr) {
        collector_->insert(collector_->end(), errors.begin(), errors.end());
        return;
    }
    for (const DataError& error : errors) {
        Log::Error(error.Format());
    }
}

// --- assets and templates ------------------------------------------------------------------------

Asset* AssetDatabase::LoadAsset(std::string_view path) {
    // These errors concern the request itself, such as a bad path or a missing file. Errors inside
    // the document are collected in its entry and reported when its session ends.
    DataErrors errors;
    ReadContext context(registry_, content_.Label("assets/" + std::string(path) + ".json"), errors);
    Entry* entry = Resolve(false, path, &context, true);
    Report(errors);
    return entry != nullptr ? entry->asset.get() : nullptr;
}

GameObject* AssetDatabase::LoadTemplate(std::string_view path) {
    DataErrors errors;
    ReadContext context(registry_, content_.Label("templates/" + std::string(path) + ".json"),
                        errors);
    Entry* entry = Resolve(true, path, &context, true);
    Report(errors);
    return entry != nullptr ? entry->root.get() : nullptr;
}

// True for failed entries and for those still being read. A missing file leaves no entry, so it
// gives false and the next request looks for it again.
bool AssetDatabase::WasRead(bool isTemplate, std::string_view path) const {
    const auto& entries = isTemplate ? templates_ : assets_;
    return entries.find(path) != entries.end();
}

// Errors go into the context of the referring document, which makes that document fail as well.
// The result may be an asset whose fields are not filled yet, when documents refer to each other
// in a circle.
Object* AssetDatabase::ResolveAsset(std::string_view path, ReadContext& context) {
    Entry* entry = Resolve(false, path, &context, false);
    return entry != nullptr ? entry->asset.get() : nullptr;
}

GameObject* AssetDatabase::ResolveTemplate(std::string_view path, ReadContext& context) {
    Entry* entry = Resolve(true, path, &context, false);
    return entry != nullptr ? entry->root.get() : nullptr;
}

// Only the root of a prototype is a key; its children, and copies of it, give an empty string.
std::string AssetDatabase::TemplatePathOf(const GameObject& object) const {
    auto it = templatePaths_.find(&object);
    return it != templatePaths_.end() ? it->second : std::string();
}

// Finds or reads the entry of a path; null means an error was added to the context or already
// reported. The entry returned is Loaded for an outermost request, but may be Reading or Pending
// while a group is under way.
AssetDatabase::Entry* AssetDatabase::Resolve(bool isTemplate, std::string_view path,
                                             ReadContext* context, bool fromCode) {
    const char* kind = isTemplate ? "template" : "asset";
    if (!ContentSource::IsSafePath(path)) {
        context->Error("\"" + std::string(path) + "\" is not a valid " + kind +
                       " path (a relative path without \"..\" or an extension)");
        return nullptr;
    }
    auto& entries = isTemplate ? templates_ : assets_;
    auto it = entries.find(path);
    Entry* entry = nullptr;
    bool fresh = false;
    if (it != entries.end()) {
        entry = it->second.get();
    } else {
        const std::string file =
            std::string(isTemplate ? "templates/" : "assets/") + std::string(path) + ".json";
        std::string text;
        std::string error;
        const ContentSource::ReadResult read = content_.Read(file, text, error);
        if (read == ContentSource::ReadResult::Missing) {
            context->Error(std::string("no ") + kind + " \"" + std::string(path) + "\"");
            return nullptr;
        }
        auto made = std::make_unique<Entry>();
        entry = made.get();
        fresh = true;
        entry->isTemplate = isTemplate;
        entry->path = std::string(path);
        entry->file = file;
        // Stored before its document is read, so a circular reference finds this entry in state
        // Reading instead of reading the file again without end.
        entries.emplace(entry->path, std::move(made));
        // Such an entry never joins a session, so FinishSession will not report its errors; that
        // is done here.
        if (read == ContentSource::ReadResult::Failed) {
            entry->errors.push_back(DataError{content_.Label(file), "", error});
            entry->state = Entry::State::Failed;
            Report(entry->errors);
        } else {
            LoadEntry(*entry, text);
        }
    }
    const bool inGroup =
        entry->state == Entry::State::Reading || entry->state == Entry::State::Pending;
    // The back of reading_ is the document that asked, since a nested read has popped itself by
    // now. If A refers to B, B is Pending here and is added to A's dependsOn. A reference to
    // itself is left out.
    if (inGroup && !reading_.empty() && reading_.back() != entry) {
        reading_.back()->dependsOn.push_back(entry);
    }
    if (entry->state == Entry::State::Failed) {
        if (fresh && fromCode) {
            return nullptr;  // its own errors were reported just now
        }
        context->Error(std::string("the ") + kind + " \"" + entry->path +
                       "\" could not be loaded (" + content_.Label(entry->file) + " has errors)");
        return nullptr;
    }
    return entry;
}

void AssetDatabase::LoadEntry(Entry& entry, const std::string& text) {
    // Only the call that opened the session may finish it: a nested entry can still depend on
    // outer ones that are half read.
    const bool outermost = session_.empty();
    session_.push_back(&entry);
    reading_.push_back(&entry);
    ReadContext context(registry_, content_.Label(entry.file), entry.errors);
    context.source = this;
    Json document;
    std::string error;
    if (!ParseJson(text, document, error)) {
        context.Error(error);
    } else if (entry.isTemplate) {
        ReadTemplateDocument(entry, document, context);
    } else {
        ReadAssetDocument(entry, document, context);
    }
    reading_.pop_back();
    // No errors of its own is not enough for Loaded, because an entry it refers to may yet fail.
    entry.state = entry.errors.empty() ? Entry::State::Pending : Entry::State::Failed;
    if (outermost) {
        FinishSession();
    }
}

void AssetDatabase::ReadAssetDocument(Entry& entry, const Json& document, ReadContext& context) {
    if (!document.is_object()) {
        context.Error("expected an asset {\"type\": ..., \"fields\": {...}}, got " +
                      DescribeJson(document));
        return;
    }
    // Does not return on an unknown key, so one read can report several of them along with errors
    // in the fields.
    for (const auto& [key, value] : document.items()) {
        (void)value;
        if (key != "type" && key != "fields") {
            JsonPath::Scope scope(context.path(), key);
            context.Error("unknown key \"" + key +
                          "\" in an asset (it has \"type\" and "
                          "\"fields\")");
        }
    }
    if (!document.contains("type") || !document["type"].is_string()) {
        context.Error("an asset needs a \"type\"");
        return;
    }
    const std::string typeName = document["type"].get<std::string>();
    const TypeInfo* type = nullptr;
    {
        // The scope adds "type" to the path shown in errors, and the enclosing block ends it
        // before the fields are read.
        JsonPath::Scope scope(context.path(), "type");
        std::string error;
        type = registry_.Resolve(typeName, error);
        if (type == nullptr) {
            context.Error(error);
            return;
        }
        if (!type->isAsset()) {
            context.Error("\"" + typeName + "\" is not an asset type");
            return;
        }
        if (!type->canCreate()) {
            context.Error(type->name() + " cannot be created from data (it is abstract)");
            return;
        }
    }
    std::unique_ptr<Object> made = type->Create();
    auto* asset = dynamic_cast<Asset*>(made.get());
    if (asset == nullptr) {
        context.Error("\"" + typeName + "\" is not an asset type");
        return;
    }
    // Ownership moves only after the cast succeeded; on the early return above, made still deletes
    // the object.
    made.release();
    // Set before the fields are read, so that a document referring back to this one gets this
    // instance.
    entry.asset.reset(asset);
    // The name is the last part of the path: "events/PlayerWon" gives "PlayerWon".
    asset->SetName(std::filesystem::path(entry.path).filename().string());
    asset->SetAssetPathInternal(entry.path);
    if (document.contains("fields")) {
        JsonPath::Scope scope(context.path(), "fields");
        ReadFields(*type, type->FromObject(asset), document["fields"], context);
    }
}

void AssetDatabase::ReadTemplateDocument(Entry& entry, const Json& document, ReadContext& context) {
    ObjectReader reader(context);
    GameObject* root = reader.CreateTree(document, &TemplateHolder().transform(), Scene());
    if (root == nullptr) {
        return;
    }
    // The root and its path are recorded before the fields are applied, so references back to this
    // template, met while applying them, find it.
    entry.root = Ref<GameObject>(root);
    templatePaths_[root] = entry.path;
    reader.ApplyFields();
}

void AssetDatabase::FinishSession() {
    // Emptied first, so that a load started from OnAssetLoaded below sees an empty session_ and
    // opens and finishes one of its own.
    std::vector<Entry*> session;
    session.swap(session_);
    // Repeats until a pass changes nothing, since a failure can travel against the order of the
    // list. Say A refers to B and B back to A: B ends Pending, then A fails on a later field. The
    // pass finds A failed among B's dependencies and fails B, and the next pass does the same for
    // whatever depends on B.
    for (bool changed = true; changed;) {
        changed = false;
        for (Entry* entry : session) {
            if (entry->state != Entry::State::Pending) {
                continue;
            }
            for (Entry* dependency : entry->dependsOn) {
                if (dependency->state == Entry::State::Failed) {
                    entry->state = Entry::State::Failed;
                    entry->errors.push_back(
                        DataError{content_.Label(entry->file), "",
                                  std::string("refers to the ") + dependency->kind() + " \"" +
                                      dependency->path + "\", which could not be loaded"});
                    changed = true;
                    break;
                }
            }
        }
    }
    // Objects are dropped only now that every verdict is final. A failed entry stays in its map
    // without an object, and later requests are refused by its state.
    for (Entry* entry : session) {
        entry->dependsOn.clear();
        if (entry->state == Entry::State::Failed) {
            Report(entry->errors);
            if (entry->root) {
                templatePaths_.erase(entry->root.get());
                Object::DestroyImmediate(entry->root.get());
            }
            entry->root = nullptr;
            entry->asset.reset();
        } else {
            entry->state = Entry::State::Loaded;
        }
    }
    // A separate loop, so each asset is told only once its whole group is settled. The order is
    // that in which reading began, so an asset comes before those first read on its behalf. An
    // exception is logged and the asset stays loaded.
    for (Entry* entry : session) {
        if (entry->state == Entry::State::Loaded && entry->asset) {
            try {
                entry->asset->OnAssetLoaded();
            } catch (const std::exception& e) {
                Log::Error("Exception in OnAssetLoaded of \"" + entry->path + "\": " + e.what(),
                           entry->asset.get());
            }
        }
    }
}

GameObject& AssetDatabase::TemplateHolder() {
    if (!holder_) {
        // Prototypes live under an inactive object of a scene nobody loads: nothing of them
        // awakes, and scene queries never see them.
        hiddenScene_ = std::make_shared<detail::SceneData>();
        hiddenScene_->name = "Templates";
        GameObject& holder = GameObject::CreateInScene("Templates", Scene(hiddenScene_));
        holder.SetActive(false);
        holder_ = Ref<GameObject>(&holder);
    }
    return *holder_;
}

// --- scenes
// ------------------------------------------------------------------------------------------

const SceneIndex& AssetDatabase::scenes() {
    if (!indexBuilt_) {
        // Errors of the index are reported once per build, not at each lookup.
        index_.Build(content_);
        indexBuilt_ = true;
        DataErrors errors;
        for (const std::string& error : index_.errors()) {
            errors.push_back(DataError{content_.Label("scenes"), "", error});
        }
        Report(errors);
    }
    return index_;
}

bool AssetDatabase::BuildScene(const std::string& name, Scene scene) {
    const SceneIndex& index = scenes();
    const std::string* file = index.Find(name);
    if (file == nullptr) {
        Log::Error(index.IsAmbiguous(name)
                       ? "Scene \"" + name +
                             "\" cannot be loaded: its name is used by more than "
                             "one scene file."
                       : "Scene \"" + name +
                             "\" cannot be loaded: there is no scene of that name.");
        return false;
    }
    std::string text;
    std::string error;
    if (content_.Read(*file, text, error) != ContentSource::ReadResult::Ok) {
        Report({DataError{content_.Label(*file), "",
                          error.empty() ? "the scene file has gone" : error}});
        return false;
    }
    return BuildSceneFromText(text, content_.Label(*file), scene);
}

bool AssetDatabase::BuildSceneFromText(std::string_view text, const std::string& label,
                                       Scene scene) {
    DataErrors errors;
    ReadContext context(registry_, label, errors);
    // Lets references in the document resolve through this database.
    context.source = this;
    Json document;
    std::string error;
    if (!ParseJson(text, document, error)) {
        context.Error(error);
    } else {
        ReadSceneDocument(document, scene, context);
    }
    Report(errors);
    return errors.empty();
}

// --- product
// -----------------------------------------------------------------------------------------

const ProductSettings& AssetDatabase::product() {
    if (!product_) {
        DataErrors errors;
        product_ = std::make_unique<ProductSettings>(ReadProductSettings(errors));
        Report(errors);
    }
    return *product_;
}

// Reads without touching the cached product_, so the result reaches product() only when that
// function makes the call.
ProductSettings AssetDatabase::ReadProductSettings(DataErrors& errors) const {
    ProductSettings settings;
    const std::string label = content_.Label("product.json");
    std::string text;
    std::string error;
    const ContentSource::ReadResult read = content_.Read("product.json", text, error);
    if (read == ContentSource::ReadResult::Missing) {
        // A database of in-memory documents only (tests) needs no product file.
        if (!content_.root().empty()) {
            errors.push_back(DataError{label, "", "there is no product.json; using defaults"});
        }
    } else if (read == ContentSource::ReadResult::Failed) {
        errors.push_back(DataError{label, "", error});
    } else {
        ReadContext context(registry_, label, errors);
        Json document;
        if (!ParseJson(text, document, error)) {
            context.Error(error);
        } else {
            settings = ProductSettings::Read(document, context);
        }
    }
    std::vector<std::string> environment;
    // Applied last, so it works on the file's values, or on the defaults when the file is missing
    // or broken.
    settings.ApplyEnvironment(environment);
    for (std::string& message : environment) {
        errors.push_back(DataError{"environment", "", std::move(message)});
    }
    return settings;
}

void AssetDatabase::ApplyProductSettings() {
    const ProductSettings& settings = product();
    world_.time().fixedDeltaTime = settings.fixedTimeStep;
    // A mask of 0xFFFFFFFF has all 32 bits set. If every mask is so, an existing physics world
    // still receives the matrix, which replaces a stricter one, but none is created. A single mask
    // of 0xFFFFFFFE is enough to create it.
    bool everyPairCollides = true;
    for (uint32_t mask : settings.collisionMasks) {
        everyPairCollides = everyPairCollides && mask == 0xFFFFFFFFu;
    }
    // The physics world is made on first use; a default matrix needs none made for it.
    if (PhysicsWorld* physics =
            everyPairCollides ? PhysicsWorld::Find(world_) : &PhysicsWorld::Get(world_)) {
        physics->settings().SetCollisionMatrix(settings.collisionMasks);
    }
}

// --- shutdown
// ----------------------------------------------------------------------------------------

void AssetDatabase::Shutdown(World&) {
    Release();
}

// Runs from Shutdown and again from the destructor; the flag makes the second call do nothing.
void AssetDatabase::Release() {
    if (released_) {
        return;
    }
    released_ = true;
    world_.scenes().SetFallbackSource(nullptr);
    // The prototypes go while the assets still exist, as their components may refer to them. The
    // hidden scene that holds them is let go last.
    if (holder_) {
        Object::DestroyImmediate(holder_.get());
    }
    holder_ = nullptr;
    templatePaths_.clear();
    templates_.clear();
    assets_.clear();
    created_.clear();
    hiddenScene_.reset();
}

}  // namespace engine
