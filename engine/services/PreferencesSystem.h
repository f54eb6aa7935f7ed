#pragma once
// PreferencesSystem: the world's saved preferences, plain and encrypted, in one file of the save
// folder. It writes what changed at the end of every frame and when the world shuts down.
// Game code reaches it through PreferencesSystem::Current().

#include <filesystem>

#include "engine/core/World.h"
#include "engine/services/EncryptedPreferences.h"
#include "engine/services/Preferences.h"

namespace engine {

class PreferencesSystem : public WorldSystem {
public:
    explicit PreferencesSystem(const std::filesystem::path& saveFolder,
                               FileSystem& fileSystem = FileSystem::Default())
        : preferences_(saveFolder, Preferences::kDefaultFileName, fileSystem),
          encrypted_(preferences_) {}

    Preferences& preferences() { return preferences_; }
    // Needs Initialize with the product's password and salt before use.
    EncryptedPreferences& encryptedPreferences() { return encrypted_; }

    void EndOfFrame(World&) override { preferences_.Flush(); }
    void Shutdown(World&) override { preferences_.Flush(); }

    // The system of the current world; nullptr without a world or when it has none.
    static PreferencesSystem* Current();

private:
    Preferences preferences_;
    EncryptedPreferences encrypted_;
};

}  // namespace engine
