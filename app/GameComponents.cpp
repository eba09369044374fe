/*
 * Ties each of the game's component classes to the text name by which templates ask for it in a
 * component's "type". C++ cannot find a class from a string at run time, so a class needs its
 * header included here and a line below. Each string repeats its class name letter for letter.
 * EssentialFiles and FloorCheck look for some of these names as plain text in the same templates,
 * so renaming one means changing the templates and those checks together.
 */
#include "app/GameComponents.h"

#include "core/Debug_panel.h"
#include "core/GameManager.h"
#include "core/ImageLanguageUtils.h"
#include "core/ImageLanguageUtilsEx.h"
#include "core/LanguageUtils.h"
#include "core/LoadingScene.h"
#include "core/MainScene.h"
#include "core/PageLoading.h"
#include "core/SceneSwitchManager.h"
#include "core/SoundController.h"
#include "core/SpriteLanguageUtils.h"
#include "core/SpriteManager.h"
#include "core/SubScene.h"
#include "economy/AssetsBeyondEffect.h"
#include "economy/CameraManager.h"
#include "economy/CarModelManager.h"
#include "economy/FactoryButtonsPanel.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryStageObjFix.h"
#include "economy/FactoryUIItem.h"
#include "economy/FactoryUnitManager.h"
#include "economy/FactoryUnlockConditionLine.h"
#include "economy/ManagerGroupItem.h"
#include "economy/ManagerItem.h"
#include "economy/ManagerStarItem.h"
#include "economy/MapFactoryIcon.h"
#include "economy/ModelController.h"
#include "economy/PageFactoryPass.h"
#include "economy/PageFactoryProfitUpTip.h"
#include "economy/PageGameOverTip.h"
#include "economy/PageManagerInfo.h"
#include "economy/PageManagerPaiqian.h"
#include "economy/PageManagerPaiqianResult.h"
#include "economy/PageManagerStarUpgrade.h"
#include "economy/PageManagerUI.h"
#include "economy/PageMap.h"
#include "economy/PageNewFactoryContent.h"
#include "economy/PageNewFunction.h"
#include "economy/PagePaiqian.h"
#include "economy/PaiqianUnitGroupItem.h"
#include "economy/PaiqianUnitItem.h"
#include "economy/SceneSilder.h"
#include "economy/StaffLineLogic.h"
#include "economy/UnitItem.h"
#include "economy/UnitLogic.h"
#include "economy/assetsItem.h"
#include "economy/paiqianInfoItem.h"
#include "economy/unitButton_lock.h"
#include "engine/res/ComponentRegistry.h"
#include "floor/AutoUpdateSortingOrder.h"
#include "floor/CarController.h"
#include "floor/CarView.h"
#include "floor/ChefController.h"
#include "floor/EnterLinePanelClick.h"
#include "floor/GuestController.h"
#include "floor/KeyPos.h"
#include "floor/LookPos.h"
#include "floor/MainNode.h"
#include "floor/MainPathController.h"
#include "floor/NPC.h"
#include "floor/NPCProgressBar.h"
#include "floor/NpcManager.h"
#include "floor/ObjInScreen.h"
#include "floor/OrderPos.h"
#include "floor/RoleArmatureInfo.h"
#include "floor/RoleFeelTalkPanel.h"
#include "floor/RoleInScreen.h"
#include "floor/UnitInScreen.h"
#include "floor/WaiterController.h"
#include "floor/animalController.h"
#include "floor/animalPenController.h"
#include "progression/AchiItem.h"
#include "progression/AchievementManager.h"
#include "progression/CircleShaderController.h"
#include "progression/EventPenetrate.h"
#include "progression/GuideManager.h"
#include "progression/GuideTalkLayer.h"
#include "progression/GuideYingzi.h"
#include "progression/HandbookItem.h"
#include "progression/MainLineManager.h"
#include "progression/PageGetTitle.h"
#include "progression/PageHandbook.h"
#include "progression/PageLoginReward.h"
#include "progression/PageMainLine.h"
#include "progression/PageNicknameChange.h"
#include "progression/PageNoviceGiftBag.h"
#include "progression/PagePerson.h"
#include "progression/PageRank.h"
#include "progression/PageRankBuy.h"
#include "progression/PageRankBuyRemind.h"
#include "progression/PageRankReward.h"
#include "progression/PageShop.h"
#include "progression/PageTask.h"
#include "progression/PageTitle.h"
#include "progression/Panel_noviceGiftBag.h"
#include "progression/RankItem.h"
#include "progression/RankManager.h"
#include "progression/RectShaderController.h"
#include "progression/ShopItem.h"
#include "progression/TaskItem.h"
#include "progression/TaskManager.h"
#include "progression/TitleItem.h"
#include "progression/TitleManager.h"
#include "progression/hetongEffect.h"
#include "progression/loginRewardItem.h"
#include "services/AdVideoManager.h"
#include "services/AnalyticsManager.h"
#include "services/AnnouncementManager.h"
#include "services/ExceptionHandler.h"
#include "services/FcmManager.h"
#include "services/GameTimeManager.h"
#include "services/NotificationManager.h"
#include "services/PageAnnouncement.h"
#include "services/ShareManager.h"
#include "services/VersionUtils.h"
#include "sidegames/Battle1Page.h"
#include "sidegames/Battle2Page.h"
#include "sidegames/Battle3Page.h"
#include "sidegames/Battle4Page.h"
#include "sidegames/BattleItem.h"
#include "sidegames/BattleManager.h"
#include "sidegames/BuyPowerPage.h"
#include "sidegames/EraseHandler.h"
#include "sidegames/GuaguaCardItem.h"
#include "sidegames/GuagualeBallItem.h"
#include "sidegames/GuagualeManager.h"
#include "sidegames/PageBraxil.h"
#include "sidegames/PageBraxilResult.h"
#include "sidegames/PageComplaint.h"
#include "sidegames/PageEmergencyGonguan.h"
#include "sidegames/PageGuaguale.h"
#include "sidegames/PageGuagualeAsk.h"
#include "sidegames/PageGuagualeReward.h"
#include "sidegames/PageHotSale.h"
#include "sidegames/PageHotSaleRemind.h"
#include "sidegames/PageHyped.h"
#include "sidegames/PageInvestor.h"
#include "sidegames/PageNPCTuchao.h"
#include "sidegames/PageStock.h"
#include "sidegames/PageStockGetReward.h"
#include "sidegames/PageStockResult.h"
#include "sidegames/PageZhubo.h"
#include "sidegames/PageZhuboResult.h"
#include "sidegames/Panel_braxil.h"
#include "sidegames/StockPosEffect.h"
#include "sidegames/guagualeBallHandler.h"
#include "sidegames/guagualeRewardItem.h"
#include "sidegames/zhiboItem.h"
#include "ui/boosts/FullScreenCrizyEffect.h"
#include "ui/boosts/PageCoinNotEnough.h"
#include "ui/boosts/PageDouble.h"
#include "ui/boosts/PageOfflineProfit.h"
#include "ui/boosts/PageSecretary.h"
#include "ui/boosts/Panel_right.h"
#include "ui/boosts/Panel_star.h"
#include "ui/boosts/button_ab.h"
#include "ui/boosts/panel_crizy.h"
#include "ui/decorators/Blink.h"
#include "ui/decorators/BreatheEffec.h"
#include "ui/decorators/FlashLightEffect.h"
#include "ui/decorators/HuangDongTiaoEffect.h"
#include "ui/decorators/ImageFlashEffect.h"
#include "ui/decorators/ImageGrayEffect.h"
#include "ui/decorators/PingPongEffect.h"
#include "ui/decorators/Ripple.h"
#include "ui/decorators/RoleUpgradeEffect.h"
#include "ui/decorators/RotateEffect.h"
#include "ui/decorators/ScaleEffect.h"
#include "ui/decorators/ShakeEffect.h"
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
#include "ui/effects/SpriteGradualColorEffect.h"
#include "ui/effects/StarClick.h"
#include "ui/effects/YanhuaEffect.h"
#include "ui/pages/FlyMsgEffect.h"
#include "ui/pages/FlyMsgManager.h"
#include "ui/pages/GameUI.h"
#include "ui/pages/Menu_button.h"
#include "ui/pages/MoveMsg.h"
#include "ui/pages/MsgBox.h"
#include "ui/pages/MsgBoxManager.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/PageFiveStar.h"
#include "ui/pages/PageHappyUp.h"
#include "ui/pages/PageMain.h"
#include "ui/pages/PageManager.h"
#include "ui/pages/PageUniversalTip.h"
#include "ui/pages/PageWrap.h"
#include "ui/pages/Panel_bottom_profit.h"
#include "ui/pages/Panel_happy.h"
#include "ui/pages/Panel_menu.h"
#include "ui/pages/Panel_speed.h"
#include "ui/pages/Panel_target_tip.h"
#include "ui/pages/Panel_xiala.h"
#include "ui/pages/RedDotManager.h"
#include "ui/pages/SceneInterface.h"
#include "ui/pages/TextScrolllH.h"
#include "ui/widgets/FuncButton.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/SliderControl.h"
#include "ui/widgets/UILineDrawer.h"

// Fills the registry passed in and keeps nothing itself. Register takes the class as a template
// argument, so a misspelt class fails to compile, while a misspelt string compiles and registers
// the wrong name. Copying a line for a new component therefore means changing both halves.
void RegisterGameComponents(engine::ComponentRegistry& registry) {
    // core
    registry.Register<Debug_panel>("Debug_panel");
    registry.Register<GameManager>("GameManager");
    registry.Register<ImageLanguageUtils>("ImageLanguageUtils");
    // A name of its own, not a variant of ImageLanguageUtils: the longer name begins with the
    // shorter one, so take care when searching and replacing.
    registry.Register<ImageLanguageUtilsEx>("ImageLanguageUtilsEx");
    registry.Register<LanguageUtils>("LanguageUtils");
    // EssentialFiles looks for this text in the first scene's template, and FirstSceneCheck then
    // looks for the class in the built world. This line is what joins the two: with another string
    // here the file check would still pass and the scene would come up without its driver.
    registry.Register<LoadingScene>("LoadingScene");
    // The driver expected in "Scenes/MainScene", which EssentialFiles checks for every game scene
    // ID except 1.
    registry.Register<MainScene>("MainScene");
    // Must sit on the root of the loading page's template, where HasStartButton looks for it. The
    // same component carries btn_begin: a path in the file, and in the built object the pointer
    // that FirstSceneCheck tests.
    registry.Register<PageLoading>("PageLoading");
    registry.Register<SceneSwitchManager>("SceneSwitchManager");
    registry.Register<SoundController>("SoundController");
    registry.Register<SpriteLanguageUtils>("SpriteLanguageUtils");
    registry.Register<SpriteManager>("SpriteManager");
    // The driver expected in "Scenes/SubScene", checked when a save's game scene ID is 1.
    registry.Register<SubScene>("SubScene");

    // economy
    registry.Register<AssetsBeyondEffect>("AssetsBeyondEffect");
    // The lower-case initial belongs to the name. This group is sorted without regard to case,
    // which is why it stands between two capitalised names.
    registry.Register<assetsItem>("assetsItem");
    registry.Register<CameraManager>("CameraManager");
    registry.Register<CarModelManager>("CarModelManager");
    // No include above carries this name, nor those of GuestLogic and WaiterLogic; they are
    // declared through one of the other headers. Look for uses of all three before dropping an
    // include that seems to have no line here.
    registry.Register<ChefLogic>("ChefLogic");
    registry.Register<FactoryButtonsPanel>("FactoryButtonsPanel");
    // A floor template must hold this type to pass EssentialFiles. FloorProblem then reads
    // pathController and unitItemList from the one on the root, so a floor with its FactoryItem
    // deeper in the tree does not pass as usable.
    registry.Register<FactoryItem>("FactoryItem");
    registry.Register<FactoryManager>("FactoryManager");
    registry.Register<FactoryStageObjFix>("FactoryStageObjFix");
    registry.Register<FactoryUIItem>("FactoryUIItem");
    registry.Register<FactoryUnitManager>("FactoryUnitManager");
    registry.Register<FactoryUnlockConditionLine>("FactoryUnlockConditionLine");
    registry.Register<GuestLogic>("GuestLogic");
    registry.Register<ManagerGroupItem>("ManagerGroupItem");
    registry.Register<ManagerItem>("ManagerItem");
    registry.Register<ManagerStarItem>("ManagerStarItem");
    registry.Register<MapFactoryIcon>("MapFactoryIcon");
    registry.Register<ModelController>("ModelController");
    registry.Register<PageFactoryPass>("PageFactoryPass");
    registry.Register<PageFactoryProfitUpTip>("PageFactoryProfitUpTip");
    registry.Register<PageGameOverTip>("PageGameOverTip");
    registry.Register<PageManagerInfo>("PageManagerInfo");
    registry.Register<PageManagerPaiqian>("PageManagerPaiqian");
    registry.Register<PageManagerPaiqianResult>("PageManagerPaiqianResult");
    registry.Register<PageManagerStarUpgrade>("PageManagerStarUpgrade");
    registry.Register<PageManagerUI>("PageManagerUI");
    registry.Register<PageMap>("PageMap");
    registry.Register<PageNewFactoryContent>("PageNewFactoryContent");
    registry.Register<PageNewFunction>("PageNewFunction");
    registry.Register<PagePaiqian>("PagePaiqian");
    registry.Register<paiqianInfoItem>("paiqianInfoItem");
    registry.Register<PaiqianUnitGroupItem>("PaiqianUnitGroupItem");
    registry.Register<PaiqianUnitItem>("PaiqianUnitItem");
    // Spelt this way in class, header and string alike; templates have to use the same spelling.
    registry.Register<SceneSilder>("SceneSilder");
    registry.Register<unitButton_lock>("unitButton_lock");
    // The floor check takes any type that begins with "UnitItem" as a station, so this plain form
    // counts as well as the numbered ones that follow.
    registry.Register<UnitItem>("UnitItem");
    // The numbered kinds have no includes of their own names. Each still needs its own line,
    // because the prefix rule belongs to the floor check alone. A new kind must keep the
    // "UnitItem" prefix, or floors that use it would be judged to have no station there.
    registry.Register<UnitItem1>("UnitItem1");
    registry.Register<UnitItem2>("UnitItem2");
    registry.Register<UnitItem3>("UnitItem3");
    registry.Register<UnitItem4>("UnitItem4");
    registry.Register<UnitItem5>("UnitItem5");
    registry.Register<UnitItem6>("UnitItem6");
    registry.Register<UnitItem7>("UnitItem7");
    registry.Register<UnitItem8>("UnitItem8");
    registry.Register<UnitItem9>("UnitItem9");
    registry.Register<UnitItem10>("UnitItem10");
    // Begins with "Unit" but not with "UnitItem", so the floor check does not take it for a
    // station. A new name that is no station should keep clear of that prefix too.
    registry.Register<UnitLogic>("UnitLogic");
    registry.Register<WaiterLogic>("WaiterLogic");

    // floor
    registry.Register<AutoUpdateSortingOrder>("AutoUpdateSortingOrder");
    // Car, like Helicopter and Kache further down, has no include of its own name and comes in
    // through another header of this list.
    registry.Register<Car>("Car");
    registry.Register<animalController>("animalController");
    registry.Register<animalPenController>("animalPenController");
    registry.Register<CarChexiangNoProduct>("CarChexiangNoProduct");
    registry.Register<CarChexiangProduct>("CarChexiangProduct");
    // The six CarController_ names are separate types that differ after the underscore. There is
    // no line for a bare CarController, so a template has to name one of the six in full.
    registry.Register<CarController_canting>("CarController_canting");
    registry.Register<CarController_chexiang>("CarController_chexiang");
    registry.Register<CarController_nongchang>("CarController_nongchang");
    registry.Register<CarController_product>("CarController_product");
    registry.Register<CarController_qiche>("CarController_qiche");
    registry.Register<CarController_wuqi>("CarController_wuqi");
    registry.Register<ChefController>("ChefController");
    registry.Register<EnterLinePanelClick>("EnterLinePanelClick");
    registry.Register<GuestController>("GuestController");
    registry.Register<Helicopter>("Helicopter");
    registry.Register<Kache>("Kache");
    registry.Register<KeyPos>("KeyPos");
    // A look spot of a station. Its parentNode names the walkway node it belongs to, and that is
    // how FloorProblem gets from a station to a node number.
    registry.Register<LookPos>("LookPos");
    // A walkway node. FloorProblem reads its index, which must be a whole number from 1 up and
    // unique on the floor, and on the guests' start also its paths, one route for each target
    // number.
    registry.Register<MainNode>("MainNode");
    // Holds the walkway's list of nodes. The order in that list carries meaning: the floor check
    // takes the last one as the guests' start, so adding a node at the end of a template moves the
    // start.
    registry.Register<MainPathController>("MainPathController");
    registry.Register<NPC>("NPC");
    registry.Register<NPCProgressBar>("NPCProgressBar");
    // Here the capitals differ from NPC and NPCProgressBar just above, and the string has to
    // follow the class.
    registry.Register<NpcManager>("NpcManager");
    registry.Register<ObjInScreen>("ObjInScreen");
    registry.Register<OrderPos>("OrderPos");
    registry.Register<RoleArmatureInfo>("RoleArmatureInfo");
    registry.Register<RoleFeelTalkPanel>("RoleFeelTalkPanel");
    registry.Register<RoleInScreen>("RoleInScreen");
    registry.Register<UnitInScreen>("UnitInScreen");
    registry.Register<WaiterController>("WaiterController");

    // progression
    registry.Register<TaskManager>("TaskManager");
    // This group is not in alphabetical order, unlike economy, so search for a name before adding
    // it.
    registry.Register<TaskItem>("TaskItem");
    registry.Register<AchiItem>("AchiItem");
    registry.Register<PageTask>("PageTask");
    registry.Register<loginRewardItem>("loginRewardItem");
    registry.Register<PageLoginReward>("PageLoginReward");
    registry.Register<PageNoviceGiftBag>("PageNoviceGiftBag");
    // A different class from PageNoviceGiftBag in the line above: the prefix, the underscore and
    // the lower-case n all tell them apart.
    registry.Register<Panel_noviceGiftBag>("Panel_noviceGiftBag");
    registry.Register<PagePerson>("PagePerson");
    registry.Register<PageNicknameChange>("PageNicknameChange");
    registry.Register<PageHandbook>("PageHandbook");
    registry.Register<HandbookItem>("HandbookItem");
    registry.Register<ShopItem>("ShopItem");
    registry.Register<PageShop>("PageShop");
    registry.Register<AchievementManager>("AchievementManager");
    registry.Register<PageGetTitle>("PageGetTitle");
    registry.Register<PageTitle>("PageTitle");
    registry.Register<RankManager>("RankManager");
    registry.Register<TitleItem>("TitleItem");
    registry.Register<TitleManager>("TitleManager");
    // The driver of the tutorial: EssentialFiles refuses to start the game when "Prefab/UI/Guide"
    // does not hold this type.
    registry.Register<GuideManager>("GuideManager");
    registry.Register<CircleShaderController>("CircleShaderController");
    registry.Register<EventPenetrate>("EventPenetrate");
    registry.Register<MainLineManager>("MainLineManager");
    registry.Register<PageMainLine>("PageMainLine");
    registry.Register<RankItem>("RankItem");
    registry.Register<PageRank>("PageRank");
    registry.Register<PageRankBuy>("PageRankBuy");
    registry.Register<PageRankBuyRemind>("PageRankBuyRemind");
    registry.Register<PageRankReward>("PageRankReward");
    registry.Register<hetongEffect>("hetongEffect");
    registry.Register<GuideYingzi>("GuideYingzi");
    // This and the next two layer_ classes have no includes of their own names. GuideTalkLayer.h
    // is included, but GuideTalkLayer itself is not registered under that name.
    registry.Register<layer_xiaomishu_guide>("layer_xiaomishu_guide");
    registry.Register<layer_laowang_guide>("layer_laowang_guide");
    registry.Register<layer_wait_guide>("layer_wait_guide");
    registry.Register<RectShaderController>("RectShaderController");

    // services
    registry.Register<AdVideoManager>("AdVideoManager");
    registry.Register<AnalyticsManager>("AnalyticsManager");
    registry.Register<AnnouncementManager>("AnnouncementManager");
    registry.Register<FcmManager>("FcmManager");
    registry.Register<NotificationManager>("NotificationManager");
    registry.Register<ExceptionHandler>("ExceptionHandler");
    registry.Register<GameTimeManager>("GameTimeManager");
    registry.Register<VersionUtils>("VersionUtils");
    registry.Register<PageAnnouncement>("PageAnnouncement");

    // side games
    registry.Register<EraseHandler>("EraseHandler");
    registry.Register<GuaguaCardItem>("GuaguaCardItem");
    // Two spellings run side by side in this group, Guagua in GuaguaCardItem and Guaguale in the
    // others, and guagualeBallHandler and guagualeRewardItem start in lower case. Copy the names
    // rather than typing them from memory.
    registry.Register<GuagualeBallItem>("GuagualeBallItem");
    registry.Register<GuagualeManager>("GuagualeManager");
    registry.Register<BattleManager>("BattleManager");
    registry.Register<BattleItem>("BattleItem");
    // The four battle pages are separate classes with a header each, unlike the numbered unit
    // items, so a further page needs both an include and a line.
    registry.Register<Battle1Page>("Battle1Page");
    registry.Register<Battle2Page>("Battle2Page");
    registry.Register<Battle3Page>("Battle3Page");
    registry.Register<Battle4Page>("Battle4Page");
    registry.Register<BuyPowerPage>("BuyPowerPage");
    registry.Register<PageGuaguale>("PageGuaguale");
    registry.Register<PageGuagualeAsk>("PageGuagualeAsk");
    registry.Register<PageGuagualeReward>("PageGuagualeReward");
    registry.Register<guagualeBallHandler>("guagualeBallHandler");
    registry.Register<guagualeRewardItem>("guagualeRewardItem");
    // event offers and the VIP customer
    registry.Register<Panel_braxil>("Panel_braxil");
    // PageBraxil and Panel_braxil are two components; the capital after the prefix differs as
    // well.
    registry.Register<PageBraxil>("PageBraxil");
    registry.Register<PageBraxilResult>("PageBraxilResult");
    registry.Register<PageComplaint>("PageComplaint");
    registry.Register<PageEmergencyGonguan>("PageEmergencyGonguan");
    registry.Register<PageHotSale>("PageHotSale");
    registry.Register<PageHotSaleRemind>("PageHotSaleRemind");
    registry.Register<PageHyped>("PageHyped");
    registry.Register<PageInvestor>("PageInvestor");
    registry.Register<PageNPCTuchao>("PageNPCTuchao");
    registry.Register<PageStock>("PageStock");
    registry.Register<PageStockGetReward>("PageStockGetReward");
    registry.Register<PageStockResult>("PageStockResult");
    registry.Register<PageZhubo>("PageZhubo");
    registry.Register<PageZhuboResult>("PageZhuboResult");
    registry.Register<StockPosEffect>("StockPosEffect");
    // Spelt zhibo, while the pages just above are spelt Zhubo; the two do not stand for the same
    // name.
    registry.Register<zhiboItem>("zhiboItem");
    // Its header comes from services, though the line stands among the side games. The groups are
    // for reading only: the name passed to Register carries no trace of them.
    registry.Register<ShareManager>("ShareManager");

    // ui
    registry.Register<BombEffect>("BombEffect");
    registry.Register<DropPropEffect>("DropPropEffect");
    registry.Register<EffectManager>("EffectManager");
    registry.Register<FlyEffect>("FlyEffect");
    // One of four names that begin with FlyEffect, and the one without an include of its own name.
    // Unlike the UnitItem kinds, nothing in the floor or file checks matches these by prefix.
    registry.Register<FlyEffect_happy_downEffect>("FlyEffect_happy_downEffect");
    registry.Register<FlyEffect_singleImage>("FlyEffect_singleImage");
    registry.Register<FlyEffectEx>("FlyEffectEx");
    registry.Register<FlyMsgEffect>("FlyMsgEffect");
    registry.Register<FlyMsgManager>("FlyMsgManager");
    registry.Register<FullScreenEffect>("FullScreenEffect");
    // The driver of the main screen: "Prefab/UI/MainUI" must hold this type or EssentialFiles
    // refuses the start. The template and the component have different names, so a search for one
    // does not find the other.
    registry.Register<GameUI>("GameUI");
    registry.Register<Menu_button>("Menu_button");
    registry.Register<MoveMsg>("MoveMsg");
    registry.Register<MsgBox>("MsgBox");
    registry.Register<MsgBoxManager>("MsgBoxManager");
    // Registered under its own name like the pages around it, so PageBase is a type name a
    // template can give.
    registry.Register<PageBase>("PageBase");
    registry.Register<PageFiveStar>("PageFiveStar");
    registry.Register<PageHappyUp>("PageHappyUp");
    registry.Register<PageMain>("PageMain");
    registry.Register<PageManager>("PageManager");
    registry.Register<PageUniversalTip>("PageUniversalTip");
    registry.Register<PageWrap>("PageWrap");
    registry.Register<Panel_menu>("Panel_menu");
    registry.Register<Panel_bottom_profit>("Panel_bottom_profit");
    registry.Register<Panel_happy>("Panel_happy");
    registry.Register<Panel_speed>("Panel_speed");
    registry.Register<Panel_target_tip>("Panel_target_tip");
    registry.Register<Panel_xiala>("Panel_xiala");
    registry.Register<ParticleAutoDestruction>("ParticleAutoDestruction");
    registry.Register<PiaoZi>("PiaoZi");
    registry.Register<RedDotManager>("RedDotManager");
    registry.Register<SceneInterface>("SceneInterface");
    registry.Register<ScreenShake>("ScreenShake");
    registry.Register<SpriteGradualColorEffect>("SpriteGradualColorEffect");
    registry.Register<StarClick>("StarClick");
    // Three l's in class, header and string; a template that writes two asks for another name.
    registry.Register<TextScrolllH>("TextScrolllH");
    registry.Register<YanhuaEffect>("YanhuaEffect");

    // boosts
    registry.Register<FullScreenCrizyEffect>("FullScreenCrizyEffect");
    registry.Register<PageCoinNotEnough>("PageCoinNotEnough");
    registry.Register<PageDouble>("PageDouble");
    registry.Register<PageOfflineProfit>("PageOfflineProfit");
    registry.Register<PageSecretary>("PageSecretary");
    registry.Register<Panel_right>("Panel_right");
    registry.Register<Panel_star>("Panel_star");
    // This name and panel_crizy start in lower case, while Panel_right and Panel_star beside them
    // do not.
    registry.Register<button_ab>("button_ab");
    registry.Register<panel_crizy>("panel_crizy");

    // decorators
    registry.Register<Blink>("Blink");
    // Spelt without a final t in class, header and string, so templates must leave it out too.
    registry.Register<BreatheEffec>("BreatheEffec");
    registry.Register<FlashLightEffect>("FlashLightEffect");
    registry.Register<HuangDongTiaoEffect>("HuangDongTiaoEffect");
    registry.Register<ImageFlashEffect>("ImageFlashEffect");
    registry.Register<ImageGrayEffect>("ImageGrayEffect");
    // LocalRotateEffect, RotationShake and ShakeCamera have no includes of their own names and
    // come in through other headers here, so those includes serve more than the class they are
    // named after.
    registry.Register<LocalRotateEffect>("LocalRotateEffect");
    registry.Register<PingPongEffect>("PingPongEffect");
    registry.Register<Ripple>("Ripple");
    registry.Register<RoleUpgradeEffect>("RoleUpgradeEffect");
    registry.Register<RotateEffect>("RotateEffect");
    registry.Register<RotationShake>("RotationShake");
    registry.Register<ScaleEffect>("ScaleEffect");
    // ShakeCamera, ShakeEffect, RotationShake and the ScreenShake of the ui group are four
    // separate components with similar names; check which one a template names before changing any
    // of them.
    registry.Register<ShakeCamera>("ShakeCamera");
    registry.Register<ShakeEffect>("ShakeEffect");

    // widgets
    registry.Register<FuncButton>("FuncButton");
    // Separate from the NPCProgressBar of the floor group, which ends in the same word; each name
    // leads to its own class.
    registry.Register<ProgressBar>("ProgressBar");
    registry.Register<SliderControl>("SliderControl");
    registry.Register<UILineDrawer>("UILineDrawer");
}
