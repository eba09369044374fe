/*
 * Ties component classes to the strings that templates refer to them by, and puts interface
 * statics back to their starting values. RegisterUiComponents fills the registry it is handed and
 * keeps nothing itself, while ResetUiState touches static members only, so neither needs the other
 * to have run.
 */
#include "ui/UiComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "ui/UiLinks.h"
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
#include "ui/pages/RedDotManager.h"
#include "ui/pages/SceneInterface.h"
#include "ui/pages/TextScrolllH.h"

// Each string has to match the type name written in the templates, so renaming a class must leave
// its string alone unless the templates change too. A new component needs its header included
// above as well as a line here, because Register takes the class as a template argument.
void RegisterUiComponents(engine::ComponentRegistry& registry) {
    registry.Register<SceneInterface>("SceneInterface");
    registry.Register<GameUI>("GameUI");
    registry.Register<PageManager>("PageManager");
    registry.Register<PageWrap>("PageWrap");
    registry.Register<PageBase>("PageBase");
    registry.Register<PageMain>("PageMain");
    registry.Register<Panel_menu>("Panel_menu");
    registry.Register<Menu_button>("Menu_button");
    registry.Register<RedDotManager>("RedDotManager");
    registry.Register<FlyMsgManager>("FlyMsgManager");
    registry.Register<FlyMsgEffect>("FlyMsgEffect");
    registry.Register<MoveMsg>("MoveMsg");
    registry.Register<Panel_target_tip>("Panel_target_tip");
    registry.Register<TextScrolllH>("TextScrolllH");
    registry.Register<EffectManager>("EffectManager");
    registry.Register<FlyEffect>("FlyEffect");
    registry.Register<FlyEffectEx>("FlyEffectEx");
    registry.Register<FlyEffect_singleImage>("FlyEffect_singleImage");
    // No include above bears this class's name; it arrives through one of the others, so look for
    // it before removing an effect header.
    registry.Register<FlyEffect_happy_downEffect>("FlyEffect_happy_downEffect");
    registry.Register<FullScreenEffect>("FullScreenEffect");
    registry.Register<PiaoZi>("PiaoZi");
    registry.Register<BombEffect>("BombEffect");
    registry.Register<YanhuaEffect>("YanhuaEffect");
    registry.Register<ParticleAutoDestruction>("ParticleAutoDestruction");
    registry.Register<ScreenShake>("ScreenShake");
    registry.Register<DropPropEffect>("DropPropEffect");
    registry.Register<StarClick>("StarClick");
}

// Statics outlive the objects of a scene, so destroying the interface does not clear them.
void ResetUiState() {
    UiLinks::Reset();
    ScreenShake::isshakeCamera = false;
    GameUI::GameUIWidth = 0;
    GameUI::GameUIHeight = 0;
}
