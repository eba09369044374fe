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
#include "economy/CameraManager.h"
#include "economy/CarModelManager.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryStageObjFix.h"
#include "economy/FactoryUnitManager.h"
#include "economy/MapFactoryIcon.h"
#include "economy/PageMap.h"
#include "economy/SceneSilder.h"
#include "economy/UnitItem.h"
#include "engine/res/ComponentRegistry.h"
#include "floor/AutoUpdateSortingOrder.h"
#include "floor/GuestController.h"
#include "floor/KeyPos.h"
#include "floor/LookPos.h"
#include "floor/MainNode.h"
#include "floor/MainPathController.h"
#include "floor/ObjInScreen.h"
#include "floor/RoleArmatureInfo.h"
#include "floor/RoleInScreen.h"
#include "floor/UnitInScreen.h"
#include "floor/WaiterController.h"
#include "progression/AchiItem.h"
#include "progression/AchievementManager.h"
#include "progression/HandbookItem.h"
#include "progression/PageHandbook.h"
#include "progression/PageLoginReward.h"
#include "progression/PageNicknameChange.h"
#include "progression/PageNoviceGiftBag.h"
#include "progression/PagePerson.h"
#include "progression/PageShop.h"
#include "progression/PageTask.h"
#include "progression/Panel_noviceGiftBag.h"
#include "progression/RankManager.h"
#include "progression/ShopItem.h"
#include "progression/TaskItem.h"
#include "progression/TaskManager.h"
#include "progression/TitleManager.h"
#include "progression/loginRewardItem.h"
#include "services/AdVideoManager.h"
#include "services/AnnouncementManager.h"
#include "services/FcmManager.h"
#include "services/NotificationManager.h"
#include "ui/effects/BombEffect.h"
#include "ui/effects/DropPropEffect.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/FlyEffect.h"
#include "ui/effects/FlyEffectEx.h"
#include "ui/effects/FlyEffect_singleImage.h"
#include "ui/effects/FullScreenEffect.h"
#include "ui/effects/ParticleAutoDestruction.h"
#include "ui/effects/PiaoZi.h"
#include "ui/effects/ScreenShake.h"
#include "ui/effects/StarClick.h"
#include "ui/effects/YanhuaEffect.h"
#include "ui/pages/FlyMsgEffect.h"
#include "ui/pages/FlyMsgManager.h"
#include "ui/pages/GameUI.h"
#include "ui/pages/Menu_button.h"
#include "ui/pages/MoveMsg.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/PageMain.h"
#include "ui/pages/PageManager.h"
#include "ui/pages/PageWrap.h"
#include "ui/pages/Panel_menu.h"
#include "ui/pages/Panel_target_tip.h"
#include "ui/pages/ProgressBar.h"
#include "ui/pages/RedDotManager.h"
#include "ui/pages/SceneInterface.h"
#include "ui/pages/TextScrolllH.h"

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
    registry.Register<CameraManager>("CameraManager");
    registry.Register<CarModelManager>("CarModelManager");
    registry.Register<FactoryItem>("FactoryItem");
    registry.Register<FactoryManager>("FactoryManager");
    registry.Register<FactoryStageObjFix>("FactoryStageObjFix");
    registry.Register<FactoryUnitManager>("FactoryUnitManager");
    registry.Register<MapFactoryIcon>("MapFactoryIcon");
    registry.Register<PageMap>("PageMap");
    registry.Register<SceneSilder>("SceneSilder");
    registry.Register<UnitItem>("UnitItem");

    // floor
    registry.Register<AutoUpdateSortingOrder>("AutoUpdateSortingOrder");
    registry.Register<GuestController>("GuestController");
    registry.Register<KeyPos>("KeyPos");
    registry.Register<LookPos>("LookPos");
    registry.Register<MainNode>("MainNode");
    registry.Register<MainPathController>("MainPathController");
    registry.Register<ObjInScreen>("ObjInScreen");
    registry.Register<RoleArmatureInfo>("RoleArmatureInfo");
    registry.Register<RoleInScreen>("RoleInScreen");
    registry.Register<UnitInScreen>("UnitInScreen");
    registry.Register<WaiterController>("WaiterController");

    // progression
    registry.Register<TaskManager>("TaskManager");
    registry.Register<TaskItem>("TaskItem");
    registry.Register<AchiItem>("AchiItem");
    registry.Register<PageTask>("PageTask");
    registry.Register<loginRewardItem>("loginRewardItem");
    registry.Register<PageLoginReward>("PageLoginReward");
    registry.Register<PageNoviceGiftBag>("PageNoviceGiftBag");
    registry.Register<Panel_noviceGiftBag>("Panel_noviceGiftBag");
    registry.Register<PagePerson>("PagePerson");
    registry.Register<PageNicknameChange>("PageNicknameChange");
    registry.Register<PageHandbook>("PageHandbook");
    registry.Register<HandbookItem>("HandbookItem");
    registry.Register<ShopItem>("ShopItem");
    registry.Register<PageShop>("PageShop");
    registry.Register<ProgressBar>("ProgressBar");
    registry.Register<AchievementManager>("AchievementManager");
    registry.Register<RankManager>("RankManager");
    registry.Register<TitleManager>("TitleManager");

    // services
    registry.Register<AdVideoManager>("AdVideoManager");
    registry.Register<AnnouncementManager>("AnnouncementManager");
    registry.Register<FcmManager>("FcmManager");
    registry.Register<NotificationManager>("NotificationManager");

    // ui
    registry.Register<BombEffect>("BombEffect");
    registry.Register<DropPropEffect>("DropPropEffect");
    registry.Register<EffectManager>("EffectManager");
    registry.Register<FlyEffect>("FlyEffect");
    registry.Register<FlyEffectEx>("FlyEffectEx");
    registry.Register<FlyEffect_happy_downEffect>("FlyEffect_happy_downEffect");
    registry.Register<FlyEffect_singleImage>("FlyEffect_singleImage");
    registry.Register<FlyMsgEffect>("FlyMsgEffect");
    registry.Register<FlyMsgManager>("FlyMsgManager");
    registry.Register<FullScreenEffect>("FullScreenEffect");
    registry.Register<GameUI>("GameUI");
    registry.Register<Menu_button>("Menu_button");
    registry.Register<MoveMsg>("MoveMsg");
    registry.Register<PageBase>("PageBase");
    registry.Register<PageMain>("PageMain");
    registry.Register<PageManager>("PageManager");
    registry.Register<PageWrap>("PageWrap");
    registry.Register<Panel_menu>("Panel_menu");
    registry.Register<Panel_target_tip>("Panel_target_tip");
    registry.Register<ParticleAutoDestruction>("ParticleAutoDestruction");
    registry.Register<PiaoZi>("PiaoZi");
    registry.Register<RedDotManager>("RedDotManager");
    registry.Register<SceneInterface>("SceneInterface");
    registry.Register<ScreenShake>("ScreenShake");
    registry.Register<StarClick>("StarClick");
    registry.Register<TextScrolllH>("TextScrolllH");
    registry.Register<YanhuaEffect>("YanhuaEffect");
}
