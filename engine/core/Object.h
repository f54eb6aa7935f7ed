#pragma once
// Object: the base of everything the engine manages (scene objects, components, assets).
// Ref<T>: the tracked handle through which code holds an Object it does not own.

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Errors.h"

namespace engine {

namespace detail {
// Shared between an object and its handles; outlives the object while handles remain.
// Single-threaded by design (all game code runs on the main thread), so counts are plain.
struct LifeBlock {
    bool alive = true;
    uint32_t handles = 0;
};
inline void Retain(LifeBlock* block) {
    if (block != nullptr) {
        ++block->handles;
    }
}
inline void Release(LifeBlock* block) {
    if (block != nullptr && --block->handles == 0 && !block->alive) {
        delete block;
    }
}
}  // namespace detail

class Object {
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int64_t GetInstanceID() const { return instanceId_; }
    // False once destruction began; handles test false from then on.
    bool IsAlive() const { return life_->alive; }

    // Schedules destruction at the end of the current frame (at once when no world runs).
    static void Destroy(Object* object);
    // Destroys at once.
    static void DestroyImmediate(Object* object);

    // Engine internals: marks the object dead so every handle tests false.
    void MarkDestroyed();
    detail::LifeBlock* lifeBlock() const { return life_; }

protected:
    // Called by Destroy/DestroyImmediate on the object kinds that need more than deletion
    // (scene objects and components detach from their owners first).
    virtual void DestroyNow();

private:
    template <typename T>
    friend class Ref;

    std::string name_;
    int64_t instanceId_;
    detail::LifeBlock* life_;
};

// A handle to an Object that may be destroyed under it. Testing it is one load; dereferencing
// a missing handle throws NullReferenceError.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object), block_(object != nullptr ? object->lifeBlock() : nullptr) {
        detail::Retain(block_);
    }
    Ref(T& object) : Ref(&object) {}
    Ref(const Ref& other) : ptr_(other.ptr_), block_(other.block_) { detail::Retain(block_); }
    Ref(Ref&& other) noexcept
        : ptr_(std::exchange(other.ptr_, nullptr)), block_(std::exchange(other.block_, nullptr)) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.ptr_), block_(other.block_) {
        detail::Retain(block_);
    }
    ~Ref() { detail::Release(block_); }

    Ref& operator=(const Ref& other) {
        if (this != &other) {
            detail::Retain(other.block_);
            detail::Release(block_);
            ptr_ = other.ptr_;
            block_ = other.block_;
        }
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            detail::Release(block_);
            ptr_ = std::exchange(other.ptr_, nullptr);
            block_ = std::exchange(other.block_, nullptr);
        }
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        detail::Release(block_);
        ptr_ = nullptr;
        block_ = nullptr;
        return *this;
    }

    // The missing-object test: false when never set or when the object was destroyed.
    explicit operator bool() const { return block_ != nullptr && block_->alive; }
    bool IsMissing() const { return !static_cast<bool>(*this); }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    // The object, or nullptr when missing.
    T* get() const { return *this ? ptr_ : nullptr; }

    // Identity comparison: two missing handles compare equal, as the missing-object test
    // treats them alike.
    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const T* other) const { return get() == other; }

    template <typename U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

private:
    template <typename U>
    friend class Ref;

    T& Checked() const {
        if (!*this) {
            throw NullReferenceError("The object of type " + std::string(TypeLabel()) +
                                     " has been destroyed or was never assigned.");
        }
        return *ptr_;
    }
    static const char* TypeLabel();

    T* ptr_ = nullptr;
    detail::LifeBlock* block_ = nullptr;
};

const char* DemangledTypeName(const std::type_info& info);

template <typename T>
const char* Ref<T>::TypeLabel() {
    return DemangledTypeName(typeid(T));
}

}  // namespace engine
