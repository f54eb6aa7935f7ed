/*
 * Implements the file operations directly on descriptors, turning errno into a readable text at
 * the point of failure. Calls that a signal may interrupt go through Retrying, while close and
 * rename are made once. A save uses the methods in sequence, with CreateTemporary handing out the
 * descriptor that Write, Sync and Close then take, whereas ReadFile and SyncFolder open and close
 * their own.
 */
#include "engine/services/PosixFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

namespace engine {

namespace {

// Takes the code as a value, so errno is read before any string work can change it. A result looks
// like "cannot be opened: Permission denied".
std::string Describe(const char* what, int code) {
    return std::string(what) + ": " + std::generic_category().message(code);
}

// Retries the calls that a signal may interrupt.
template <typename Call>
auto Retrying(Call call) {
    // Suits only calls that return -1 and set errno on failure; the whole call is made again, so
    // it must be repeatable.
    for (;;) {
        auto result = call();
        if (result != -1 || errno != EINTR) {
            return result;
        }
    }
}

}  // namespace

FileSystem& FileSystem::Default() {
    // Created on first use and shared from then on, so it is ready even for objects built during
    // static initialisation.
    static PosixFileSystem fileSystem;
    return fileSystem;
}

FileReadResult PosixFileSystem::ReadFile(const std::filesystem::path& file, std::string& contents,
                                         std::string& error) {
    contents.clear();
    const int fd = Retrying([&] { return ::open(file.c_str(), O_RDONLY | O_CLOEXEC); });
    if (fd == -1) {
        // A missing parent folder gives ENOENT as well, so it also counts as a file that does not
        // exist yet.
        if (errno == ENOENT) {
            return FileReadResult::NotFound;
        }
        error = Describe("cannot be opened", errno);
        return FileReadResult::Failed;
    }
    FileReadResult result = FileReadResult::Ok;
    struct stat info {};
    // Examines the open descriptor rather than the path, so the checks apply to the very file that
    // is read. A folder can be opened read-only and is turned away by the regular-file test.
    if (::fstat(fd, &info) != 0) {
        error = Describe("cannot be examined", errno);
        result = FileReadResult::Failed;
    } else if (!S_ISREG(info.st_mode)) {
        error = "is not a regular file";
        result = FileReadResult::Failed;
    } else if (static_cast<std::size_t>(info.st_size) > kMaxFileSize) {
        error = "is too big (" + std::to_string(info.st_size) + " bytes, at most " +
                std::to_string(kMaxFileSize) + ")";
        result = FileReadResult::Failed;
    } else {
        std::vector<char> buffer(64 * 1024);
        for (;;) {
            const ssize_t got = Retrying([&] { return ::read(fd, buffer.data(), buffer.size()); });
            if (got == -1) {
                error = Describe("cannot be read", errno);
                result = FileReadResult::Failed;
                break;
            }
            if (got == 0) {
                break;
            }
            contents.append(buffer.data(), static_cast<std::size_t>(got));
            // The file may have grown since fstat, so the limit is checked again after each chunk;
            // exactly kMaxFileSize bytes still pass.
            if (contents.size() > kMaxFileSize) {
                error = "grew too big while being read";
                result = FileReadResult::Failed;
                break;
            }
        }
    }
    ::close(fd);
    // Drops whatever was read before the failure, so a caller never sees half a file.
    if (result != FileReadResult::Ok) {
        contents.clear();
    }
    return result;
}

bool PosixFileSystem::CreateFolder(const std::filesystem::path& folder, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    // The return value of create_directories is no guide, as it is false for a folder that already
    // exists; only the code tells of failure.
    if (code) {
        error = "cannot create the folder: " + code.message();
        return false;
    }
    return true;
}

int PosixFileSystem::CreateTemporary(const std::filesystem::path& folder, const std::string& prefix,
                                     std::filesystem::path& created, std::string& error) {
    // mkostemp overwrites the six X characters in place, so the pattern must be a writable string
    // and holds the real name afterwards. The file gets owner-only permissions, which it keeps
    // when it is renamed over the target.
    std::string pattern = (folder / (prefix + "XXXXXX")).string();
    const int fd = Retrying([&] { return ::mkostemp(pattern.data(), O_CLOEXEC); });
    if (fd == -1) {
        error = Describe("cannot create a temporary file", errno);
        return -1;
    }
    created = pattern;
    return fd;
}

bool PosixFileSystem::Write(int file, std::string_view data, std::string& error) {
    // After a partial write only the remainder is sent: if 4 of 10 bytes were taken, the next
    // round offers 6. Empty data succeeds without a call.
    while (!data.empty()) {
        const ssize_t written = Retrying([&] { return ::write(file, data.data(), data.size()); });
        if (written == -1) {
            error = Describe("cannot write", errno);
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool PosixFileSystem::Sync(int file, std::string& error) {
    if (Retrying([&] { return ::fsync(file); }) != 0) {
        error = Describe("cannot sync", errno);
        return false;
    }
    return true;
}

bool PosixFileSystem::Close(int file, std::string& error) {
    // close is not retried on EINTR: on Linux the descriptor is gone either way.
    if (::close(file) != 0) {
        error = Describe("cannot close", errno);
        return false;
    }
    return true;
}

bool PosixFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                             std::string& error) {
    // A rename works only within one file system, which is why the temporary file has to be made
    // in the target's folder.
    if (::rename(from.c_str(), to.c_str()) != 0) {
        error = Describe("cannot replace the file", errno);
        return false;
    }
    return true;
}

bool PosixFileSystem::SyncFolder(const std::filesystem::path& folder, std::string& error) {
    const int fd =
        Retrying([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd == -1) {
        error = Describe("cannot open the folder to sync it", errno);
        return false;
    }
    const bool synced = Retrying([&] { return ::fsync(fd); }) == 0;
    // The error is described before close, which could change errno.
    if (!synced) {
        error = Describe("cannot sync the folder", errno);
    }
    ::close(fd);
    return synced;
}

void PosixFileSystem::Remove(const std::filesystem::path& file) {
    ::unlink(file.c_str());
}

void PosixFileSystem::RemoveStartingWith(const std::filesystem::path& folder,
                                         const std::string& prefix) {
    // With the error_code overloads nothing throws: a missing folder sets the code and the loop
    // body never runs.
    std::error_code code;
    for (std::filesystem::directory_iterator it(folder, code), end; !code && it != end;
         it.increment(code)) {
        const std::string name = it->path().filename().string();
        // Kept apart from the loop's code, so that one entry whose kind cannot be determined is
        // skipped without ending the scan.
        std::error_code kindCode;
        if (name.starts_with(prefix) && it->is_regular_file(kindCode)) {
            ::unlink(it->path().c_str());
        }
    }
}

}  // namespace engine
