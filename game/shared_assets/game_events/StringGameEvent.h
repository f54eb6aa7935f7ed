#pragma once
// StringGameEvent: an event whose raise carries a text, or none.

#include <optional>
#include <string>

#include "game/shared_assets/game_events/GameEvent.h"

namespace Brenvale::SharedAssets::GameEvents {

class StringGameEvent : public GameEvent<std::optional<std::string>> {
public:
    StringGameEvent() = default;

    static void Reflect(engine::TypeBuilder<StringGameEvent>& type) {
        type.Base<GameEvent<std::optional<std::string>>>();
    }
};

}  // namespace Brenvale::SharedAssets::GameEvents
