#pragma once
// PublisherKit: the publisher's ads-and-analytics kit, as far as the game uses it: the start of
// a game (one level played) with its level number, and its end with the outcome and a score.

#include <cstdint>

#include "engine/services/Service.h"

namespace engine {

class PublisherKit : public Service {
public:
    virtual void GameStarted(int32_t level) = 0;
    virtual void GameFinished(bool won, float score) = 0;
};

}  // namespace engine
