#include "game/analytics/RegisterTypes.h"

#include "game/analytics/AbstractAnalyticsImplementation.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/EngineAnalyticsImplementation.h"
#include "game/analytics/QuennelAnalyticsImplementation.h"

void RegisterAnalyticsTypes(engine::TypeRegistry& registry) {
    using namespace Brenvale::Analytics;
    registry.Register<AnalyticsManager>("Brenvale::Analytics::AnalyticsManager");
    registry.RegisterAbstract<AbstractAnalyticsImplementation>(
        "Brenvale::Analytics::AbstractAnalyticsImplementation");
    registry.Register<EngineAnalyticsImplementation>(
        "Brenvale::Analytics::EngineAnalyticsImplementation");
    registry.Register<QuennelAnalyticsImplementation>("QuennelAnalyticsImplementation");
}
