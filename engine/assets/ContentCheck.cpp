#include "engine/assets/ContentCheck.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

// "assets/events/Won.json" -> "events/Won"
std::string ContentPath(const std::string& file, std::size_t folderLength) {
    return file.substr(folderLength + 1, file.size() - folderLength - 1 - 5);
}

}  // namespace

ContentCheckResult CheckContent(AssetDatabase& database) {
    ContentCheckResult result;
    DataErrors& errors = result.errors;
    database.SetErrorCollector(&errors);
    const ContentSource& content = database.content();

    database.ReadProductSettings(errors);

    SceneIndex index;
    index.Build(content);
    for (const std::string& error : index.errors()) {
        errors.push_back(DataError{content.Label("scenes"), "", error});
    }

    std::vector<std::string> files;
    content.List("assets", files);
    // Each file once: one read as another's reference has reported its errors already.
    for (const std::string& file : files) {
        const std::string path = ContentPath(file, 6);
        if (!database.WasRead(false, path)) {
            database.LoadAsset(path);
        }
        ++result.assets;
    }
    files.clear();
    content.List("templates", files);
    for (const std::string& file : files) {
        const std::string path = ContentPath(file, 9);
        if (!database.WasRead(true, path)) {
            database.LoadTemplate(path);
        }
        ++result.templates;
    }

    World& world = database.world();
    for (const std::string& name : index.names()) {
        if (index.IsAmbiguous(name)) {
            continue;
        }
        ++result.scenes;
        // Built into a scene nobody loads, inside a batch that closes only after everything
        // was destroyed again: no component of it ever awakes.
        auto scratch = std::make_shared<detail::SceneData>();
        scratch->name = name;
        ActivationBatch batch(world);
        database.BuildScene(name, Scene(scratch));
        while (!scratch->roots.empty()) {
            Object::DestroyImmediate(scratch->roots.back().get());
        }
    }
    database.SetErrorCollector(nullptr);
    return result;
}

}  // namespace engine
