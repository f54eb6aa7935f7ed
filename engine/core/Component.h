#pragma once
// Component: behaviour attached to a GameObject. Life-cycle steps are protected virtuals; the
// World calls them according to the rules documented in docs/engine-lifecycle.md.

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Steps.h"

namespace engine {

class ContactDispatcher;
class GameObject;
class Transform;
class World;
class Routine;
struct Coroutine;

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    // Runs OnEnable or OnDisable before it returns when the active-and-enabled state changes.
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const { return activeAndEnabled_; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Starts a routine owned by this component. It runs at once up to its first wait. A
    // component whose object is inactive cannot start routines: that logs an error.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    int executionOrder() const { return executionOrder_; }
    StepMask steps() const { return steps_; }

    // Engine internals: set once when the component is attached.
    void AttachInternal(GameObject* owner, StepMask steps, int executionOrder);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnTriggerEnter(Collider& other) { (void)other; }

    void DestroyNow() override;

private:
    friend class World;
    friend class GameObject;
    friend class ContactDispatcher;  // sends OnCollisionEnter and OnTriggerEnter
    friend struct detail::StepDetector;

    // Brings isActiveAndEnabled in line with enabled and the object's state, running OnEnable or
    // OnDisable. Only for awoken components.
    void RefreshActiveState();

    GameObject* gameObject_ = nullptr;
    StepMask steps_ = 0;
    int executionOrder_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool activeAndEnabled_ = false;
    bool destroying_ = false;
    bool pendingAwake_ = false;
    bool inPendingStart_ = false;
    uint64_t activationSerial_ = 0;
};

}  // namespace engine

// The template members above are defined at the end of GameObject.h.
#include "engine/core/GameObject.h"
