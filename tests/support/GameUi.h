#pragma once
// GameUi: the game's interface in tests, as a game scene has it.
// - UiTemplates: the shipped templates, over which a test may lay files of its own. A page without a template opens
//   nothing, as in the game, unless the test names it a stand-in: then it opens as a plain popup, so that its
//   requests can be followed. While it lives it is the current game context's template library (the program's
//   registrations made).
// - BuildMainUi builds the shipped scene interface (main screen, pages, toasts, effects) into the active scene.
// - PageRequests lists what the scene's page manager holds of its requests: per page, in the order of the latest
//   requests, each argument entry not yet used up by a closing. ForgetPageRequests closes every page at once and
//   drops its entries and the queue.
// - ShownToasts reads the toast lines on screen.
// - ActiveEffects counts the effects of that template name now shown on the two effect layers; ShownShowcase is
//   the first full-screen showcase shown there, and ShownPictures the sprites of its shown picture slots.
#include "engine/res/Templates.h"
#include "engine/res/TextResources.h"
#include "ui/pages/PageArgs.h"

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class World;
} // namespace engine
class FullScreenEffect;

class UiTemplates {
public:
    UiTemplates();
    ~UiTemplates();
    UiTemplates(const UiTemplates&) = delete;
    UiTemplates& operator=(const UiTemplates&) = delete;

    // Makes it the game context's library again (after a game setup set its own).
    void Install();
    void Add(std::string path, std::string text);
    // A page name with no template that opens as a plain popup; a shipped template of that name still wins.
    void StandIn(std::string pageName);
    engine::Templates& Get() { return templates; }

private:
    engine::TextResources resources;
    std::map<std::string, std::string, std::less<>> files;
    std::set<std::string, std::less<>> standIns;
    engine::Templates templates;
    engine::Templates* previous;
};

engine::GameObject* BuildMainUi(engine::World& world);

struct PageRequest {
    std::string name;
    PageArgs args;
};
std::vector<PageRequest> PageRequests();
std::vector<std::string> PageRequestNames();
// The requests a test expects, written with PageConfig's constants.
struct PageNameList : std::vector<std::string> {
    PageNameList(std::initializer_list<std::string_view> names)
        : std::vector<std::string>(names.begin(), names.end()) {}
};
void ForgetPageRequests();

int ActiveEffects(std::string_view name);
FullScreenEffect* ShownShowcase();
// The toasts on screen, oldest first: the message, and the coin and diamond amounts shown beside it ("" when hidden).
struct ShownToast {
    std::string msg;
    std::string coin;
    std::string diamond;
    bool operator==(const ShownToast&) const = default;
};
std::vector<ShownToast> ShownToasts();
std::vector<std::string> ShownPictures(const FullScreenEffect& showcase);
