#include "game/analytics/RegisterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/analytics/AbstractAnalyticsImplementation.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/EngineAnalyticsImplementation.h"
#include "game/analytics/QuennelAnalyticsImplementation.h"

void RegisterAnalyticsTypes(engine::TypeRegistry& registry) {
    using namespace Brenvale::Analytics;
    using EventType = AnalyticsManager::EventType;
    using AdType = AnalyticsManager::AdType;
    registry.RegisterEnum<EventType>("Brenvale::Analytics::AnalyticsManager::EventType",
                                     {{"GameStart", EventType::GameStart},
                                      {"GameOver", EventType::GameOver},
                                      {"LevelStart", EventType::LevelStart},
                                      {"LevelComplete", EventType::LevelComplete},
                                      {"AdStart", EventType::AdStart},
                                      {"AdClosed", EventType::AdClosed},
                                      {"RewardComplete", EventType::RewardComplete},
                                      {"TutorialStart", EventType::TutorialStart},
                                      {"TutorialStep", EventType::TutorialStep},
                                      {"TutorialComplete", EventType::TutorialComplete},
                                      {"Custom", EventType::Custom}});
    registry.RegisterEnum<AdType>("Brenvale::Analytics::AnalyticsManager::AdType",
                                  {{"Banner", AdType::Banner},
                                   {"Interstitial", AdType::Interstitial},
                                   {"Rewarded", AdType::Rewarded}});
    registry.Register<AnalyticsManager>("Brenvale::Analytics::AnalyticsManager");
    registry.RegisterAbstract<AbstractAnalyticsImplementation>(
        "Brenvale::Analytics::AbstractAnalyticsImplementation");
    registry.Register<EngineAnalyticsImplementation>(
        "Brenvale::Analytics::EngineAnalyticsImplementation");
    registry.Register<QuennelAnalyticsImplementation>("QuennelAnalyticsImplementation");
}
