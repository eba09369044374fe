#pragma once
// PageGameOverTip: the end of the content ("PageGameOverTip"), pointing to another game of the studio.
// - Its button opens the setting store.otherGameUrl in the system's browser, only an http(s) address; an empty or
//   other address is one log line and nothing opens.
#include "engine/scene/Ref.h"
#include "ui/pages/PageBase.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
template <class T> class ComponentFields;
} // namespace engine

class PageGameOverTip : public PageBase {
public:
    engine::Ref<engine::GameObject> panel_otherGame;
    engine::Ref<engine::Button> btn_otherGame;
    // Starts the viewer of an address already checked; the system's browser unless a test sets another.
    std::function<bool(const std::string& url)> openUrl;

    bool Open(const PageArgs& args) override;
    void OnClick_otherGame();

    static void Describe(engine::ComponentFields<PageGameOverTip>& fields);

protected:
    void Awake() override;
};
