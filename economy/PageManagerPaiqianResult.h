#pragma once
// PageManagerPaiqianResult: what a dispatch did to the scene's coins per minute ("PageManagerPaiqianResult").
// - The change reads "+{0}%" with a red arrow when the speed did not fall, "-{0}%" with a green arrow when it did;
//   from an old speed of 0 the change reads 0, never a division by zero.
// - SetUI_single tells of one dispatch; SetUI_all lists every assignment of the one-key dispatch, one line each
//   0.2 s of game time, typed in. Closing stops the listing and gives the lines back to their pool, so no line of an
//   earlier opening shows again.
#include "core/BigNumber.h"
#include "core/ZarnObjectPool.h"
#include "engine/coro/Coroutine.h"
#include "engine/scene/Ref.h"
#include "ui/pages/PageBase.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class ScrollRect;
class Text;
class Transform;
template <class T> class ComponentFields;
} // namespace engine
class paiqianInfoItem;

class PageManagerPaiqianResult : public PageBase {
public:
    static constexpr double LineSeconds = 0.2;

    engine::Ref<engine::Text> text_tip;
    engine::Ref<engine::Text> text_old;
    engine::Ref<engine::Text> text_new;
    engine::Ref<engine::Text> text_profit;
    engine::Ref<engine::Image> img_arrow;
    engine::Ref<engine::GameObject> panel_1;
    engine::Ref<engine::GameObject> panel_2;
    engine::Ref<engine::Transform> infoItemPanel;
    engine::Ref<engine::ScrollRect> scrollRect;
    std::string infoItemTemplate = "Prefab/UI/Manager/paiqianInfoItem";
    std::vector<engine::Ref<paiqianInfoItem>> infoItems;

    void SetUI_single(int mid, int uid, const BigNumber& oldSpeed);
    void SetUI_all(const std::vector<std::string>& strs, const BigNumber& oldSpeed, const BigNumber& newSpeed);
    void Close(bool isEnableObserverClose) override;

    // The shown change from o to n coins per minute, and whether it is a rise (or no change).
    static std::string ProfitText(const BigNumber& o, const BigNumber& n);

    static void Describe(engine::ComponentFields<PageManagerPaiqianResult>& fields);

private:
    void ShowSpeeds(const BigNumber& oldSpeed, const BigNumber& newSpeed);
    engine::Coroutine AddLines(std::vector<std::string> strs);

    PoolTemplate lineTemplate;
    engine::CoroutineId lines{};
    bool listing = false;
};
