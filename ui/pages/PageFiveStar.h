#pragma once
// PageFiveStar: the invitation to rate the game; its button opens the store page (GeneralUtils::ToAndroidStore,
// the setting "store.pageUrl", through the host) and leaves the page open.
#include "engine/scene/Ref.h"
#include "ui/pages/PageBase.h"

namespace engine {
class Button;
}

class PageFiveStar : public PageBase {
public:
    engine::Ref<engine::Button> btn_go;

    void OnClick_go();

    static void Describe(engine::ComponentFields<PageFiveStar>& fields);

protected:
    void Awake() override;
};
