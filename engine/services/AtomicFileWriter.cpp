/*
 * Carries out a replacement as a fixed chain of FileSystem calls, where the first failure ends the
 * chain and leaves its reason in error.
 */
#include "engine/services/AtomicFileWriter.h"

namespace engine {

std::string AtomicFileWriter::TemporaryPrefix(const std::filesystem::path& file) {
    return file.filename().string() + ".tmp-";
}

bool AtomicFileWriter::Write(const std::filesystem::path& file, std::string_view contents,
                             std::string& error) {
    std::filesystem::path folder = file.parent_path();
    // A bare name such as "a.json" has no parent path; the current folder stands in for it.
    if (folder.empty()) {
        folder = ".";
    }
    if (!fileSystem_.CreateFolder(folder, error)) {
        return false;
    }
    std::filesystem::path temporary;
    const int fd = fileSystem_.CreateTemporary(folder, TemporaryPrefix(file), temporary, error);
    if (fd == -1) {
        return false;
    }
    const bool written = fileSystem_.Write(fd, contents, error) && fileSystem_.Sync(fd, error);
    std::string closeError;
    const bool closed = fileSystem_.Close(fd, closeError);
    // A close failure is reported only if nothing failed earlier, so it cannot hide the first
    // cause.
    if (written && !closed) {
        error = closeError;
    }
    if (!written || !closed || !fileSystem_.Rename(temporary, file, error)) {
        fileSystem_.Remove(temporary);
        return false;
    }
    return fileSystem_.SyncFolder(folder, error);
}

}  // namespace engine
