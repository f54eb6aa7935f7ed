/*
 * Builds scene objects, spreads activation through their subtrees and tears them down. Creation
 * needs a current World; the new object is owned by its parent's child list or its scene's root
 * list, so callers get only a reference. Activation and added components lead to the World, which
 * wakes components at once or queues them while it is batching. Since life-cycle steps can change
 * the hierarchy in mid-walk, activation works on handles and tests them as it goes. DestroyNow
 * keeps a fixed order: flag the subtree, run its steps, mark it dead, detach it from its owner.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

namespace {

World& RequireWorld() {
    World* world = World::Current();
    if (world == nullptr) {
        throw EngineError("A GameObject needs a World: create one before making scene objects.");
    }
    return *world;
}

template <typename F>
void ForEachInSubtree(GameObject& object, F&& visit) {
    visit(object);
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        ForEachInSubtree(t.GetChild(i).gameObject(), visit);
    }
}

}  // namespace

GameObject::GameObject(std::string name, World& world) : Object(std::move(name)), world_(&world) {
    // The Transform must be components_[0], because the destructor leaves that entry for last. It
    // has no steps and counts as awoken and started from birth, so it needs no waking.
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    transform_->AttachInternal(this, 0, 0);
    transform_->awoken_ = true;
    transform_->started_ = true;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children first, then the other components, with the Transform (which owns the children)
    // going last.
    transform_->children_.clear();
    while (components_.size() > 1) {
        components_.pop_back();
    }
    components_.clear();
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    World& world = RequireWorld();
    if (parent != nullptr) {
        auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), world));
        GameObject& ref = *object;
        ref.transform_->parent_ = parent;
        parent->children_.push_back(std::move(object));
        // Assigned directly: the only component is the Transform, so there is nothing to wake.
        // Under an inactive parent the object starts with activeSelf_ true but activeInHierarchy_
        // false.
        ref.activeInHierarchy_ = parent->gameObject().activeInHierarchy();
        return ref;
    }
    return CreateInScene(std::move(name), world.scenes().DefaultSceneForNewObjects());
}

GameObject& GameObject::CreateInScene(std::string name, Scene scene) {
    World& world = RequireWorld();
    if (!scene.IsValid()) {
        throw ArgumentError("Cannot create \"" + name + "\" in an invalid scene.");
    }
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), world));
    GameObject& ref = *object;
    ref.scene_ = scene.shared();
    scene.data()->roots.push_back(std::move(object));
    return ref;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        throw ArgumentOutOfRangeError("A layer runs from 0 to 31, not " + std::to_string(layer) +
                                      ".");
    }
    layer_ = layer;
}

Scene GameObject::scene() const {
    const Transform* t = transform_;
    // Children created under a parent get no scene_ of their own, so the root's is used.
    while (t->parent() != nullptr) {
        t = t->parent();
    }
    return Scene(t->gameObject().scene_.lock());
}

void GameObject::SetSceneInternal(const std::shared_ptr<detail::SceneData>& scene) {
    scene_ = scene;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    // Under an inactive parent only this flag changes: activeInHierarchy_ stays false, and the
    // steps wait until the parent is switched on.
    activeSelf_ = active;
    RefreshHierarchyActive();
}

void GameObject::RefreshHierarchyActive() {
    const Transform* parent = transform_->parent();
    const bool parentActive = parent == nullptr || parent->gameObject().activeInHierarchy();
    const bool now = activeSelf_ && parentActive && !destroying_;
    // Children depend on this result and their own flags, so an unchanged result ends the walk for
    // the whole subtree.
    if (now == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = now;
    // Steps may add or destroy components and children: walk by index over handles.
    std::vector<Ref<Component>> components;
    components.reserve(components_.size());
    for (const auto& c : components_) {
        components.emplace_back(c.get());
    }
    for (const Ref<Component>& c : components) {
        if (!c || c.get() == transform_) {
            continue;
        }
        // RefreshActiveState ignores components that are not awoken, so a first activation goes
        // through the World instead.
        if (now && !c->awoken_) {
            if (world_->batching()) {
                world_->QueueAwake(c.get());
            } else {
                world_->AwakeNow(c.get());
            }
        } else {
            c->RefreshActiveState();
            // Tested again because OnDisable may have destroyed the component. A disabled
            // component gets here too, since it may still own running routines.
            if (!now && c) {
                world_->routines().StopAll(c.get());
            }
        }
    }
    std::vector<Ref<GameObject>> children;
    children.reserve(transform_->children_.size());
    for (const auto& child : transform_->children_) {
        children.emplace_back(child.get());
    }
    for (const Ref<GameObject>& child : children) {
        // An earlier step may have destroyed this child or moved it to another parent.
        if (child && child->transform_->parent() == transform_) {
            child->RefreshHierarchyActive();
        }
    }
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component, StepMask steps,
                                    int executionOrder) {
    Component& ref = *component;
    ref.AttachInternal(this, steps, executionOrder);
    components_.push_back(std::move(component));
    // On an inactive object the component just waits; RefreshHierarchyActive wakes it later.
    if (activeInHierarchy_ && !destroying_) {
        if (world_->batching()) {
            world_->QueueAwake(&ref);
        } else {
            world_->AwakeNow(&ref);
        }
    }
    return ref;
}

void GameObject::RemoveComponentInternal(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it != components_.end()) {
        components_.erase(it);
    }
}

namespace {

void RunDestroySteps(GameObject& object, World& world) {
    Transform& t = object.transform();
    // Pointers are gathered before any step runs, so steps that change the child list do not upset
    // the loop. The deepest objects run first, this one last.
    std::vector<GameObject*> children;
    children.reserve(static_cast<std::size_t>(t.childCount()));
    for (int i = 0; i < t.childCount(); ++i) {
        children.push_back(&t.GetChild(i).gameObject());
    }
    for (GameObject* child : children) {
        RunDestroySteps(*child, world);
    }
    world.RunComponentDestroySteps(object);
}

}  // namespace

void GameObject::DestroyNow() {
    if (destroying_) {
        return;
    }
    // Flagging everything first makes a nested DestroyNow on an object or component of the subtree
    // return without doing the work twice.
    ForEachInSubtree(*this, [](GameObject& o) { o.destroying_ = true; });
    RunDestroySteps(*this, *world_);
    ForEachInSubtree(*this, [](GameObject& o) {
        for (const auto& c : o.components_) {
            c->MarkDestroyed();
        }
        o.MarkDestroyed();
    });

    // Leave the owner's list at once, so a parent cleared this way has no children left.
    std::unique_ptr<GameObject> self;
    auto take = [this, &self](std::vector<std::unique_ptr<GameObject>>& list) {
        auto it = std::find_if(list.begin(), list.end(),
                               [this](const auto& o) { return o.get() == this; });
        if (it != list.end()) {
            // Moved out before the erase, which then drops an empty pointer; erasing it directly
            // would delete this object while DestroyNow is still running.
            self = std::move(*it);
            list.erase(it);
        }
    };
    if (Transform* parent = transform_->parent()) {
        take(parent->childrenInternal());
    } else if (auto scene = scene_.lock()) {
        take(scene->roots);
    }
    // `self` deletes this object and its subtree here.
}

void DontDestroyOnLoad(GameObject& gameObject) {
    if (gameObject.transform().parent() != nullptr) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects.", &gameObject);
        return;
    }
    gameObject.world().scenes().MoveToKeepAlive(gameObject);
}

}  // namespace engine
