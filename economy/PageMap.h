#pragma once
// PageMap: the map page ("PageMap"): the ten factories' icons along a road, lit as far as the player has come.
// - Open(args): shows the page and lays it out for the scene's current factory; args[0] (bool) says whether
//   the player's marker walks to it (after an unlock) or the page is only looked at (a missing or mistyped
//   argument is logged and counts as looking).
// - Walking: icons before the target are lit, the close button hides, the marker stands on the icon before the
//   target; once the map has scrolled the target's icon to the middle (1 s, real time) the marker follows the
//   road's cubic Bézier in 2 s of real time, the target lights up, and 1 s of game time later the page closes
//   and the new-factory page opens at once.
// - Looking: icons up to the target are lit and the close button shows; the marker stays.
// - The road into factory f (2 to FactoryCount) is the end point, the icon of f, shaped by roleMovePath entries 2(f -
// 2)
//   and 2(f - 2) + 1; a target outside 2..10 does not walk.
// - It is a page of the page framework (not a popup): it opens and closes as every page does, and its close button
//   closes it with the announcement.
#include "engine/coro/Coroutine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vector.h"
#include "ui/pages/PageBase.h"

#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
template <class T> class ComponentFields;
} // namespace engine
class MapFactoryIcon;

class PageMap : public PageBase {
public:
    static constexpr float RoleMoveSeconds = 2;
    static constexpr int PathResolution = 10;
    static constexpr double CloseDelaySeconds = 1;

    std::vector<engine::Ref<MapFactoryIcon>> iconList;
    std::vector<engine::Ref<engine::Text>> text_factory_names;
    std::vector<engine::Ref<engine::Transform>> roleMovePath;
    engine::Ref<engine::Transform> img_role;
    engine::Ref<engine::GameObject> panel_top;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> viewPointTransform;
    engine::Ref<engine::RectTransform> contentTransform;
    bool roleIsMoving = false;

    bool Open(const PageArgs& args) override;
    void init(int targetFatoryID, bool isMove);
    void RoleMove(int targetFatoryID);
    // The icon of the target, then the two control points that shape the road into it.
    std::vector<engine::Vector3> getPath(int targetFatoryID) const;
    void DelayClose();
    engine::Transform* getFactoryIcon(int fid) const;
    MapFactoryIcon* getFactoryIconImage(int fid) const;
    void OnClickSelf() {}

    static void Describe(engine::ComponentFields<PageMap>& fields);

protected:
    void Start() override;

private:
    engine::Coroutine CloseAfterTheWalk();
    void PlaceRoleOn(int fid);
    void ShowCloseButton(bool shown);
};
