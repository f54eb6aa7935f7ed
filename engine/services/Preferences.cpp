/*
 * Keeps the values in a map in memory and moves them between it and one file. Load fills the map
 * once, from the constructor; after that, setters and deletes report real changes through
 * MarkChanged, and Save turns the whole map into text for AtomicFileWriter. Two flags steer the
 * writing: dirty_ records a change since the last successful save, and waitForChange_ keeps Flush
 * from repeating a write that failed.
 */
#include "engine/services/Preferences.h"

#include <bit>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/services/AtomicFileWriter.h"

namespace engine {

namespace {

// Bitwise, so that storing NaN again is no change and 0 and -0 stay distinct.
bool SameValue(const PreferenceValue& a, const PreferenceValue& b) {
    // The int 1 and the float 1.0 count as different. This test also ensures that std::get<float>
    // below finds a float in b.
    if (a.index() != b.index()) {
        return false;
    }
    if (const float* x = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

}  // namespace

Preferences::Preferences(std::filesystem::path saveFolder, const std::string& fileName,
                         FileSystem& fileSystem)
    : file_(std::move(saveFolder) / fileName), fileSystem_(fileSystem) {
    Load();
}

Preferences::~Preferences() {
    // Ignores waitForChange_, so changes left by a failed write get one last attempt here.
    if (dirty_) {
        Save();
    }
}

void Preferences::Load() {
    const std::filesystem::path folder = file_.has_parent_path() ? file_.parent_path() : ".";
    // Clears what an interrupted save left behind. No other object may be saving the same file at
    // this moment, as its temporary file would match too.
    fileSystem_.RemoveStartingWith(folder, AtomicFileWriter::TemporaryPrefix(file_));

    std::string text;
    std::string error;
    const FileReadResult read = fileSystem_.ReadFile(file_, text, error);
    if (read == FileReadResult::NotFound) {
        // Normal on a first run, so nothing is logged.
        return;
    }
    const std::string where = "Preferences file '" + file_.string() + "' ";
    if (read == FileReadResult::Failed) {
        Log::Warning(where + error +
                     "; starting with empty preferences, the next save replaces the file.");
        return;
    }
    const PreferencesFile::ParseResult parsed = PreferencesFile::Parse(text, values_);
    // Neither a bad file nor skipped entries set dirty_, so the file on disk stays as it is until
    // a value changes or Save is called.
    if (!parsed.usable) {
        Log::Warning(where + parsed.problem +
                     "; starting with empty preferences, the next save replaces the file.");
    } else if (parsed.skipped > 0) {
        Log::Warning(where + "has " + std::to_string(parsed.skipped) +
                     " unreadable entries, which were dropped (first: " + parsed.problem +
                     "); the other values were kept.");
    }
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const auto it = values_.find(key);
    // std::get_if yields null for another type, so a stored float is never converted to an int.
    const int* value = it != values_.end() ? std::get_if<int>(&it->second) : nullptr;
    return value != nullptr ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const auto it = values_.find(key);
    const float* value = it != values_.end() ? std::get_if<float>(&it->second) : nullptr;
    return value != nullptr ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values_.find(key);
    const std::string* value =
        it != values_.end() ? std::get_if<std::string>(&it->second) : nullptr;
    return value != nullptr ? *value : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    if (CheckStorable(key, nullptr)) {
        Store(key, value);
    }
}

void Preferences::SetFloat(std::string_view key, float value) {
    if (CheckStorable(key, nullptr)) {
        Store(key, value);
    }
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    std::string text(value);
    if (CheckStorable(key, &text)) {
        Store(key, std::move(text));
    }
}

// A null text means that the value is a number and only the key needs checking.
bool Preferences::CheckStorable(std::string_view key, const std::string* text) const {
    if (!PreferencesFile::IsValidUtf8(key)) {
        Log::Warning("Preferences: a key that is not valid UTF-8 text cannot be saved in '" +
                     file_.string() + "'; the value was not stored.");
        return false;
    }
    if (text != nullptr && !PreferencesFile::IsValidUtf8(*text)) {
        Log::Warning("Preferences: the text for \"" + std::string(key) +
                     "\" is not valid UTF-8 and cannot be saved in '" + file_.string() +
                     "'; the value was not stored.");
        return false;
    }
    return true;
}

void Preferences::Store(std::string_view key, PreferenceValue value) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        // The key is copied into a std::string only here, when it is new; lookups work on the
        // view.
        values_.emplace(std::string(key), std::move(value));
    } else if (SameValue(it->second, value)) {
        // Setting an equal value leaves dirty_ alone, so code that sets the same value every frame
        // causes no writes.
        return;
    } else {
        it->second = std::move(value);
    }
    MarkChanged();
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        values_.erase(it);
        MarkChanged();
    }
}

void Preferences::DeleteAll() {
    if (!values_.empty()) {
        values_.clear();
        MarkChanged();
    }
}

void Preferences::MarkChanged() {
    dirty_ = true;
    // A change gives Flush a new reason to try, even if the last write failed.
    waitForChange_ = false;
}

bool Preferences::Save() {
    const std::string text = PreferencesFile::Write(values_);
    std::string error;
    // Uses the same limit as ReadFile, so a text of exactly kMaxFileSize bytes is still written.
    if (text.size() > FileSystem::kMaxFileSize) {
        error = "the file would take " + std::to_string(text.size()) + " bytes, more than the " +
                std::to_string(FileSystem::kMaxFileSize) + " that can be read back";
    }
    // A text that is too long has already filled error, so the writer is not called and the old
    // file stays.
    if (!error.empty() || !AtomicFileWriter(fileSystem_).Write(file_, text, error)) {
        Log::Error("Preferences could not be saved to '" + file_.string() + "': " + error +
                   "; the changes stay in memory and the next change tries again.");
        // dirty_ keeps its value, so unsaved changes are still known to the destructor and to
        // HasUnsavedChanges.
        waitForChange_ = true;
        return false;
    }
    dirty_ = false;
    waitForChange_ = false;
    return true;
}

void Preferences::Flush() {
    if (dirty_ && !waitForChange_) {
        Save();
    }
}

}  // namespace engine
