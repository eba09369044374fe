/*
 * Shows the factories reached so far and, when asked, walks the role from the previous factory to
 * the current one. Open reads the walk flag and calls init, which lights the icons, centres the
 * map and then starts RoleMove. The end of the tween lights the target icon and starts a short
 * wait, after which the page closes and the new factory's page opens. Factory ids start at 1 and
 * list indexes at 0, so each lookup shifts by one.
 */
#include "economy/PageMap.h"

#include "core/GameManager.h"
#include "core/GeneralUtils.h"
#include "economy/FactoryTable.h"
#include "economy/MapFactoryIcon.h"
#include "engine/components/TransformTweens.h"
#include "engine/components/TweenSystem.h"
#include "engine/coro/Wait.h"
#include "engine/platform/Log.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/ShowPage.h"

namespace {

constexpr engine::Vector2 kTopOnTallScreens{0, 0};
constexpr engine::Vector2 kTopOtherwise{0, 40};

} // namespace

void PageMap::Describe(engine::ComponentFields<PageMap>& fields) {
    DescribePage(fields);
    fields.Bind("iconList", &PageMap::iconList)
        .Bind("text_factory_names", &PageMap::text_factory_names)
        .Bind("roleMovePath", &PageMap::roleMovePath)
        .Bind("img_role", &PageMap::img_role)
        .Bind("panel_top", &PageMap::panel_top)
        .Bind("scrollRect", &PageMap::scrollRect)
        .Bind("viewPointTransform", &PageMap::viewPointTransform)
        .Bind("contentTransform", &PageMap::contentTransform);
}

void PageMap::Start() {
    if (auto* top = panel_top ? engine::RectTransform::Of(*panel_top) : nullptr)
        top->SetAnchoredPosition(GeneralUtils::IsiPhoneX() ? kTopOnTallScreens : kTopOtherwise);
    for (std::size_t k = 0; k < text_factory_names.size(); ++k) {
        const FactoryInfo* info = FactoryTable::Instance().GetFactoryInfo(static_cast<int>(k) + 1);
        if (text_factory_names[k] && info) text_factory_names[k]->SetText(info->name);
    }
}

bool PageMap::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    bool isMove = false;
    if (const bool* flag = args.empty() ? nullptr : std::get_if<bool>(&args[0]))
        isMove = *flag;
    else
        engine::Log::Warn("PageMap: opened without its walk flag; the map is only looked at");
    const GameSceneData* scene = GameManager::CurGameSceneData;
    // Without scene data the map falls back to factory 1.
    init(scene ? scene->CurFactoryID() : 1, isMove);
    return opened;
}

void PageMap::ShowCloseButton(bool shown) {
    if (btn_close) btn_close->GetGameObject().SetActive(shown);
}

void PageMap::init(int targetFatoryID, bool isMove) {
    for (std::size_t i = 0; i < iconList.size(); ++i) {
        const int fid = static_cast<int>(i) + 1;
        // With a walk to factory 3 only 1 and 2 are lit, and 3 lights up on arrival; without a
        // walk 1 to 3 are lit at once.
        if (iconList[i]) iconList[i]->SetIsLight(isMove ? fid < targetFatoryID : fid <= targetFatoryID);
    }
    // Hidden for the walk, which closes the page by itself; CloseAfterTheWalk shows it again.
    ShowCloseButton(!isMove);
    // The role already stands on the previous factory while the map is being centred.
    if (isMove) PlaceRoleOn(targetFatoryID - 1);
    const engine::Transform* icon = getFactoryIcon(targetFatoryID);
    const auto* target = icon ? engine::RectTransform::Of(icon->GetGameObject()) : nullptr;
    // Captures the id and flag by value, because the centring may call it after init has returned.
    // When the map cannot be centred it is called directly, so the walk does not depend on the
    // scroll parts.
    const auto walk = [this, targetFatoryID, isMove] {
        if (isMove) RoleMove(targetFatoryID);
    };
    if (scrollRect && viewPointTransform && contentTransform && target)
        GeneralUtils::CenterOnItem(*scrollRect, *viewPointTransform, *contentTransform, *target, walk);
    else
        walk();
}

void PageMap::PlaceRoleOn(int fid) {
    if (const engine::Transform* icon = getFactoryIcon(fid); icon && img_role) img_role->SetPosition(icon->Position());
}

void PageMap::RoleMove(int targetFatoryID) {
    // Factory 1 has no factory before it to walk from, so the range starts at 2.
    if (targetFatoryID < 2 || targetFatoryID > FactoryTable::FactoryCount || !img_role) return;
    const auto path = getPath(targetFatoryID);
    if (path.size() != 3) return;
    PlaceRoleOn(targetFatoryID - 1);
    // A walk still running on the role would fight the new one over its position.
    engine::Tweens().KillTarget(engine::TweenKey(*img_role));
    roleIsMoving = true;
    // The path consists of positions taken now, so scrolling during the walk would slide the map
    // away under the role.
    if (scrollRect) scrollRect->SetVertical(false);
    // The engine's cubic Bézier lists the control points before the end point.
    engine::DOPath(*img_role, {path[1], path[2], path[0]}, RoleMoveSeconds, engine::PathType::CubicBezier,
                   PathResolution)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([this, targetFatoryID] {
            roleIsMoving = false;
            if (scrollRect) scrollRect->SetVertical(true);
            // Completes the lighting that init held back for the target.
            if (MapFactoryIcon* icon = getFactoryIconImage(targetFatoryID)) icon->SetIsLight(true);
            DelayClose();
        });
}

// Returns the end point first and then the two control points, an order RoleMove rearranges for
// the tween. An empty result means there is no usable path.
std::vector<engine::Vector3> PageMap::getPath(int targetFatoryID) const {
    const engine::Transform* icon = getFactoryIcon(targetFatoryID);
    // Each walk owns two neighbouring control points: target 2 uses indexes 0 and 1, target 4 uses
    // 4 and 5. For targets below 2 the cast wraps to a huge number, which the check below rejects
    // before it is used as an index.
    const std::size_t first = static_cast<std::size_t>(2 * (targetFatoryID - 2));
    if (!icon || targetFatoryID < 2 || first + 1 >= roleMovePath.size() || !roleMovePath[first] ||
        !roleMovePath[first + 1])
        return {};
    return {icon->Position(), roleMovePath[first]->Position(), roleMovePath[first + 1]->Position()};
}

void PageMap::DelayClose() {
    StartCoroutine(CloseAfterTheWalk());
}

engine::Coroutine PageMap::CloseAfterTheWalk() {
    co_await engine::WaitForSeconds(CloseDelaySeconds);
    ShowCloseButton(true);
    // This page closes before the next one opens, and without announcing it.
    Close(false);
    ShowPage_noPool(PageConfig::PageNewFactoryContent);
}

engine::Transform* PageMap::getFactoryIcon(int fid) const {
    const MapFactoryIcon* icon = getFactoryIconImage(fid);
    return icon ? &icon->GetTransform() : nullptr;
}

// An id outside the list gives null, as does an empty slot. PlaceRoleOn relies on this when the
// target is factory 1 and it is asked for factory 0: the role then stays where it is.
MapFactoryIcon* PageMap::getFactoryIconImage(int fid) const {
    if (fid < 1 || fid > static_cast<int>(iconList.size())) return nullptr;
    return iconList[static_cast<std::size_t>(fid - 1)].Get();
}
