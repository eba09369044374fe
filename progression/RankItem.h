#pragma once
// RankItem: one row of the ladder page, showing the entry at its place, with a rival's detail panel below it.
// - SetData fills the row from the ladder; a place with no entry hides the row. Sprites change only when their
//   name changed.
// - The detail panel is filled when it opens: the acquire button is enabled only while the rival is below the
//   player and the spendable coins cover its price; it is not refreshed while open.
// - The red dot shows for a rival below the player that is not bought out, affordable or not.
// - The acquire tap goes through the ladder's buy-out, which re-tests everything at the moment it pays; the tap
//   plays the click whatever happens.
// - The panel's tweens run on unscaled time; the row grows with its panel so the list below moves down.
#include "core/BigNumber.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
template <class T> class ComponentFields;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

class RankItem : public engine::Behaviour {
public:
    static constexpr float SubWidth = 500;
    static constexpr float SubHeight = 340;

    int index = 0;
    engine::Ref<engine::Image> img_rank;
    engine::Ref<engine::Text> text_rank;
    engine::Ref<engine::Image> img_head;
    engine::Ref<engine::Text> text_name;
    engine::Ref<engine::Text> text_num;
    engine::Ref<engine::Image> btn_sub;
    engine::Ref<engine::GameObject> img_red;
    engine::Ref<engine::Image> img_bg;
    engine::Ref<engine::RectTransform> panel_sub;
    engine::Ref<engine::Image> img_photo;
    engine::Ref<engine::Text> text_desc1;
    engine::Ref<engine::Text> text_desc2;
    engine::Ref<engine::Text> text_build_price;
    engine::Ref<engine::Image> img_build;
    engine::Ref<engine::Button> btn_sale;
    engine::Ref<engine::GameObject> img_saled;
    engine::Ref<engine::Text> Text_buildName;
    engine::Ref<engine::Text> Text_npc_talk;
    engine::Ref<engine::RectTransform> rt_npc_talk;
    engine::Ref<engine::Button> btn_jia;
    BigNumber b_price;
    bool isSelf = false;
    bool isOpen = false;

    void SetData();
    void SetSub();
    void OpenSub();
    void CloseSub();
    void CloseSub_now();
    bool CheckRedDot();
    void OnClickJia();
    void OcClickSale();
    // The ladder id of the entry this row shows; 0 when none.
    int EntryID() const;

    static void Describe(engine::ComponentFields<RankItem>& fields);

protected:
    void Awake() override;
    void Start() override;

private:
    void SetSubHeight(float height);
    void StopTweens();
};
