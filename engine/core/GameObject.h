#pragma once
// GameObject: a scene object with a name, tag, layer, active flag, components (in the order
// added) and children (through its Transform). It owns its components and child objects.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace engine {

class Transform;

class GameObject : public Object {
public:
    // Creates an object in the active scene (or the scene being loaded), or under `parent`.
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    static GameObject& CreateInScene(std::string name, Scene scene);

    ~GameObject() override;

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    // Layers run 0..31; other values throw ArgumentOutOfRangeError.
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs the enable or disable steps of the whole subtree, parents first, before it returns.
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    Scene scene() const;

    template <typename T>
    T& AddComponent();
    // Adds a component made elsewhere (the data layer's factories). `steps` and
    // `executionOrder` describe its type.
    Component& AddComponent(std::unique_ptr<Component> component, StepMask steps,
                            int executionOrder);

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    void GetComponents(std::vector<T*>& out) const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Engine internals.
    explicit GameObject(std::string name, World& world);
    World& world() const { return *world_; }
    void SetSceneInternal(const std::shared_ptr<detail::SceneData>& scene);
    detail::SceneData* sceneData() const { return scene_.lock().get(); }
    // Recomputes activeInHierarchy for this subtree after an activation or parent change.
    void RefreshHierarchyActive();
    void RemoveComponentInternal(Component* component);
    bool destroying() const { return destroying_; }

protected:
    void DestroyNow() override;

private:
    friend class Transform;
    friend class World;

    void AwakePending();

    World* world_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::weak_ptr<detail::SceneData> scene_;
};

namespace detail {
// Let the templates below walk the hierarchy without needing Transform complete here.
int ChildCountOf(const Transform& transform);
GameObject& ChildObjectOf(const Transform& transform, int index);
const Transform* ParentOf(const Transform& transform);
GameObject& ObjectOf(const Transform& transform);
}  // namespace detail

// Moves the object (a root) into the keep-alive scene, which survives every load and unload.
void DontDestroyOnLoad(GameObject& gameObject);

}  // namespace engine

namespace engine {

template <typename T>
T& GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    if constexpr (detail::HasRequired<T>::value) {
        T::RequiredComponents::AddTo(*this);
    }
    auto component = std::make_unique<T>();
    T& ref = *component;
    AddComponent(std::move(component), StepsOf<T>(), ExecutionOrderOf<T>());
    return ref;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get());
            typed != nullptr && !component->destroying_) {
            return typed;
        }
    }
    return nullptr;
}

template <typename T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get());
            typed != nullptr && !component->destroying_) {
            out.push_back(typed);
        }
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (int i = 0; i < detail::ChildCountOf(*transform_); ++i) {
        if (T* found = detail::ChildObjectOf(*transform_, i)
                           .template GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) {
        return;
    }
    GetComponents<T>(out);
    for (int i = 0; i < detail::ChildCountOf(*transform_); ++i) {
        detail::ChildObjectOf(*transform_, i)
            .template GetComponentsInChildren<T>(out, includeInactive);
    }
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t != nullptr; t = detail::ParentOf(*t)) {
        if (T* found = detail::ObjectOf(*t).template GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <typename... T>
void Requires<T...>::AddTo(GameObject& gameObject) {
    (
        [&] {
            if (gameObject.GetComponent<T>() == nullptr) {
                gameObject.AddComponent<T>();
            }
        }(),
        ...);
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine

#include "engine/core/Transform.h"
