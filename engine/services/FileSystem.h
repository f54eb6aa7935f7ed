#pragma once
// The file operations that saving and loading of stored data go through. The real implementation
// is PosixFileSystem; tests substitute one that fails or stops at a chosen step, to show that an
// interrupted save never leaves a torn file behind.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class FileReadResult { Ok, NotFound, Failed };

class FileSystem {
public:
    // Stored data files are small; a bigger file is not ours and is refused unread, and a save
    // that would write one is refused too, as it could not be read back.
    static constexpr std::size_t kMaxFileSize = 16u * 1024u * 1024u;

    virtual ~FileSystem() = default;

    // Reads the whole file. On Failed, error says why (permission, not a regular file, too big).
    virtual FileReadResult ReadFile(const std::filesystem::path& file, std::string& contents,
                                    std::string& error) = 0;
    // Creates the folder and its parents when missing.
    virtual bool CreateFolder(const std::filesystem::path& folder, std::string& error) = 0;
    // Creates a new, empty file with a unique name in folder whose name starts with prefix; returns
    // an open descriptor for writing, or -1.
    virtual int CreateTemporary(const std::filesystem::path& folder, const std::string& prefix,
                                std::filesystem::path& created, std::string& error) = 0;
    // Writes all of data (retrying partial writes) or fails.
    virtual bool Write(int file, std::string_view data, std::string& error) = 0;
    // Forces the written bytes to the storage device.
    virtual bool Sync(int file, std::string& error) = 0;
    virtual bool Close(int file, std::string& error) = 0;
    // Replaces to with from in one step: a reader sees either the old or the new file.
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                        std::string& error) = 0;
    // Makes a rename inside the folder durable.
    virtual bool SyncFolder(const std::filesystem::path& folder, std::string& error) = 0;
    // Best effort: removing a leftover is never worth failing for.
    virtual void Remove(const std::filesystem::path& file) = 0;
    // Removes the regular files of folder whose names start with prefix (leftovers of a save that
    // a crash interrupted).
    virtual void RemoveStartingWith(const std::filesystem::path& folder,
                                    const std::string& prefix) = 0;

    // The real file system of this machine.
    static FileSystem& Default();
};

}  // namespace engine
