#pragma once
// PageAnnouncement: the popup that tells of a newer version ("PageAnnouncement").
// - Opened, it shows the server's message; its button reads "前往" for a forced update, else "确定", and the
//   close button shows only when the update is not forced.
// - The button opens the store's page (GeneralUtils::ToAndroidStore), then closes the page with the
//   announcement unless the update is forced: a forced notice stays until the player goes to the store.
#include "engine/scene/Ref.h"
#include "ui/pages/PageBase.h"

namespace engine {
class Button;
class Text;
template <class T> class ComponentFields;
} // namespace engine

class PageAnnouncement : public PageBase {
public:
    engine::Ref<engine::Text> text_msg;
    engine::Ref<engine::Text> text_btn;
    engine::Ref<engine::Button> btn_ok;

    bool Open(const PageArgs& args) override;
    void OnClick_ok();

    static void Describe(engine::ComponentFields<PageAnnouncement>& fields);

protected:
    void Awake() override;
};
