/*
 * Gives the game its interface templates in tests and reads back what the interface shows.
 * UiTemplates binds itself into the current game context, and BuildMainUi instantiates the main
 * interface from whatever library is bound there. The remaining functions find the page, effect
 * and toast managers through their Instance calls and walk the children of their panels. Without a
 * manager they return nothing, zero or null, so a test may call them before the interface is
 * built.
 */
#include "tests/support/GameUi.h"

#include "app/GameSetup.h"
#include "core/GameContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/FullScreenEffect.h"
#include "ui/pages/FlyMsgEffect.h"
#include "ui/pages/FlyMsgManager.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/PageManager.h"
#include "ui/pages/PageWrap.h"

#include <filesystem>
#include <fmt/format.h>

namespace {

constexpr std::string_view kPages = "Prefab/UI/Page/";

// The doubled braces are fmt's escape for single ones. The name goes into the JSON as it is, so it
// must hold no quotes or backslashes. The anchors from 0 to 1 with no size delta stretch the page
// over its parent.
std::string StandInPage(std::string_view name) {
    return fmt::format(R"({{"name": "{}", "components": [
        {{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {{"type": "PageBase", "IsPopup": true}}]}})",
                       name);
}

// Goes through the layer in child order and passes over inactive showcases, so a hidden one
// doesn't mask a shown one behind it.
FullScreenEffect* FirstShowcase(const engine::RectTransform* layer) {
    if (!layer) return nullptr;
    const engine::Transform& parent = layer->GetTransform();
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        engine::GameObject& child = parent.GetChild(i).GetGameObject();
        auto* showcase = child.GetComponent<FullScreenEffect>();
        if (showcase && child.ActiveSelf()) return showcase;
    }
    return nullptr;
}

int CountShown(const engine::RectTransform* layer, std::string_view name) {
    if (!layer) return 0;
    int count = 0;
    const engine::Transform& parent = layer->GetTransform();
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        const engine::GameObject& child = parent.GetChild(i).GetGameObject();
        // The condition adds 1 or 0; the name must match exactly.
        count += child.ActiveSelf() && child.Name() == name;
    }
    return count;
}

} // namespace

UiTemplates::UiTemplates()
    : resources(std::filesystem::path(KELMAR2_SOURCE_DIR) / "resources"),
      templates([this](const std::string& path) -> std::optional<std::string> {
          if (const auto found = files.find(path); found != files.end()) return found->second;
          if (auto shipped = resources.Load(path)) return shipped;
          if (path.starts_with(kPages) && standIns.contains(path.substr(kPages.size())))
              return StandInPage(std::string_view(path).substr(kPages.size()));
          return std::nullopt;
      }),
      previous(nullptr) {
    // Registration goes before binding, so that the component types are known by the time a
    // template is instantiated.
    GameSetup::Register();
    Install();
}

void UiTemplates::Install() {
    engine::Templates*& bound = GameContext::Current().bindings.templates;
    // Without this check a second call would store this library as its own predecessor, and the
    // destructor would put back a pointer to a destroyed object.
    if (bound == &templates) return;
    previous = bound;
    bound = &templates;
}

UiTemplates::~UiTemplates() {
    // Puts the predecessor back only while this library is still the bound one; a library bound
    // later stays. The predecessor must still be alive then.
    if (GameContext::GetTemplates() == &templates) GameContext::Current().bindings.templates = previous;
}

void UiTemplates::Add(std::string path, std::string text) {
    // A second text for the same path replaces the first.
    files.insert_or_assign(std::move(path), std::move(text));
}

void UiTemplates::StandIn(std::string pageName) {
    standIns.insert(std::move(pageName));
}

engine::GameObject* BuildMainUi(engine::World& world) {
    engine::Templates* templates = GameContext::GetTemplates();
    return templates ? templates->Instantiate(world, "Prefab/UI/MainUI") : nullptr;
}

// Follows each wrap on the page layer to its page and gives one request per argument entry: a page
// holding two entries appears twice under the same name, and a page with none doesn't appear.
// Wraps whose target is gone are skipped.
std::vector<PageRequest> PageRequests() {
    std::vector<PageRequest> requests;
    const PageManager* pages = PageManager::Instance();
    if (!pages || !pages->UI_page) return requests;
    const engine::Transform& parent = *pages->UI_page;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        const auto* wrap = parent.GetChild(i).GetGameObject().GetComponent<PageWrap>();
        const PageBase* page = wrap ? wrap->target.Get() : nullptr;
        if (!page) continue;
        for (const PageArgs& args : page->args)
            requests.push_back({page->PageName, args});
    }
    return requests;
}

std::vector<std::string> PageRequestNames() {
    std::vector<std::string> names;
    for (const PageRequest& request : PageRequests())
        names.push_back(request.name);
    return names;
}

void ForgetPageRequests() {
    PageManager* pages = PageManager::Instance();
    if (!pages) return;
    // The queue is emptied along with the pages, or a waiting request could still open one later.
    // The pages are marked closed and hidden directly, without calling a close method, and their
    // entries stay in PageDic.
    pages->PageQueue.clear();
    for (auto& [name, page] : pages->PageDic) {
        if (!page) continue;
        page->args.clear();
        page->IsClose = true;
        if (page->root) page->root->GetGameObject().SetActive(false);
    }
}

int ActiveEffects(std::string_view name) {
    const EffectManager* effects = EffectManager::Instance();
    if (!effects) return 0;
    return CountShown(effects->panel_effect_ui.Get(), name) + CountShown(effects->panel_effect_2d.Get(), name);
}

FullScreenEffect* ShownShowcase() {
    const EffectManager* effects = EffectManager::Instance();
    if (!effects) return nullptr;
    // The UI layer is asked first, so its showcase wins when both layers have one.
    if (FullScreenEffect* onUi = FirstShowcase(effects->panel_effect_ui.Get())) return onUi;
    return FirstShowcase(effects->panel_effect_2d.Get());
}

std::vector<std::string> ShownPictures(const FullScreenEffect& showcase) {
    std::vector<std::string> sprites;
    for (const auto& slot : showcase.pic_list) {
        // Unset and hidden slots are left out, so an index in the result need not be the slot's
        // index in pic_list.
        if (slot && slot->GetGameObject().ActiveSelf()) sprites.push_back(slot->SpriteName());
    }
    return sprites;
}

std::vector<ShownToast> ShownToasts() {
    std::vector<ShownToast> toasts;
    const FlyMsgManager* manager = FlyMsgManager::Instance();
    if (!manager || !manager->FlyMsgPanel) return toasts;
    const engine::Transform& panel = *manager->FlyMsgPanel;
    const auto shown = [](const engine::Ref<engine::GameObject>& icon, const engine::Ref<engine::Text>& amount) {
        // A hidden icon gives an empty amount even if its text still holds an old number.
        return icon && icon->ActiveSelf() && amount ? amount->GetText() : std::string();
    };
    for (std::size_t i = 0; i < panel.ChildCount(); ++i) {
        const engine::GameObject& line = panel.GetChild(i).GetGameObject();
        const auto* effect = line.GetComponent<FlyMsgEffect>();
        if (!effect || !line.ActiveSelf()) continue;
        toasts.push_back({effect->text_msg ? effect->text_msg->GetText() : std::string(),
                          shown(effect->obj_coin, effect->text_coin), shown(effect->obj_money, effect->text_money)});
    }
    return toasts;
}
