#pragma once
// ContentSource: the files of one content folder (scenes/, templates/, assets/, product.json),
// plus documents added in memory (tests, tools), which win over files of the same path. Paths
// are relative to the content folder, with forward slashes ("scenes/Levels/Level01.json").

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ContentSource {
public:
    enum class ReadResult { Ok, Missing, Failed };

    ContentSource() = default;
    explicit ContentSource(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }
    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
    void AddDocument(std::string relativePath, std::string text);

    // Missing when there is no such file; Failed (with `error`) when it cannot be read.
    ReadResult Read(const std::string& relativePath, std::string& text, std::string& error) const;
    // Relative paths of every .json file under `folder` (recursively), sorted.
    void List(const std::string& folder, std::vector<std::string>& out) const;
    // How messages name the file: the content folder's name and the relative path
    // ("content/scenes/Main.json").
    std::string Label(const std::string& relativePath) const;

    // A relative path data may name: no "..", no absolute or empty parts, no backslashes.
    static bool IsSafePath(std::string_view path);

    // Larger files are refused rather than read.
    static constexpr std::uintmax_t kMaxFileSize = 64u * 1024u * 1024u;

private:
    std::filesystem::path root_;
    std::map<std::string, std::string> documents_;
};

}  // namespace engine
