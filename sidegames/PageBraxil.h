#pragma once
// PageBraxil: the invitation of the VIP customer, received for an advert.
// - Opening shows today's visits left; the reputation line shows only beyond the first factory.
// - Receiving him: +6 reputation beyond the first factory, one visit less today (never below 0), one more in
//   the lifetime count, the task and quest notices, the page closes, then show_npc_braxil starts his visit.
#include "sidegames/OfferPage.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class PageBraxil : public OfferPage {
public:
    static constexpr int ReputationGain = 6;
    static constexpr int ReceivedTask = 7;
    static constexpr int ReceivedQuest = 80;

    engine::Ref<engine::Image> img_illustration;
    engine::Ref<engine::Text> text_can_num;
    engine::Ref<engine::Image> img_happy;
    engine::Ref<engine::GameObject> panel_happy;

    PageBraxil() : OfferPage("Ad_braxil_reception") {}
    bool Open(const PageArgs& args) override;

    static void Describe(engine::ComponentFields<PageBraxil>& fields);

protected:
    void Grant() override;
    void AfterGrant() override;

private:
    static bool RaisesReputation();
};
