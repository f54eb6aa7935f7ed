#pragma once
// QuennelAnalyticsImplementation: the back-end for the publisher's kit. A level start becomes a
// game-started call with the level number, a level completion or a game over a game-finished
// call (won or lost, score 0). Everything else is ignored. Ready at its first frame.

#include "engine/reflect/TypeBuilder.h"
#include "engine/services/PublisherKit.h"
#include "game/analytics/AbstractAnalyticsImplementation.h"

class QuennelAnalyticsImplementation : public Brenvale::Analytics::AbstractAnalyticsImplementation {
    ENGINE_COMPONENT(QuennelAnalyticsImplementation)

public:
    static void Reflect(engine::TypeBuilder<QuennelAnalyticsImplementation>& type) {
        type.Base<Brenvale::Analytics::AbstractAnalyticsImplementation>();
    }

protected:
    void Start() override { OnInitialized(); }
    // A level start whose value is missing or not a number throws FormatError; an event type
    // outside the enumeration throws ArgumentOutOfRangeError.
    void SendEvent(
        const Brenvale::Analytics::AnalyticsManager::AnalyticEvent& analyticEvent) override;
    void SendAdEvent(
        const Brenvale::Analytics::AnalyticsManager::AnalyticAdEvent& analyticAdEvent) override;

private:
    // The world's kit, or nullptr after an error line naming the call that is dropped.
    engine::PublisherKit* Kit(const char* call);
};
