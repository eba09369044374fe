#pragma once
// PageNewFactoryContent: the factory just unlocked ("PageNewFactoryContent"): its first three products land one by
// one (0.3 s apart, on unscaled time) with a puff of smoke, and the guests who buy them grow in beside them.
// - Closing hands over to the explainer of what the second, third or fourth factory brings (PageNewFunction);
//   from the third factory on the rating page shows once per player.
#include "engine/scene/Ref.h"
#include "ui/pages/PageBase.h"

#include <string>
#include <vector>

namespace engine {
class ArmatureComponent;
class Button;
class CanvasGroup;
class Image;
class Text;
template <class T> class ComponentFields;
} // namespace engine

class PageNewFactoryContent : public PageBase {
public:
    static constexpr float FirstDelay = 0.3f;
    static constexpr float DelayStep = 0.3f;
    static constexpr float DropHeight = 170;

    std::vector<engine::Ref<engine::Image>> img_products;
    std::vector<engine::Ref<engine::Text>> text_products;
    std::vector<engine::Ref<engine::ArmatureComponent>> yanwus;
    std::vector<engine::Ref<engine::CanvasGroup>> img_guests;
    engine::Ref<engine::Button> btn_ok;

    bool Open(const PageArgs& args) override;
    void Close(bool isEnableObserverClose) override;
    void OnClick_OK();
    void UpdateBody(std::size_t index, const std::string& body);

    static void Describe(engine::ComponentFields<PageNewFactoryContent>& fields);

protected:
    void Awake() override;

private:
    void ShowFactory(int fid);
    void ShowSlot(std::size_t i, int uid, float delay);
};
