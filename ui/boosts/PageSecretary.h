#pragma once
// PageSecretary: the secretary offer: an advert (or a share, where the layout shows its button) engages her for
// 15 minutes or adds 15 minutes.
// - The advert button reads "委托秘书" while she is idle, "+15分钟" while she works; the share button is hidden
//   at every opening.
// - Engaging her: the time is added once ("3_1" soothes the angry customers when she was idle), the main-line
//   quest 140 is told, and when she was idle every star lying on the floors is collected; then the page closes.
#include "engine/scene/Ref.h"
#include "ui/pages/PageBase.h"

namespace engine {
class GameObject;
class Text;
template <class T> class ComponentFields;
} // namespace engine

class PageSecretary : public PageBase {
public:
    static constexpr int MainLineQuest = 140;

    engine::Ref<engine::Text> text_btn;
    engine::Ref<engine::Button> btn_weituo;
    engine::Ref<engine::Button> btn_share;

    bool Open(const PageArgs& args) override;
    void OnClick_weituo();
    void OnClick_share();
    void onSuccess();
    void onSuccess_share() { onSuccess(); }
    void onFail() {}
    void onFail_share() {}

    static void Describe(engine::ComponentFields<PageSecretary>& fields);

protected:
    void Awake() override;

private:
    bool paid = true;
};
