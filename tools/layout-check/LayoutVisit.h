#pragma once
// LayoutVisit: the screens the layout check looks at, each set up on the game as a player reaches it, and what the
// rules find there (LayoutRules.h), one line per finding, prefixed with the screen's name.
// - "tutorial stage N": a new save at tutorial stages 1, 3, 5, 9 and 10, a few seconds in.
// - "locked floor N": factories 2 to 10 locked, each shown with its card; then, as a new player meets them, the
//   handbook (its locked products at the longest factory name, its managers) and the first manager, working at
//   another unit (its card naming the factory), to choose.
// - "floor 2, boosts running": the secretary and double profit running, their timers shown.
// - "floor N": all ten factories open and busy (units and staff a level short of the top, the widest amount of
//   coins), each shown after a while of play (a reminder that pops up meanwhile is closed); then "bottom menu
//   collapsed", "reward toast", the celebrations ("wealth overtaking", "figure showcase", "picture showcase"), every
//   page the resources have a template for ("page PageShop" ...), each opened with arguments of its kind, and the
//   late pages' states (the achievements reached, the first rival's row open with its quote).
// - "visitors on floor N": each factory as the newest, with the visitors it receives called in at once to their
//   stands (the rival; from factory 2 the tipster or host; from 3 three investors; from 4 the complainer) and the
//   VIP's call waiting; then "the VIP on floor N": the VIP on his visit, saying his longest line, and the other of the
//   tipster and the host at their stand.
// - VisitOptions.only keeps the screens whose name contains it (all when empty); a game is only started for the
//   screens kept. A game that never reaches its main scene is a finding.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace layoutcheck {

struct VisitOptions {
    std::string only;
    // Called with each screen after it is checked (for pictures of it); may be empty.
    std::function<void(const std::string& screen, engine::World& world)> looked;
};

struct VisitResult {
    int screens = 0;
    std::vector<std::string> findings;
};

VisitResult CheckLayouts(const std::filesystem::path& resourcesRoot, const VisitOptions& options);

} // namespace layoutcheck
