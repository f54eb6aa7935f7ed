/*
 * Compares the collider pairs touching now with those of the previous call and reports the new
 * ones to both sides. Collect reduces Bullet's contact points to sorted pair keys, groups them and
 * records an event for each new pair; Send then gathers receivers and delivers. Only previous_
 * carries meaning from one call to the next; the other vectors are members so that their memory is
 * reused. Because receivers_ and flipped_ are shared by all messages, each message must be
 * delivered before the next is prepared.
 */
#include "engine/physics/ContactDispatcher.h"

#include <algorithm>
#include <exception>

#include <btBulletDynamicsCommon.h>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyState.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/ColliderState.h"

namespace engine {

// The collider of one side of a contact point. A body's points carry the slot of the child
// collider they touch; anything else is an object with a single collider.
Collider* ContactDispatcher::Resolve(const PhysicsWorld& physics, const detail::PhysicsLink& link,
                                     int slot) {
    if (link.kind != detail::LinkKind::Body) {
        return link.collider;
    }
    Collider* collider = physics.ColliderAtSlot(slot);
    // The slot number alone proves little: it may now name another body's collider or a trigger,
    // so owner and kind are checked before it is accepted.
    if (collider != nullptr && collider->state_ != nullptr && collider->state_->body == link.body &&
        !collider->isTrigger()) {
        return collider;
    }
    // A point made without the contact hook: credit the body's first solid collider.
    for (Collider* c : link.body->state_->colliders) {
        if (!c->isTrigger()) {
            return c;
        }
    }
    // A body that carries only triggers has no solid collider to credit; Collect skips such a
    // point.
    return nullptr;
}

// Needs a live state_, which is not checked here. The result is 32 bits wide so that two serials
// fit into one pair key.
uint32_t ContactDispatcher::SerialOf(const Collider& collider) {
    return collider.state_->serial;
}

Rigidbody* ContactDispatcher::BodyOf(const Collider& collider) {
    return collider.state_->body;
}

// Uses the velocity saved when the step began, since the solver has already changed the current
// one by the time contacts are read. Static colliders and bodies outside the world count as
// standing still.
Vector3 ContactDispatcher::StepStartVelocity(const Collider& collider) {
    const Rigidbody* body = collider.state_->body;
    if (body == nullptr || body->state_ == nullptr || !body->state_->inWorld) {
        return Vector3::zero();
    }
    return body->state_->stepStartVelocity;
}

ContactDispatcher::ContactDispatcher(PhysicsWorld& physics) : physics_(physics) {
    touches_.reserve(256);
    current_.reserve(128);
    previous_.reserve(128);
    events_.reserve(32);
    contacts_.reserve(128);
    flipped_.reserve(16);
    receivers_.reserve(16);
}

void ContactDispatcher::Process() {
    Collect();
    Send();
    // Collect appends to events_ without clearing it, so leaving this out would send the same
    // events again on the next call.
    events_.clear();
}

void ContactDispatcher::Collect() {
    touches_.clear();
    btDispatcher* dispatcher = physics_.dynamics().getDispatcher();
    const int manifoldCount = dispatcher->getNumManifolds();
    for (int m = 0; m < manifoldCount; ++m) {
        const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
        const auto* link0 =
            static_cast<const detail::PhysicsLink*>(manifold->getBody0()->getUserPointer());
        const auto* link1 =
            static_cast<const detail::PhysicsLink*>(manifold->getBody1()->getUserPointer());
        // Without a link on both objects the points cannot be traced back to colliders.
        if (link0 == nullptr || link1 == nullptr) {
            continue;
        }
        const bool trigger =
            link0->kind == detail::LinkKind::Trigger || link1->kind == detail::LinkKind::Trigger;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // Bullet keeps contact points for surfaces that are still slightly apart, so a point
            // alone proves no touch. A trigger needs real overlap, and a distance of exactly 0 is
            // not enough. A solid pair counts at 0.004, but at 0.02 only if the solver applied an
            // impulse.
            const bool touching =
                trigger ? point.getDistance() < 0.0f
                        : point.getDistance() <= kTouchDistance || point.m_appliedImpulse > 0.0f;
            if (!touching) {
                continue;
            }
            const Collider* c0 = Resolve(physics_, *link0, point.m_partId0);
            const Collider* c1 = Resolve(physics_, *link1, point.m_partId1);
            if (c0 == nullptr || c1 == nullptr) {
                continue;
            }
            // Widened to 64 bits before the shift below. The smaller serial goes into the high
            // half, so a pair has one key whichever way round Bullet stores it: serials 7 and 3
            // give 3 << 32 | 7 with swapped set.
            const uint64_t s0 = SerialOf(*c0);
            const uint64_t s1 = SerialOf(*c1);
            const bool swapped = s0 > s1;
            const uint64_t key = swapped ? (s1 << 32 | s0) : (s0 << 32 | s1);
            touches_.push_back({key, m, p, swapped});
        }
    }
    // Brings the points of one pair together and leaves the keys ascending, which the binary
    // search in previous_ relies on. Manifold and point break ties, so a pair's contacts keep the
    // order Bullet lists them in.
    std::sort(touches_.begin(), touches_.end(), [](const Touch& x, const Touch& y) {
        if (x.key != y.key) {
            return x.key < y.key;
        }
        if (x.manifold != y.manifold) {
            return x.manifold < y.manifold;
        }
        return x.point < y.point;
    });

    current_.clear();
    contacts_.clear();
    // Each turn handles one run of equal keys, [i, end): keys 5, 5, 9 give the runs [0, 2) and [2,
    // 3).
    for (std::size_t i = 0; i < touches_.size();) {
        const uint64_t key = touches_[i].key;
        std::size_t end = i;
        while (end < touches_.size() && touches_[end].key == key) {
            ++end;
        }
        // Recorded even when the pair is not new. Otherwise a resting pair would be missing from
        // previous_ on the next call and be reported again every second step.
        current_.push_back(key);
        if (!std::binary_search(previous_.begin(), previous_.end(), key)) {
            const Touch& first = touches_[i];
            const btPersistentManifold* manifold =
                dispatcher->getManifoldByIndexInternal(first.manifold);
            const btManifoldPoint& point = manifold->getContactPoint(first.point);
            const auto* link0 =
                static_cast<const detail::PhysicsLink*>(manifold->getBody0()->getUserPointer());
            const auto* link1 =
                static_cast<const detail::PhysicsLink*>(manifold->getBody1()->getUserPointer());
            // A Touch stores indices rather than colliders, so they are resolved once more.
            // Neither can be null, because the first pass dropped such points.
            Collider* c0 = Resolve(physics_, *link0, point.m_partId0);
            Collider* c1 = Resolve(physics_, *link1, point.m_partId1);
            // From here on, a is the collider with the smaller serial.
            Collider* a = first.swapped ? c1 : c0;
            Collider* b = first.swapped ? c0 : c1;
            Event event;
            event.a = a;
            event.b = b;
            event.bodyA = BodyOf(*a);
            event.bodyB = BodyOf(*b);
            event.trigger = a->isTrigger() || b->isTrigger();
            // Read while both colliders still have their state_; a handler of an earlier event may
            // disable one before this event is sent.
            event.velocityA = StepStartVelocity(*a);
            event.velocityB = StepStartVelocity(*b);
            // An index rather than a pointer, because contacts_ may reallocate as later pairs add
            // their points.
            event.firstContact = static_cast<int>(contacts_.size());
            for (std::size_t t = i; t < end; ++t) {
                const Touch& touch = touches_[t];
                const btManifoldPoint& p = dispatcher->getManifoldByIndexInternal(touch.manifold)
                                               ->getContactPoint(touch.point);
                ContactPoint contact;
                contact.point =
                    detail::FromBullet((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
                // Bullet's normal points from the manifold's second object to its first.
                const Vector3 normal = detail::FromBullet(p.m_normalWorldOnB);
                // Contacts are stored as a sees them, with the normal pointing toward a. That
                // matches Bullet's direction when a is the manifold's first object and needs
                // negating when it is the second.
                contact.normal = touch.swapped ? -normal : normal;
                contact.separation = p.getDistance();
                contact.thisCollider = a;
                contact.otherCollider = b;
                contacts_.push_back(contact);
            }
            event.contactCount = static_cast<int>(contacts_.size()) - event.firstContact;
            events_.push_back(std::move(event));
        }
        i = end;
    }
    // This step's keys become the next call's reference; the old ones land in current_, which is
    // cleared before use.
    previous_.swap(current_);
}

void ContactDispatcher::Send() {
    for (const Event& event : events_) {
        if (!event.a || !event.b) {
            continue;  // an earlier handler destroyed one of the pair
        }
        if (event.trigger) {
            // The trigger's side hears first, then the collider that entered it.
            const bool triggerIsA = event.a->isTrigger();
            // When both colliders are triggers, a hears first.
            SendTrigger(event, triggerIsA);
            SendTrigger(event, !triggerIsA);
        } else {
            SendCollision(event, true);
            SendCollision(event, false);
        }
    }
}

void ContactDispatcher::GatherReceivers(Collider& self, Rigidbody* selfBody, uint32_t step) {
    // The list is complete before any handler runs, so handlers can add or remove components
    // without disturbing the walk over an object's components.
    receivers_.clear();
    auto add = [&](const GameObject& object) {
        if (!object.activeInHierarchy()) {
            return;
        }
        for (const auto& component : object.components()) {
            if ((component->steps() & step) != 0 && component->IsAlive()) {
                receivers_.emplace_back(component.get());
            }
        }
    };
    add(self.gameObject());
    // A body on the collider's own object must not be added again, or its components would hear
    // the message twice.
    if (selfBody != nullptr && &selfBody->gameObject() != &self.gameObject()) {
        add(selfBody->gameObject());
    }
}

void ContactDispatcher::SendCollision(const Event& event, bool sideA) {
    if (!event.a || !event.b) {
        return;
    }
    Collider& self = sideA ? *event.a : *event.b;
    Collider& other = sideA ? *event.b : *event.a;
    Rigidbody* selfBody = sideA ? event.bodyA.get() : event.bodyB.get();
    Rigidbody* otherBody = sideA ? event.bodyB.get() : event.bodyA.get();
    // The other side's velocity minus this side's: with a moving at 3 and b at -1 along X, a is
    // told -4 and b is told 4.
    const Vector3 relative = sideA ? Vector3(event.velocityB - event.velocityA)
                                   : Vector3(event.velocityA - event.velocityB);
    std::span<const ContactPoint> contacts(contacts_.data() + event.firstContact,
                                           static_cast<std::size_t>(event.contactCount));
    if (!sideA) {
        // The second side gets a mirrored copy, which leaves contacts_ in a's view. The span stays
        // valid until flipped_ is filled again.
        flipped_.assign(contacts.begin(), contacts.end());
        for (ContactPoint& c : flipped_) {
            c.normal = -c.normal;
            std::swap(c.thisCollider, c.otherCollider);
        }
        contacts = flipped_;
    }
    GatherReceivers(self, selfBody, kStepOnCollisionEnter);
    const Collision collision(other, otherBody, relative, contacts);
    Deliver(event, "OnCollisionEnter",
            [&collision](Component& receiver) { receiver.OnCollisionEnter(collision); });
}

void ContactDispatcher::SendTrigger(const Event& event, bool sideA) {
    if (!event.a || !event.b) {
        return;
    }
    Collider& self = sideA ? *event.a : *event.b;
    Collider& other = sideA ? *event.b : *event.a;
    GatherReceivers(self, sideA ? event.bodyA.get() : event.bodyB.get(), kStepOnTriggerEnter);
    Deliver(event, "OnTriggerEnter",
            [&other](Component& receiver) { receiver.OnTriggerEnter(other); });
}

template <typename Handler>
void ContactDispatcher::Deliver(const Event& event, const char* stepName, Handler&& handle) {
    World& world = physics_.world();
    for (const Ref<Component>& receiver : receivers_) {
        // A handler may destroy either collider: what is left of the message is dropped.
        if (!event.a || !event.b) {
            break;
        }
        // An earlier handler may have destroyed this receiver; the remaining ones still get the
        // message.
        if (!receiver) {
            continue;
        }
        // Exceptions are caught per receiver, so one failing handler does not keep the others from
        // hearing.
        try {
            handle(*receiver);
        } catch (const std::exception& e) {
            world.ReportException(receiver.get(), stepName, e);
        } catch (...) {
            Log::Error(std::string("Unknown exception in ") + stepName, receiver.get());
        }
    }
    receivers_.clear();
}

}  // namespace engine
