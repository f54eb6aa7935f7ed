#pragma once
// Preferences: the player's saved key-value store (int, float and string values) in one file of
// the save folder. Changes are kept in memory and written atomically by Flush, which the World
// calls at the end of every frame and at exit, so several changes in a frame cost one write and
// a crash at any moment leaves either the previous or the new complete file.
//
// A file that cannot be read or parsed is reported once as a warning naming the file and the
// problem; the store then starts empty and its next save replaces that file.
//
// Reading a key with a getter of another type than it was stored with gives the default.
// Single-threaded, like all game code.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/services/FileSystem.h"
#include "engine/services/PreferencesFile.h"

namespace engine {

class Preferences {
public:
    static constexpr const char* kDefaultFileName = "preferences.json";

    // Reads saveFolder/fileName at once. The folder is created on the first save.
    explicit Preferences(std::filesystem::path saveFolder,
                         const std::string& fileName = kDefaultFileName,
                         FileSystem& fileSystem = FileSystem::Default());
    // Writes unsaved changes, so that leaving without a last Flush loses nothing.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Setting a key replaces its value whatever type it had. A key or string that is not valid
    // UTF-8 cannot be saved: it is refused with a warning.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file now, changed or not; false (and logged) when it could not be written.
    bool Save();
    // Writes the file when something changed since the last save; does nothing otherwise. After
    // a failed write it waits for the next change (or Save) before trying again, so a broken disk
    // gives one error per change rather than one per frame.
    void Flush();

    bool HasUnsavedChanges() const { return dirty_; }
    const std::filesystem::path& FilePath() const { return file_; }
    // Every stored entry, in key order; for stores built on top of this one.
    const PreferenceMap& Entries() const { return values_; }

private:
    void Load();
    void Store(std::string_view key, PreferenceValue value);
    bool CheckStorable(std::string_view key, const std::string* text) const;
    void MarkChanged();

    std::filesystem::path file_;
    FileSystem& fileSystem_;
    PreferenceMap values_;
    bool dirty_ = false;
    // Set by a failed write, cleared by the next change.
    bool waitForChange_ = false;
};

}  // namespace engine
