#include "tools/layout-check/LayoutRules.h"

#include "engine/render2d/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "tools/layout-check/FloorRules.h"
#include "tools/layout-check/ScreenElements.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>
#include <utility>

namespace layoutcheck {

namespace {

constexpr float kScreenWidth = engine::Canvas::kDesignScreen.x;
constexpr float kScreenHeight = engine::Canvas::kDesignScreen.y;
constexpr float kSlack = 2;          // screen units a box may pass its limit by (rounding, outlines)
constexpr float kMinOverlap = 3;     // screen units two boxes must share on both axes to count as overlapping
constexpr float kBadgeShare = 0.25f; // a picture at most this share of another's area is a badge on it
constexpr float kBadgeSize = 40;     // so is a picture at most this big either way
constexpr float kPlateBorder = 12;   // screen units a wrapped text keeps inside its plate (its border, round corners)
constexpr float kPlateOutline = 4;   // screen units a line keeps inside its plate's top and foot (the card's outline)
constexpr float kPointerRoom = 30;
constexpr float kRowSlack = 0.02f;    // share of a row's width its parts may pass its ends by (rounding, outlines)
constexpr float kHidesBubble = 0.75f; // alpha from which a picture over a floor's bubble keeps it from being read   //
                                      // screen units from a side within which a bubble's pointer leaves its bubble

// Elements meant to lie over one another although neither holds the other: parts of their objects' paths (empty:
// any element), the lower one's first.
struct MeantOverlap {
    std::string_view lower, upper, reason;
};
constexpr MeantOverlap kMeantOverlaps[] = {
    {"PageMain/panel_top/coin/icon_coin", "", "the coin counter's icon swells for a moment as coins land on it"},
    {"", "PageMain/panel_top/coin/icon_coin", "the coin counter's icon swells for a moment as coins land on it"},
    {"PageMain/panel_happy/icon_happy", "", "the reputation icon swells for a moment as a heart lands on it"},
    {"PageFactoryPass/panel/light_", "", "the pass page's light rays turn behind everything on it"},
    {"PageRankBuy/panel_bg/img_pic", "PageRankBuy/panel_bg/plate",
     "the rival's name plate tags the foot of its portrait"},
    {"PageRankBuy/panel_bg/rt_huatong", "PageRankBuy/panel_bg/plate",
     "the microphone rises from behind the name plate"},
    {"PageGuaguale/cards/card_", "/cover", "a scratch card's cover hides its prize until scratched"},
};

bool Matches(const std::string& path, std::string_view part) {
    return part.empty() || path.find(part) != std::string::npos;
}

bool Meant(const std::string& lower, const std::string& upper) {
    return std::ranges::any_of(kMeantOverlaps, [&](const MeantOverlap& meant) {
        return Matches(lower, meant.lower) && Matches(upper, meant.upper);
    });
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

float Area(const engine::Rect& box) {
    return box.width * box.height;
}

// A picture small beside the other, or small outright: a dot, a tick, a lock on a corner.
bool Badge(const Element& small, const Element& large) {
    return !small.text && (Area(small.box) <= kBadgeShare * Area(large.box) ||
                           (small.box.width <= kBadgeSize && small.box.height <= kBadgeSize));
}

// Inside one panel: one picture within the other (a frame round a picture), a label on its plate, or a badge on a
// picture; never a text on a text or a picture over a text's letters.
bool Decorates(const Element& lower, const Element& upper) {
    if (lower.text && upper.text) return false;
    if (lower.text || upper.text) {
        const Element& label = lower.text ? lower : upper;
        const Element& plate = lower.text ? upper : lower;
        return &plate == &lower && Inside(label.box, plate.box);
    }
    return Inside(upper.box, lower.box) || Inside(lower.box, upper.box) || Badge(upper, lower) || Badge(lower, upper);
}

bool Overlapping(const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect shared = engine::Rect::Intersection(a, b);
    return shared.width >= kMinOverlap && shared.height >= kMinOverlap;
}

std::string Quoted(const Element& element) {
    return element.text ? fmt::format("'{}' (\"{}\")", PathOf(*element.object), element.text->VisibleText())
                        : fmt::format("'{}'", PathOf(*element.object));
}

class Findings {
public:
    void Add(std::string key, std::string line) {
        if (keys.insert(std::move(key)).second) lines.push_back(std::move(line));
    }
    std::vector<std::string> Take() { return std::move(lines); }

private:
    std::set<std::string> keys;
    std::vector<std::string> lines;
};

// ---- texts

// A bubble in the world slides to stay on the screen as far as its pointer lets it: one whose figure stands at the
// screen's side (walking in or out) goes with it.
bool PointsOnScreen(const Element& element) {
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Canvas* canvas = element.object->GetComponentInParent<engine::Canvas>();
    if (!camera || !canvas) return true;
    const float x = camera->WorldToScreen(canvas->GetTransform().Position()).x;
    return x >= kPointerRoom && x <= kScreenWidth - kPointerRoom;
}

std::string VisibleOf(const engine::TextLine& line) {
    std::string shown;
    for (const auto& run : line.runs)
        shown += run.text;
    return shown;
}

void CheckText(const Element& element, Findings& findings) {
    const engine::Text& text = *element.text;
    const engine::Rect drawn = TextBox(*element.item, text);
    const engine::Rect& box = element.item->rect;
    const std::string name = Quoted(element);
    if (!text.Wrap() && drawn.width > box.width + kSlack)
        findings.Add(name, fmt::format("text {} is {:.0f} wide in a box {:.0f} wide", name, drawn.width, box.width));
    if (drawn.height > box.height + kSlack) {
        findings.Add(name, fmt::format("text {} needs {} lines, more than its box {:.0f} high holds", name,
                                       text.Lines().size(), box.height));
    }
    const auto lines = text.Lines();
    // A bubble in the world types its line in: only its settled look counts, which its own sizing keeps whole.
    if (element.layer != Layer::World && lines.size() > 1 && engine::DecodeUtf8(VisibleOf(lines.back())).size() == 1) {
        findings.Add(name + " widow", fmt::format("text {} leaves one character alone on its last line", name));
    }
    if (element.clipped || (element.layer == Layer::World && !PointsOnScreen(element))) return;
    if (drawn.x < -kSlack || drawn.y < -kSlack || drawn.x + drawn.width > kScreenWidth + kSlack ||
        drawn.y + drawn.height > kScreenHeight + kSlack) {
        findings.Add(name + " screen",
                     fmt::format("text {} runs off the screen (x {:.0f} to {:.0f}, y {:.0f} to {:.0f})", name, drawn.x,
                                 drawn.x + drawn.width, drawn.y, drawn.y + drawn.height));
    }
}

// The picture a text is drawn on: the last one beneath it in its layer's root that holds the text's middle and is
// larger than the text.
const Element* PlateOf(const std::vector<Element>& elements, std::size_t at) {
    const Element& label = elements[at];
    const engine::Vector2 middle{label.whole.x + label.whole.width / 2, label.whole.y + label.whole.height / 2};
    for (std::size_t i = at; i-- > 0;) {
        const Element& under = elements[i];
        if (under.text || under.inFlight || under.root != label.root || !under.opaque) continue;
        if (under.whole.Contains(middle) && Area(under.whole) > Area(label.whole)) return &under;
    }
    return nullptr;
}

// A label stays on the picture it is drawn on: a caption on its card, a quote in its bubble, an amount in its pill.
void CheckOnPlate(const std::vector<Element>& elements, std::size_t at, Findings& findings) {
    const Element& label = elements[at];
    if (!label.laidOut) return; // an effect's title swings over its panel's edge as it plays
    const Element* plate = PlateOf(elements, at);
    if (!plate) return;
    // A line scrolling through its mask (a news bar) counts by what the mask shows. A line keeps off the outline a
    // card draws along its top and foot, where lines stacked on it end (its width holds its own rule); a wrapped
    // text (a quote, a caption) keeps off the whole border, round corners too.
    const bool wrapped = label.text->Wrap();
    const float side = wrapped ? kPlateBorder : 0, end = wrapped ? kPlateBorder : kPlateOutline;
    const engine::Rect& inner = plate->whole;
    if (Inside(label.clipped ? label.box : label.whole,
               {inner.x + side, inner.y + end, inner.width - 2 * side, inner.height - 2 * end}))
        return;
    const std::string name = Quoted(label);
    findings.Add(
        name + " plate",
        fmt::format("text {} runs out of the picture it is drawn on, '{}' ({:.0f} × {:.0f} in {:.0f} × {:.0f})", name,
                    PathOf(*plate->object), label.whole.width, label.whole.height, plate->whole.width,
                    plate->whole.height));
}

// ---- the screen's edges

// A backdrop spans the screen one way or the other and may overhang it.
bool Backdrop(const engine::Rect& box) {
    return box.width >= kScreenWidth - kSlack || box.height >= kScreenHeight - kSlack;
}

// Every laid-out picture, and every number in flight, stays on the screen (texts are checked with their box).
void CheckPictureOnScreen(const Element& element, Findings& findings) {
    if (element.text || element.clipped || element.layer == Layer::World || Backdrop(element.box)) return;
    // A turning picture (the pass page's light rays) sweeps past its rect's corners by design.
    if (!element.laidOut || element.inFlight || element.item->rotation != 0) return;
    const engine::Rect& box = element.box;
    if (box.x >= -kSlack && box.y >= -kSlack && box.x + box.width <= kScreenWidth + kSlack &&
        box.y + box.height <= kScreenHeight + kSlack)
        return;
    const std::string name = Quoted(element);
    findings.Add(name + " screen", fmt::format("{} runs off the screen (x {:.0f} to {:.0f}, y {:.0f} to {:.0f})", name,
                                               box.x, box.x + box.width, box.y, box.y + box.height));
}

// ---- rows

std::pair<float, float> SpanX(const engine::RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    return {std::min(corners[0].x, corners[2].x), std::max(corners[0].x, corners[2].x)};
}

// A row lays its parts out side by side in its own width: a part past its ends (a button too many for a width
// written by hand) has been pushed out of the row, maybe off the screen.
void CheckRows(engine::World& world, Findings& findings) {
    for (const engine::Scene* scene : {&world.ActiveScene(), &world.KeptScene()}) {
        for (const auto& root : scene->Roots()) {
            for (const auto* row : root->GetComponentsInChildren<engine::HorizontalLayoutGroup>()) {
                const engine::RectTransform* rowRect = engine::RectTransform::Of(row->GetGameObject());
                if (!rowRect) continue;
                const auto [left, right] = SpanX(*rowRect);
                const float slack = (right - left) * kRowSlack;
                const engine::Transform& at = row->GetTransform();
                for (std::size_t i = 0; i < at.ChildCount(); ++i) {
                    engine::GameObject& part = at.GetChild(i).GetGameObject();
                    const engine::RectTransform* partRect = engine::RectTransform::Of(part);
                    if (!part.ActiveSelf() || !partRect) continue;
                    // A part scaled in its slot (the arrow, flipped and enlarged) counts by its slot.
                    const auto [from, to] = SpanX(*partRect);
                    const float scale = std::abs(part.GetTransform().LocalScale().x);
                    const float half = (to - from) / 2 / (scale > 0 ? scale : 1), middle = (from + to) / 2;
                    if (middle - half >= left - slack && middle + half <= right + slack) continue;
                    const std::string rowPath = PathOf(row->GetGameObject());
                    findings.Add("row " + rowPath,
                                 fmt::format("'{}' is pushed out of its row '{}', which is too narrow for its parts",
                                             PathOf(part), rowPath));
                }
            }
        }
    }
}

// ---- lists

// The scroll view whose viewport holds the element, if any.
const engine::ScrollRect* ListOf(const Element& element) {
    for (const engine::Transform* at = element.object->GetTransform().Parent(); at; at = at->Parent()) {
        const auto* list = at->GetGameObject().GetComponent<engine::ScrollRect>();
        const engine::RectTransform* view = list ? list->Viewport() : nullptr;
        if (view && element.object->GetTransform().IsChildOf(view->GetTransform())) return list;
    }
    return nullptr;
}

// A list's mask may cut its rows along the way it scrolls (they come into view); a cut across it hides part of every
// row for good.
void CheckListCut(const Element& element, Findings& findings) {
    if (!element.clipped) return;
    const engine::ScrollRect* list = ListOf(element);
    if (!list) return;
    const engine::Rect &box = element.box, &whole = element.whole;
    const bool side = box.x > whole.x + kSlack || box.x + box.width < whole.x + whole.width - kSlack;
    const bool ends = box.y > whole.y + kSlack || box.y + box.height < whole.y + whole.height - kSlack;
    const std::string listPath = PathOf(list->GetGameObject());
    if (side && !list->Horizontal()) {
        findings.Add("cut " + listPath, fmt::format("{} is cut at its side by the list '{}', which scrolls only up "
                                                    "and down",
                                                    Quoted(element), listPath));
    }
    if (ends && !list->Vertical()) {
        findings.Add("cut " + listPath, fmt::format("{} is cut at its top or foot by the list '{}', which scrolls only "
                                                    "sideways",
                                                    Quoted(element), listPath));
    }
}

// ---- overlaps

// The two objects' branches below the object that holds both, naming the pair of things that overlap.
std::pair<const engine::GameObject*, const engine::GameObject*> Branches(const engine::GameObject& a,
                                                                         const engine::GameObject& b) {
    const engine::GameObject* left = &a;
    for (const engine::Transform* at = &a.GetTransform(); at; at = at->Parent()) {
        if (b.GetTransform().IsChildOf(*at)) break;
        left = &at->GetGameObject();
    }
    const engine::GameObject* right = &b;
    for (const engine::Transform* at = &b.GetTransform(); at; at = at->Parent()) {
        if (a.GetTransform().IsChildOf(*at)) break;
        right = &at->GetGameObject();
    }
    return {left, right};
}

// The world's own panels and bubbles (a canvas on the floor holding a text) count against one another and against
// the interface; the rest of the world (rings, marks) lies beneath by design.
std::set<const engine::GameObject*> BubbleRoots(const std::vector<Element>& elements) {
    std::set<const engine::GameObject*> roots;
    for (const Element& element : elements) {
        if (element.layer == Layer::World && element.text && element.root) roots.insert(element.root);
    }
    return roots;
}

bool Counts(const Element& element, const std::set<const engine::GameObject*>& bubbles) {
    if (element.inFlight) return false;
    return element.layer != Layer::World || bubbles.contains(element.root);
}

void CheckPair(const Element& lower, const Element& upper, Findings& findings) {
    if (!Overlapping(lower.box, upper.box)) return;
    if (IsAncestor(*lower.object, *upper.object) || IsAncestor(*upper.object, *lower.object)) return;
    const bool sameRoot = lower.root == upper.root;
    if (upper.layer == Layer::Cover && !sameRoot) return;
    if (sameRoot && !upper.laidOut) return;
    if (sameRoot && lower.panel == upper.panel && Decorates(lower, upper)) return;
    const std::string lowerPath = PathOf(*lower.object), upperPath = PathOf(*upper.object);
    if (Meant(lowerPath, upperPath)) return;
    const auto [left, right] = Branches(*lower.object, *upper.object);
    const std::string key = PathOf(*left) + " | " + PathOf(*right);
    if (lower.layer == Layer::World || upper.layer == Layer::World) {
        // A bubble seen through a half-clear strip still reads; one under a button or a panel does not.
        const Element& hud = lower.layer == Layer::World ? upper : lower;
        if (hud.layer != Layer::World && !hud.text && hud.item->color.a * hud.item->alpha < kHidesBubble) return;
        findings.Add(key, fmt::format("{} lies over {} on the floor", Quoted(upper), Quoted(lower)));
        return;
    }
    if (lower.layer == Layer::Cover && upper.layer != Layer::Cover) {
        findings.Add(key, fmt::format("{} covers the screen but draws beneath {}", Quoted(lower), Quoted(upper)));
        return;
    }
    findings.Add(key, fmt::format("{} lies over {}", Quoted(upper), Quoted(lower)));
}

} // namespace

std::vector<std::string> CheckScreen(engine::World& world, const ScreenChecks& checks) {
    const engine::DrawList list = engine::DrawList::Build(world);
    const std::vector<Element> elements = ScreenElementsOf(list.Items());
    Findings findings;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Element& element = elements[i];
        if (element.text) {
            CheckText(element, findings);
            if (!element.inFlight) CheckOnPlate(elements, i, findings);
        }
        CheckPictureOnScreen(element, findings);
        if (!element.inFlight) CheckListCut(element, findings);
    }
    CheckRows(world, findings);
    const std::set<const engine::GameObject*> bubbles = BubbleRoots(elements);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (!Counts(elements[i], bubbles)) continue;
        for (std::size_t j = i + 1; j < elements.size(); ++j) {
            if (Counts(elements[j], bubbles)) CheckPair(elements[i], elements[j], findings);
        }
    }
    std::vector<std::string> lines = findings.Take();
    if (checks.floorInView) {
        for (std::string& line : FloorOutOfView(world, elements, list.Items()))
            lines.push_back(std::move(line));
        for (std::string& line : VisitorsOutOfView(list, elements))
            lines.push_back(std::move(line));
    }
    if (checks.figures) {
        for (std::string& line : FiguresOffScale(world))
            lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace layoutcheck
