#pragma once
// Replaces a file so that a reader, or a restart after a crash at any moment, finds either the
// complete old file or the complete new one: the contents go to a temporary file in the same
// folder, which is synced to the device and then renamed over the target; the folder is synced
// last so that the rename itself survives a power cut.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/services/FileSystem.h"

namespace engine {

class AtomicFileWriter {
public:
    explicit AtomicFileWriter(FileSystem& fileSystem) : fileSystem_(fileSystem) {}

    // False with error naming the failed step; the target is then untouched (or, when only the
    // final folder sync failed, already replaced but perhaps not yet durable).
    bool Write(const std::filesystem::path& file, std::string_view contents, std::string& error);

    // Names of temporary files for file start with this; a crash may leave one behind.
    static std::string TemporaryPrefix(const std::filesystem::path& file);

private:
    FileSystem& fileSystem_;
};

}  // namespace engine
