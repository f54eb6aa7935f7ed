#pragma once
// JsonPath: the JSON pointer (RFC 6901) of the value being read, kept as one string that grows
// and shrinks as the reader descends, so errors can name where they happened.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonPath {
public:
    JsonPath() = default;
    explicit JsonPath(std::string text) : text_(std::move(text)) {}

    void Push(std::string_view key);
    void Push(std::size_t index);
    void Pop();
    const std::string& str() const { return text_; }

    // Pushes for the lifetime of the scope.
    class Scope {
    public:
        Scope(JsonPath& path, std::string_view key) : path_(path) { path_.Push(key); }
        Scope(JsonPath& path, std::size_t index) : path_(path) { path_.Push(index); }
        ~Scope() { path_.Pop(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        JsonPath& path_;
    };

private:
    std::string text_;
    std::vector<std::size_t> marks_;
};

}  // namespace engine
