#pragma once
// LayoutRules: what a screen must keep, read from what the window would draw now (the draw list) and the scene.
// - Texts: the lines as drawn fit their box (wrapped lines in its height, unwrapped ones in its width too), a
//   wrapped text leaves no single character alone on its last line, and texts lie on the 720 × 1280 screen (texts a
//   scroll view's mask cuts are left to the scroll view).
// - Plates: a text lies wholly on the picture it is drawn on (the last opaque one beneath it that holds its middle),
//   a line clear of the outline along its top and foot, a wrapped text (a quote, a caption) clear of its border and
//   round corners; a line scrolling through a mask counts by what the mask shows, and an effect's parts, which move,
//   are left out.
// - Screen: every laid-out picture lies on the screen too (backdrops spanning it aside), and so does a number in
//   flight.
// - Rows: a horizontal layout group's parts lie within its width (a part scaled in its slot counts by its slot): a
//   row too narrow for its buttons pushes the last ones out, maybe off the screen.
// - Lists: a scroll view's mask cuts its rows only along the way it scrolls, never across (a row's side in a list
//   that scrolls up and down).
// - Interface elements are the shown images and texts of the screen's canvases and of a locked floor's card; a
//   text counts by its drawn lines. An element may lie over its ancestors; over anything not its own when it
//   belongs to a covering layer (a page, an effect, a toast, the news bar, the tutorial, the swipe hint, a hand);
//   and, inside one panel (a child of the main screen, a page or the card), when one picture holds the other wholly
//   or one is a small picture (a badge), or a text lies wholly on its plate; never a text over a text, nor a
//   picture over a text. The floor's bubbles (a world canvas holding a text) count against one another and against
//   the interface. The parts of effects and other moving covers may cross one another. Any other
//   overlap is a finding, and so is a covering layer drawn beneath an element of the screen it overlaps. The pairs
//   meant to overlap otherwise are listed in LayoutRules.cpp with their reason.
// - Floor: the shown floor's stations, look spots, walkway nodes, the first places of its lines and its workers'
//   faces are not under an opaque element of the main screen; its visitors are drawn whole on the screen, none of
//   their figures, bubbles and bars under one, and a tap at a visitor's drawn centre reaches it.
// - Figures: every shown figure of a kind (guests, waiters, chefs, visitors, managers, mascots) is drawn at one
//   scale; not checked while a showcase enlarges one.
// - Each finding is one line naming the objects by their paths; one per pair of panels, text or figure.
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace layoutcheck {

struct ScreenChecks {
    bool floorInView = true;
    bool figures = true;
};

std::vector<std::string> CheckScreen(engine::World& world, const ScreenChecks& checks);

} // namespace layoutcheck
