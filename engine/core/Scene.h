#pragma once
// Scene: a handle to one loaded (or once loaded) instance of a scene. Two loads of the same scene
// give two handles with their own identity.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

namespace detail {
struct SceneData {
    std::string name;
    uint64_t id = 0;
    bool loaded = false;
    bool keepAlive = false;
    std::vector<std::unique_ptr<GameObject>> roots;

    SceneData();
    ~SceneData();
};
}  // namespace detail

class Scene {
public:
    Scene() = default;
    explicit Scene(std::shared_ptr<detail::SceneData> data) : data_(std::move(data)) {}

    bool IsValid() const { return data_ != nullptr; }
    const std::string& name() const;
    bool isLoaded() const { return data_ != nullptr && data_->loaded; }
    uint64_t handle() const { return data_ != nullptr ? data_->id : 0; }
    int rootCount() const { return data_ != nullptr ? static_cast<int>(data_->roots.size()) : 0; }
    void GetRootGameObjects(std::vector<GameObject*>& out) const;

    bool operator==(const Scene& other) const { return data_ == other.data_; }

    detail::SceneData* data() const { return data_.get(); }
    const std::shared_ptr<detail::SceneData>& shared() const { return data_; }

private:
    std::shared_ptr<detail::SceneData> data_;
};

}  // namespace engine
