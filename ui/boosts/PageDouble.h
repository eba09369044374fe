#pragma once
// PageDouble: the double-profit offer: an advert starts it for 15 minutes or adds 15 minutes to it.
// - The advert button reads "开启" while double profit is idle, "+15分钟" while it runs.
// - A watched advert adds the time once and closes the page; a failed one changes nothing.
#include "engine/scene/Ref.h"
#include "ui/pages/PageBase.h"

namespace engine {
class Text;
template <class T> class ComponentFields;
} // namespace engine

class PageDouble : public PageBase {
public:
    engine::Ref<engine::Text> text_btn;
    engine::Ref<engine::Button> btn_open;

    bool Open(const PageArgs& args) override;
    void OnClick_open();
    void onSuccess();
    void onFail() {}

    static void Describe(engine::ComponentFields<PageDouble>& fields);

protected:
    void Awake() override;

private:
    bool paid = true;
};
