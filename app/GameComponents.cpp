#include "app/GameComponents.h"

#include "core/Debug_panel.h"
#include "core/GameManager.h"
#include "core/ImageLanguageUtils.h"
#include "core/LanguageUtils.h"
#include "core/LoadingScene.h"
#include "core/MainScene.h"
#include "core/PageLoading.h"
#include "core/SceneSwitchManager.h"
#include "core/SoundController.h"
#include "core/SpriteLanguageUtils.h"
#include "core/SpriteManager.h"
#include "core/SubScene.h"
#include "economy/CarModelManager.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryUnitManager.h"
#include "engine/res/ComponentRegistry.h"
#include "progression/RankManager.h"
#include "progression/TitleManager.h"
#include "services/AdVideoManager.h"
#include "services/AnnouncementManager.h"
#include "services/FcmManager.h"
#include "services/NotificationManager.h"
#include "ui/CoinCounter.h"
#include "ui/FlyMsgManager.h"
#include "ui/PageManager.h"
#include "ui/effects/EffectManager.h"

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    // core
    registry.Register<Debug_panel>("Debug_panel");
    registry.Register<GameManager>("GameManager");
    registry.Register<ImageLanguageUtils>("ImageLanguageUtils");
    registry.Register<LanguageUtils>("LanguageUtils");
    registry.Register<LoadingScene>("LoadingScene");
    registry.Register<MainScene>("MainScene");
    registry.Register<PageLoading>("PageLoading");
    registry.Register<SceneSwitchManager>("SceneSwitchManager");
    registry.Register<SoundController>("SoundController");
    registry.Register<SpriteLanguageUtils>("SpriteLanguageUtils");
    registry.Register<SpriteManager>("SpriteManager");
    registry.Register<SubScene>("SubScene");

    // economy
    registry.Register<CarModelManager>("CarModelManager");
    registry.Register<FactoryManager>("FactoryManager");
    registry.Register<FactoryUnitManager>("FactoryUnitManager");

    // progression
    registry.Register<RankManager>("RankManager");
    registry.Register<TitleManager>("TitleManager");

    // services
    registry.Register<AdVideoManager>("AdVideoManager");
    registry.Register<AnnouncementManager>("AnnouncementManager");
    registry.Register<FcmManager>("FcmManager");
    registry.Register<NotificationManager>("NotificationManager");

    // ui
    registry.Register<CoinCounter>("CoinCounter");
    registry.Register<EffectManager>("EffectManager");
    registry.Register<FlyMsgManager>("FlyMsgManager");
    registry.Register<PageManager>("PageManager");
}
