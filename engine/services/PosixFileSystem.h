/*
 * Declares the implementation that FileSystem::Default hands out; it holds no state of its own, so
 * one object can serve every caller.
 */
#pragma once
// FileSystem on POSIX calls, with every failure described as "what: why".

#include "engine/services/FileSystem.h"

namespace engine {

class PosixFileSystem : public FileSystem {
public:
    FileReadResult ReadFile(const std::filesystem::path& file, std::string& contents,
                            std::string& error) override;
    bool CreateFolder(const std::filesystem::path& folder, std::string& error) override;
    // On success the caller owns both the descriptor and the file; on failure created is left as
    // it was.
    int CreateTemporary(const std::filesystem::path& folder, const std::string& prefix,
                        std::filesystem::path& created, std::string& error) override;
    // A failure may come after part of the data has been written.
    bool Write(int file, std::string_view data, std::string& error) override;
    bool Sync(int file, std::string& error) override;
    // The descriptor must not be used again, even when this returns false.
    bool Close(int file, std::string& error) override;
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                std::string& error) override;
    bool SyncFolder(const std::filesystem::path& folder, std::string& error) override;
    void Remove(const std::filesystem::path& file) override;
    void RemoveStartingWith(const std::filesystem::path& folder,
                            const std::string& prefix) override;
};

}  // namespace engine
