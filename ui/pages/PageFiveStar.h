#pragma once
// PageFiveStar: the invitation to rate the game; its button opens the store page named by the setting
// "store.pageUrl" (http or https only) and leaves the page open.
#include "engine/platform/Application.h"
#include "engine/scene/Ref.h"
#include "ui/pages/PageBase.h"

namespace engine {
class Button;
}

class PageFiveStar : public PageBase {
public:
    static constexpr const char* StoreSetting = "store.pageUrl";

    engine::Ref<engine::Button> btn_go;
    // What starts a viewer for a checked address.
    engine::UrlLauncher launcher = engine::LaunchWithXdgOpen;

    void OnClick_go();

    static void Describe(engine::ComponentFields<PageFiveStar>& fields);

protected:
    void Awake() override;
};
