/*
 * Looks up content by relative path, first among the documents held in memory and then on disk
 * under the root, and hands back text, a sorted list of paths or a name for messages. Read and
 * List both let a document hide a disk file of the same path, so a listed path and the text read
 * for it come from the same place. With an empty root only the documents exist.
 */
#include "engine/assets/ContentSource.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

bool ContentSource::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') {
        return false;
    }
    std::size_t start = 0;
    // Running until start passes the size keeps the last part in the check: "a/b" gives "a" at 0
    // and "b" at 2, then start is 4 and the loop ends. "a//b" fails on the empty part at 2.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return path.find('\\') == std::string_view::npos && path.find('\0') == std::string_view::npos;
}

void ContentSource::AddDocument(std::string relativePath, std::string text) {
    documents_[std::move(relativePath)] = std::move(text);
}

ContentSource::ReadResult ContentSource::Read(const std::string& relativePath, std::string& text,
                                              std::string& error) const {
    if (auto it = documents_.find(relativePath); it != documents_.end()) {
        text = it->second;
        return ReadResult::Ok;
    }
    // The path check applies to the disk alone; documents were matched by exact key above. A
    // refused path counts as Missing and leaves error untouched.
    if (root_.empty() || !IsSafePath(relativePath)) {
        return ReadResult::Missing;
    }
    const fs::path file = root_ / relativePath;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        return ReadResult::Missing;
    }
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) {
        error = "cannot read the file: " + ec.message();
        return ReadResult::Failed;
    }
    if (size > kMaxFileSize) {
        error = "the file is larger than " + std::to_string(kMaxFileSize / (1024 * 1024)) + " MiB";
        return ReadResult::Failed;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return ReadResult::Failed;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        error = "cannot read the file";
        return ReadResult::Failed;
    }
    text = std::move(buffer).str();
    return ReadResult::Ok;
}

void ContentSource::List(const std::string& folder, std::vector<std::string>& out) const {
    // out may already hold entries from the caller; only those added from here on are sorted.
    const std::size_t first = out.size();
    // The slash keeps "assets" from matching "assets2/x.json".
    const std::string prefix = folder + "/";
    for (const auto& [path, text] : documents_) {
        (void)text;
        if (path.rfind(prefix, 0) == 0 && path.size() > 5 &&
            path.compare(path.size() - 5, 5, ".json") == 0) {
            out.push_back(path);
        }
    }
    std::error_code ec;
    const fs::path base = root_ / folder;
    if (!root_.empty() && fs::is_directory(base, ec)) {
        for (auto it = fs::recursive_directory_iterator(
                 base, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file(ec) && it->path().extension() == ".json") {
                // Made relative to the root and with forward slashes, the path has the same form
                // as the document keys it is compared with below.
                std::string relative = fs::relative(it->path(), root_, ec).generic_string();
                if (!ec && documents_.count(relative) == 0) {
                    out.push_back(std::move(relative));
                }
            }
        }
    }
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}

std::string ContentSource::Label(const std::string& relativePath) const {
    std::string folder = root_.empty() ? std::string() : root_.filename().generic_string();
    if (folder.empty() && !root_.empty()) {
        folder = root_.parent_path().filename().generic_string();  // "content/" given with a slash
    }
    if (folder.empty()) {
        folder = "content";
    }
    return folder + "/" + relativePath;
}

}  // namespace engine
