#pragma once
// GameEventListener<Args...>: a component registered with one event while it is enabled; each
// raise hands the event's arguments to its response. GameEventListener<> (written
// "GameEventListener" in data) listens to the argument-less GameEvent<> and holds its event and
// response itself; the forms with arguments leave both to a subclass through GameEvent() and
// Response(), read anew at every use.

#include "engine/callbacks/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/shared_assets/TestAccess.h"

namespace Brenvale::SharedAssets::GameEvents {

template <typename... Args>
class GameEvent;

namespace detail {
inline void ReportMissingEvent(const engine::Component* listener) {
    engine::Log::Error("This listener has no event to listen to: it will never respond.", listener);
}
}  // namespace detail

template <typename... Args>
class GameEventListener : public engine::Component {
    ENGINE_COMPONENT(GameEventListener)
public:
    using EventType = ::Brenvale::SharedAssets::GameEvents::GameEvent<Args...>;
    using ResponseType = engine::CallbackList<Args...>;

    void OnEventRaised(const Args&... args) {
        if (ResponseType* response = Response()) {
            response->Invoke(args...);
        }
    }

    static void Reflect(engine::TypeBuilder<GameEventListener>& type) {
        type.template Base<engine::Component>();
    }

protected:
    GameEventListener() = default;

    // The event to register with; nullptr when none is set.
    virtual EventType* GameEvent() const = 0;
    // The list to invoke on a raise; nullptr when there is none.
    virtual ResponseType* Response() = 0;

    void OnEnable() override {
        if (EventType* event = GameEvent()) {
            event->RegisterListener(this);
        } else {
            detail::ReportMissingEvent(this);
        }
    }
    void OnDisable() override {
        if (EventType* event = GameEvent()) {
            event->UnregisterListener(this);
        }
    }
};

template <>
class GameEventListener<> : public engine::Component {
    ENGINE_COMPONENT(GameEventListener)
public:
    GameEventListener() = default;

    engine::CallbackList<> response;

    void OnEventRaised() { response.Invoke(); }

    static void Reflect(engine::TypeBuilder<GameEventListener>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct ::Brenvale::SharedAssets::TestAccess;

    engine::Ref<::Brenvale::SharedAssets::GameEvents::GameEvent<>> gameEvent;
};

}  // namespace Brenvale::SharedAssets::GameEvents

#include "game/shared_assets/game_events/GameEvent.h"
