/*
 * Lets tests build shared-asset components in code with the same timing as scene data. A test
 * makes its assets with OwnedAsset, then calls AddConfigured with a callback that fills the
 * private members through the pointers in TestAccess, and the component wakes only after that
 * callback has run. The assets must stay alive while components use them, so OwnedAsset destroys
 * its asset when it goes out of scope unless Destroy() did so earlier.
 */
#pragma once
// Reaches the private settings that scene data fills, for tests that build components in code:
// each entry is a pointer to the member, used as `component.*TestAccess::raiseOnAwake = true`.

#include <memory>
#include <utility>

#include "engine/core/World.h"
#include "game/shared_assets/TestAccess.h"
#include "game/shared_assets/game_events/AbstractGameEventRaiser.h"
#include "game/shared_assets/game_events/GameEventListener.h"
#include "game/shared_assets/game_events/GameEventRaiser.h"
#include "game/shared_assets/game_events/raisers/GameEventRaiser.h"
#include "game/shared_assets/observers/VariableObserver.h"
#include "game/shared_assets/registerers/TransformRegisterer.h"
#include "game/shared_assets/registerers/VariableRegisterer.h"
#include "game/shared_assets/runtime_sets/RuntimeSetReseter.h"
#include "game/shared_assets/tools/RuntimeSetOverWriter.h"
#include "game/shared_assets/tools/RuntimeSetUpdater.h"
#include "game/shared_assets/tools/ValueOverwritter.h"

namespace Brenvale::SharedAssets {

// Access is checked where a member is named, not where the pointer is used. Classes with private
// members listed here must therefore befriend this struct, after which any test can use the
// pointers. Renaming one of those members breaks the build here.
struct TestAccess {
    using Raiser = GameEvents::AbstractGameEventRaiser;
    static constexpr auto raiseOnAwake = &Raiser::raiseOnAwake;
    static constexpr auto raiseOnStart = &Raiser::raiseOnStart;
    static constexpr auto raiseOnInterval = &Raiser::raiseOnInterval;
    static constexpr auto raiseInterval = &Raiser::raiseInterval;
    static constexpr auto autoStartInterval = &Raiser::autoStartInterval;
    static constexpr auto delayRaising = &Raiser::delayRaising;
    static constexpr auto raiseDelay = &Raiser::raiseDelay;
    static constexpr auto raiseAfterThreshold = &Raiser::raiseAfterThreshold;
    static constexpr auto counterRaiseThreshold = &Raiser::counterRaiseThreshold;
    static constexpr auto scaledTime = &Raiser::scaledTime;
    static constexpr auto raiseOnce = &Raiser::raiseOnce;
    static constexpr auto counter = &Raiser::counter;
    static constexpr auto raised = &Raiser::raised;
    static constexpr auto intervalStarted = &Raiser::intervalStarted;
    static constexpr auto lastIntervalTick = &Raiser::lastIntervalTick;

    // Two classes are called GameEventRaiser. This one, in Raisers, holds the event, while the
    // template GameEvents::GameEventRaiser<T> below supplies param.
    static constexpr auto raiserEvent = &Scripts::GameEvents::Raisers::GameEventRaiser::gameEvent;
    template <typename T>
    static constexpr auto typedRaiserParam = &GameEvents::GameEventRaiser<T>::param;

    static constexpr auto listenerEvent = &GameEvents::GameEventListener<>::gameEvent;
    // Takes the whole listener class as its argument, not the type of the event's payload.
    template <typename Listener>
    static constexpr auto typedListenerEvent = &Listener::gameEvent;

    static constexpr auto observedVariable =
        &Runtime::Scripts::Observers::VariableObserver::variable;
    static constexpr auto transformVariable = &Registerers::TransformRegisterer::transformVariable;
    // The member is a handle to AbstractVariable, so a test wraps a concrete variable in
    // Ref<AbstractVariable> before assigning it.
    static constexpr auto registererVariable = &Registerers::VariableRegisterer::variable;
    static constexpr auto registererValue = &Registerers::VariableRegisterer::value;

    using Overwriter = Tools::ValueOverwritter;
    // One target with a separate field for each value type. A test fills the field that matches
    // the target, as the data test does with intValue for an IntVariable.
    static constexpr auto valueToOverwrite = &Overwriter::valueToOverwrite;
    static constexpr auto floatValue = &Overwriter::floatValue;
    static constexpr auto intValue = &Overwriter::intValue;
    static constexpr auto boolValue = &Overwriter::boolValue;
    static constexpr auto vector3Value = &Overwriter::vector3Value;
    static constexpr auto vector2Value = &Overwriter::vector2Value;
    static constexpr auto stringValue = &Overwriter::stringValue;

    using Updater = Tools::RuntimeSetUpdater;
    static constexpr auto updaterSet = &Updater::runtimeSet;
    static constexpr auto updaterTarget = &Updater::target;
    static constexpr auto updateOnEnabled = &Updater::updateOnEnabled;
    static constexpr auto updateOnDisable = &Updater::updateOnDisable;

    using SetOverWriter = Tools::RuntimeSetOverWriter;
    static constexpr auto overWriterSet = &SetOverWriter::runtimeSet;
    static constexpr auto clear = &SetOverWriter::clear;
    static constexpr auto overWriteWith = &SetOverWriter::overWriteWith;
    static constexpr auto overWriteOnEnable = &SetOverWriter::overWriteOnEnable;

    template <typename T>
    static constexpr auto reseterSet = &RuntimeSets::RuntimeSetReseter<T>::runtimeSet;
};

}  // namespace Brenvale::SharedAssets

namespace Brenvale::SharedAssets::testing {

// Adds a component whose settings `configure` fills before it awakes, as scene data would.
template <typename T, typename Configure>
T& AddConfigured(engine::GameObject& object, Configure&& configure) {
    // Holds back activation until the batch leaves scope. Without it, AddComponent on an active
    // object would wake the component with its settings still empty. The batch ends as the
    // function returns, so the caller gets a component that has already woken if its object is
    // active.
    engine::ActivationBatch batch(object.world());
    T& component = object.AddComponent<T>();
    std::forward<Configure>(configure)(component);
    return component;
}

// A shared asset made in code. Assets outlive the scenes that use them, so tests keep them for
// the whole test; Destroy() ends one early, as a destroyed asset.
template <typename T>
class OwnedAsset {
public:
    explicit OwnedAsset(const char* name = "asset") : asset_(new T), handle_(asset_) {
        asset_->SetName(name);
    }
    // Harmless after an explicit Destroy(), because the handle then tests false and nothing is
    // destroyed twice.
    ~OwnedAsset() { Destroy(); }
    // With copies, the first one to go out of scope would destroy the asset under the others.
    OwnedAsset(const OwnedAsset&) = delete;
    OwnedAsset& operator=(const OwnedAsset&) = delete;

    T& operator*() const { return *handle_; }
    T* operator->() const { return &*handle_; }
    T* get() const { return handle_.get(); }
    const engine::Ref<T>& ref() const { return handle_; }
    // Lets an OwnedAsset be assigned straight to a Ref<T> setting. The copied handle does not
    // extend the asset's life.
    operator engine::Ref<T>() const { return handle_; }
    void Destroy() {
        // The handle, not asset_, tells whether the asset still exists: asset_ is never reset and
        // dangles after destruction. The check also covers an asset destroyed by other means.
        if (handle_) {
            engine::Object::DestroyImmediate(asset_);
        }
    }

private:
    // Must stay declared before handle_, which the constructor initialises from it; members are
    // initialised in declaration order.
    T* asset_;
    engine::Ref<T> handle_;
};

}  // namespace Brenvale::SharedAssets::testing
