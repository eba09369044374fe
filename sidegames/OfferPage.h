#pragma once
// OfferPage: the shape every event offer shares.
// - The refuse button closes the page with its announcement and clicks; the advert button clicks and asks for a
//   rewarded video with the page's placement.
// - A watched advert grants the offer and closes the page; a failed one grants nothing and leaves it open.
// - One answer per opening: the advert, and any other paying button the page has (ClaimOpening), pay at most
//   once between an opening and the next. An advert that ends after the page closed, or that was asked for in
//   an earlier opening, grants nothing.
// - A page opened by a tap on a visitor shows that visitor's face (ShowVisitorFace).
#include "engine/res/ComponentFields.h"
#include "engine/scene/Ref.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/RewardClaim.h"

namespace engine {
class Image;
class Text;
} // namespace engine
struct ReputationInfo;

class OfferPage : public PageBase {
public:
    engine::Ref<engine::Button> btn_refuse;
    engine::Ref<engine::Button> btn_ad;

    bool Open(const PageArgs& args) override;
    void OnClick_refuse();
    void OnClick_ad();
    // The answer of the advert asked for in the current opening.
    void onSuccess();
    void OnFail() {}
    const char* Placement() const { return placement; }

    template <class T> static void DescribeOffer(engine::ComponentFields<T>& fields);

protected:
    explicit OfferPage(const char* placement) : placement(placement) {}
    void Awake() override;
    // What the advert buys; the page closes after it.
    virtual void Grant() = 0;
    // Runs once the granting close has begun.
    virtual void AfterGrant() {}
    // True once per opening, and only while the page is open: the gate of every paying answer.
    bool ClaimOpening();

    // The picture shows the face the opening visitor gave as the first argument; without one it keeps its own.
    static void ShowVisitorFace(const engine::Ref<engine::Image>& picture, const PageArgs& args);
    // `amount` more reputation on the current scene, with the thumb flying from `origin` to the reputation bar.
    static void RaiseReputation(int amount, const engine::Ref<engine::Image>& origin);
    // The current stage's row and the next one's: their profit percents shown, the next row kept in `next`.
    // False when either row is missing.
    static bool ShowNextStage(const engine::Ref<engine::Text>& percentNow, const engine::Ref<engine::Text>& percentNext,
                              ReputationInfo& next);

private:
    void Answer(int opening);

    const char* placement;
    RewardClaim claim;
};

template <class T> void OfferPage::DescribeOffer(engine::ComponentFields<T>& fields) {
    DescribePage(fields);
    fields
        .template Bind<engine::Button>("btn_refuse",
                                       static_cast<engine::Ref<engine::Button> T::*>(&OfferPage::btn_refuse))
        .template Bind<engine::Button>("btn_ad", static_cast<engine::Ref<engine::Button> T::*>(&OfferPage::btn_ad));
}
