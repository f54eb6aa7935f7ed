/*
 * Gives each object an id and a shared life block, and handles its destruction. Destroy defers to
 * the current World, or acts at once without one; DestroyImmediate goes straight to the virtual
 * DestroyNow. Both ignore null and objects already marked dead.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <typeindex>

#include "engine/core/World.h"

namespace engine {

namespace {
int64_t NextInstanceId() {
    static int64_t next = 0;
    return ++next;
}
}  // namespace

Object::Object(std::string name)
    : name_(std::move(name)), instanceId_(NextInstanceId()), life_(new detail::LifeBlock) {
    detail::Retain(life_);
}

Object::~Object() {
    // The block can outlive the object while others retain it; the flag tells them the object is
    // gone.
    life_->alive = false;
    detail::Release(life_);
}

void Object::MarkDestroyed() {
    life_->alive = false;
}

void Object::DestroyNow() {
    delete this;
}

void Object::Destroy(Object* object) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    if (World* world = World::Current()) {
        world->ScheduleDestroy(object);
    } else {
        DestroyImmediate(object);
    }
}

void Object::DestroyImmediate(Object* object) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    object->DestroyNow();
}

const char* DemangledTypeName(const std::type_info& info) {
    // Cached per type so the error path does not leak or repeat the demangling.
    static std::map<std::type_index, std::string> cache;
    auto it = cache.find(info);
    if (it == cache.end()) {
        int status = 0;
        char* demangled = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
        // Falls back to the raw type name when demangling fails.
        std::string text = status == 0 && demangled != nullptr ? demangled : info.name();
        std::free(demangled);
        it = cache.emplace(info, std::move(text)).first;
    }
    // The pointer stays valid: map nodes do not move, and entries are never removed.
    return it->second.c_str();
}

}  // namespace engine
