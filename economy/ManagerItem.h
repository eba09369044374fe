#pragma once
// ManagerItem: one manager's cell (photo, level, name, stars, the factory it works in, tick and red dot), on the
// manager list and on a unit's dispatch page.
// - Refresh loads the photo only when its sprite changed (the photo's object carries the sprite's name). A manager
//   without copies shows its photo black, a silhouette.
// - The red dot is evaluated only while its object is active: shown while the manager has a one-key offer.
// - A tap runs EventClick with the cell and clicks.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <functional>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
template <class T> class ComponentFields;
} // namespace engine
class ManagerStarItem;

class ManagerItem : public engine::Behaviour {
public:
    int ManagerID = 0;
    engine::Ref<engine::Image> img_manager_photo;
    engine::Ref<engine::Text> text_level;
    engine::Ref<engine::Text> text_name;
    engine::Ref<engine::Text> text_factory;
    engine::Ref<ManagerStarItem> starItem;
    engine::Ref<engine::Image> img_gou;
    engine::Ref<engine::Image> img_redDot;
    engine::Ref<engine::Button> btn;
    std::function<void(ManagerItem&)> EventClick;

    void Refresh();
    bool ChechRedDot();
    bool IsSelect() const { return isSelect; }
    void SetIsSelect(bool value);
    void OnClick();

    static void Describe(engine::ComponentFields<ManagerItem>& fields);

protected:
    void Awake() override;

private:
    bool isSelect = false;
};
