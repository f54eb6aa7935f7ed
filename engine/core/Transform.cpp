/*
 * Computes world poses from local ones by walking up the parent chain, and edits the child lists
 * that make up the hierarchy. Nothing in world space is cached: position, rotation, scale and
 * matrices are rebuilt on each read, so the cost grows with depth. World setters convert into the
 * parent's space and end in the three local setters, which flag the whole subtree as changed. Each
 * object is owned by exactly one list, its parent's children or the scene's roots, and list order
 * is sibling order.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

namespace detail {
int ChildCountOf(const Transform& transform) {
    return transform.childCount();
}
// An index outside the child range throws, because the lookup goes through GetChild.
GameObject& ChildObjectOf(const Transform& transform, int index) {
    return transform.GetChild(index).gameObject();
}
const Transform* ParentOf(const Transform& transform) {
    return transform.parent();
}
GameObject& ObjectOf(const Transform& transform) {
    return transform.gameObject();
}
}  // namespace detail

// Recurses through every descendant, since their world pose moves with this one. A subtree already
// flagged is walked again, so each setter costs time in proportion to the subtree's size.
void Transform::MarkChanged() {
    hasChanged_ = true;
    for (const auto& child : children_) {
        child->transform().MarkChanged();
    }
}

void Transform::SetLocalPosition(const Vector3& position) {
    localPosition_ = position;
    MarkChanged();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    localRotation_ = rotation;
    MarkChanged();
}

void Transform::SetLocalScale(const Vector3& scale) {
    localScale_ = scale;
    MarkChanged();
}

Vector3 Transform::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

// The parent's inverse matrix turns the world point into a local one. With an unrotated, unscaled
// parent at x = 10, a world x of 12 is stored as local x 2.
void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

// World rotation is parent * local, so the local part is inverse(parent) * world. The inverse must
// stay on the left because quaternion products do not commute.
void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * rotation
                                        : rotation);
}

// Either order gives the same result: an object's own rotation does not enter into its position,
// which depends on the parent's matrix and the local position.
void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

// Multiplies scales per axis up the chain and ignores rotation. A parent scale of (2, 2, 2) and a
// local scale of (1, 3, 1) give (2, 6, 2).
Vector3 Transform::lossyScale() const {
    return parent_ != nullptr ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return localToWorldMatrix().MultiplyPoint(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return worldToLocalMatrix().MultiplyPoint(point);
}

// Uses rotation only, so scale and position have no effect; InverseTransformVector is the variant
// that also undoes scale.
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    return localToWorldMatrix().MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return worldToLocalMatrix().MultiplyVector(vector);
}

// Multiplying on the right turns about the object's own axes, on the left about the world's. The
// world case goes through SetRotation so that the parent's rotation is taken out again.
void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
    }
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    const Quaternion delta = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * delta);
    } else {
        SetRotation(delta * rotation());
    }
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    if (relativeTo == Space::Self) {
        // TransformDirection ignores scale, so a translation of length 1 moves one world unit
        // along the object's own axes even when the object is scaled.
        SetPosition(position() + TransformDirection(translation));
    } else {
        SetPosition(position() + translation);
    }
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 direction = worldPosition - position();
    // A target at the object's own position gives no direction, so the rotation is left as it is.
    if (direction.sqrMagnitude() > 0.0f) {
        SetRotation(Quaternion::LookRotation(direction, worldUp));
    }
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) {
        t = t->parent_;
    }
    return *t;
}

// The walk starts at this transform, so a transform counts as a child of itself. SetParent relies
// on that to refuse parenting an object to itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    if (parent != nullptr && parent->IsChildOf(*this)) {
        throw ArgumentError("Cannot make \"" + gameObject().name() +
                            "\" a child of its own descendant \"" + parent->gameObject().name() +
                            "\".");
    }
    // The world pose has to be read before the links change, because afterwards these getters
    // would go through the new parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    GameObject& self = gameObject();
    // Taken while the object is still linked; the shared pointer is used both for the old root
    // list and for making the object a root again.
    std::shared_ptr<detail::SceneData> scene = self.scene().shared();
    auto& fromList = parent_ != nullptr ? parent_->children_ : scene->roots;
    auto it = std::find_if(fromList.begin(), fromList.end(),
                           [&](const auto& o) { return o.get() == &self; });
    if (it == fromList.end()) {
        throw EngineError("Transform \"" + self.name() + "\" is not in its owner's list.");
    }
    // Ownership moves to a local first, so erasing the emptied slot does not destroy the object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    fromList.erase(it);

    if (parent != nullptr) {
        parent_ = parent;
        parent->children_.push_back(std::move(owned));
        self.SetSceneInternal(nullptr);
    } else {
        parent_ = nullptr;
        self.SetSceneInternal(scene);
        scene->roots.push_back(std::move(owned));
    }

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent_ != nullptr ? parent_->lossyScale() : Vector3::one();
        // A zero parent scale cannot be divided out, so the world value is kept as local.
        // Otherwise a world scale of 6 under a parent scale of 2 becomes 3.
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
        SetLocalScale(Vector3(divide(worldScale.x, parentScale.x),
                              divide(worldScale.y, parentScale.y),
                              divide(worldScale.z, parentScale.z)));
    }
    // Needed when the world pose is not kept, since no setter has run then although the world pose
    // may have changed.
    MarkChanged();
    self.RefreshHierarchyActive();
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw ArgumentOutOfRangeError("Child index " + std::to_string(index) +
                                      " is out of range [0, " + std::to_string(childCount()) +
                                      ").");
    }
    return children_[static_cast<std::size_t>(index)]->transform();
}

// Takes the first live child that matches each part and never backtracks: with two children named
// a, "a/b" looks for b only under the first. An empty path gives nullptr, and a trailing slash is
// ignored, so "a/" finds a.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->IsAlive() && child->name() == part) {
                next = &child->transform();
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

namespace {
std::vector<std::unique_ptr<GameObject>>& SiblingList(const Transform& t) {
    if (t.parent() != nullptr) {
        return t.parent()->childrenInternal();
    }
    return t.gameObject().scene().data()->roots;
}
}  // namespace

int Transform::GetSiblingIndex() const {
    auto& list = SiblingList(*this);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == &gameObject()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The index is the final position, counted after removal. In [A, B, C, D], moving A to 2 erases it
// to leave [B, C, D], then inserts it to give [B, C, A, D]. Out-of-range values are clamped to the
// ends.
void Transform::SetSiblingIndex(int index) {
    auto& list = SiblingList(*this);
    const int from = GetSiblingIndex();
    if (from < 0) {
        return;
    }
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    std::unique_ptr<GameObject> owned = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
}

void Transform::SetAsLastSibling() {
    // Any value past the end would do, as SetSiblingIndex clamps it to the last slot.
    SetSiblingIndex(1 << 30);
}

// Each SetParent call removes the child from children_, which ends the loop. Working from the back
// means children A, B, C are appended to the scene roots as C, B, A.
void Transform::DetachChildren() {
    while (!children_.empty()) {
        children_.back()->transform().SetParent(nullptr, true);
    }
}

}  // namespace engine
