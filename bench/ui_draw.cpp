// The cost of the interface's layout pass and draw list for one popup page, as the window pays it each frame:
// - a dimmed screen, a panel fitted to a column holding a title, six paragraphs and ten reward rows (icon,
//   label, button with its label), a number under the panel and a 20-point line;
// - "plain": every text unwrapped, every image simple, no effects and no meshes;
// - "full": the panel sliced, the paragraphs wrapped, the title outlined, the number a gradient mesh, the line
//   a custom mesh.
// The last lines are "ui_draw_plain_ms=X" and "ui_draw_full_ms=X", the median frames in milliseconds.
#include "bench/FrameTimes.h"
#include "engine/render2d/SpriteAtlas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/LocalDateTime.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kParagraphs = 6;
constexpr int kRows = 10;
constexpr int kLinePoints = 20;
constexpr int kWarmUpFrames = 10;
constexpr int kMeasuredFrames = 3000;

// Forty full-width characters. At font size 28 a line of 480 units holds about 17 of them, so the
// wrapped variant breaks each paragraph into about three lines.
const char* const kParagraph = "完成全部每日任务就可以领取丰厚的奖励，记得每天都来看看哦！任务会在每天零点刷新。";

engine::GameObject& AddNode(engine::World& world, engine::GameObject& parent, const std::string& name,
                            engine::Vector2 size) {
    engine::GameObject& node = world.CreateGameObject(name, &parent.GetTransform());
    node.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    return node;
}

engine::Text& AddText(engine::World& world, engine::GameObject& parent, const std::string& name, std::string shown,
                      bool wrap) {
    auto& text = AddNode(world, parent, name, {480, 40}).AddComponent<engine::Text>();
    text.SetText(std::move(shown));
    text.SetFontSize(28);
    text.SetWrap(wrap);
    return text;
}

// Each row adds three images (row, icon, button face) and two texts, so the ten rows bring 30
// images and 20 texts to the page. The labels differ by index, from "×0" to "×90".
void AddRow(engine::World& world, engine::GameObject& column, int index) {
    engine::GameObject& row = AddNode(world, column, "Row" + std::to_string(index), {480, 70});
    row.AddComponent<engine::Image>().SetSprite("ui/row");
    AddNode(world, row, "icon", {56, 56}).AddComponent<engine::Image>().SetSprite("ui/icon");
    AddText(world, row, "label", "奖励 ×" + std::to_string(index * 10), false);
    engine::GameObject& button = AddNode(world, row, "claim", {120, 56});
    auto& face = button.AddComponent<engine::Image>();
    face.SetSprite("ui/button");
    // The button's target graphic is the image on its own node, so the image has to exist before
    // the button is set up.
    button.AddComponent<engine::Button>().SetTargetGraphic(&face);
    AddText(world, button, "label", "领取", false);
}

// Both variants build the same nodes: 33 images and 28 texts. `full` only switches settings and
// adds the outline and the two mesh callbacks, so the difference between the two medians is the
// price of those features and not of a larger tree. Keep new nodes outside the `full` branches to
// preserve that.
void BuildPage(engine::World& world, bool full) {
    engine::GameObject& canvas = world.CreateGameObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& dim = AddNode(world, canvas, "dim", {}).AddComponent<engine::Image>();
    dim.Rect().Stretch();
    dim.SetColor({0, 0, 0, 0.7f});

    engine::GameObject& panel = AddNode(world, canvas, "panel", {560, 100});
    auto& back = panel.AddComponent<engine::Image>();
    back.SetSprite("ui/panel");
    if (full) back.SetType(engine::ImageType::Sliced);
    auto& column = panel.AddComponent<engine::VerticalLayoutGroup>();
    column.padding = {40, 40, 30, 40};
    column.spacing = 12;
    column.childControlWidth = column.childControlHeight = column.childForceExpandWidth = true;
    // The panel's height of 100 is only a starting value; the fitter replaces it with the height
    // the column prefers, which grows when the paragraphs wrap.
    panel.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::FitMode::Preferred;

    auto& title = AddText(world, panel, "title", "每日任务", false);
    if (full) {
        auto& outline = title.GetGameObject().AddComponent<engine::Shadow>();
        outline.style = engine::ShadowStyle::Outline8;
    }
    for (int i = 0; i < kParagraphs; ++i)
        AddText(world, panel, "paragraph" + std::to_string(i), kParagraph, full);
    for (int i = 0; i < kRows; ++i)
        AddRow(world, panel, i);

    auto& number = AddText(world, canvas, "number", "金币 +12,345", false);
    if (full) {
        number.SetVertexModifier([](engine::Mesh& mesh) {
            // The colour is chosen per vertex from its texture coordinate: red-orange above 0.5,
            // yellow otherwise. The blend between them comes from interpolation across each
            // glyph's quad.
            for (auto& vertex : mesh.vertices)
                vertex.color = vertex.uv.y > 0.5f ? engine::Color{1, 0.2f, 0, 1} : engine::Color{1, 0.9f, 0, 1};
        });
    }
    auto& line = AddNode(world, canvas, "line", {560, 200}).AddComponent<engine::Image>();
    if (full) {
        line.SetPopulateHook([](const engine::Graphic&, engine::Mesh& mesh) {
            // Twenty points give 19 segments, each a flat bar 28 wide and 6 high. They run from x
            // = -270 to 18 * 28 - 270 + 28 = 262, which stays within the 560-wide node when x is
            // measured from its centre, and alternate between y = -40 and y = 40.
            for (int i = 0; i + 1 < kLinePoints; ++i) {
                const float x = static_cast<float>(i) * 28.0f - 270.0f, y = (i % 2 == 0) ? -40.0f : 40.0f;
                mesh.AddRect({x, y - 3}, {x + 28.0f, y + 3}, {0.2f, 0.9f, 0.4f, 1});
            }
        });
    }
}

// Frame times by variant name, filled by Page and read by main once the benchmarks have run.
std::map<std::string, std::vector<double>> frameMilliseconds;

// Each call builds its own world, clock and atlas, so the variants share no scene; only the sample
// map outlives the call.
void Page(benchmark::State& state, bool full) {
    engine::ManualWallClock clock(engine::LocalDateTime{2024, 3, 15, 9, 30, 0});
    engine::World world(clock);
    engine::SpriteAtlas atlas;
    atlas.AddFile(R"({"sprites": {"ui/panel": {"size": [64, 64], "border": [16, 16, 16, 16]},
        "ui/row": {"size": [480, 70]}, "ui/icon": {"size": [56, 56]}, "ui/button": {"size": [120, 56]}}})",
                  "bench");
    BuildPage(world, full);
    // These frames do the same work as the measured ones but are not recorded, which keeps
    // first-frame costs out of the samples.
    for (int i = 0; i < kWarmUpFrames; ++i) {
        engine::UiLayoutSystem::LayoutAll(world);
        benchmark::DoNotOptimize(engine::DrawList::Build(world));
    }
    auto& times = frameMilliseconds[full ? "full" : "plain"];
    // The library may call this function more than once, for example when repetitions are
    // requested. Clearing here means that only the last call's frames reach the median.
    times.clear();
    for (auto _ : state) {
        // Each frame is timed by hand because the median needs single samples, while the library
        // reports averages over the iterations. The draw list is destroyed at the end of the loop
        // body, after `end` is taken, so releasing it is not part of the frame time; neither is
        // growing `times`.
        const auto start = std::chrono::steady_clock::now();
        engine::UiLayoutSystem::LayoutAll(world);
        engine::DrawList list = engine::DrawList::Build(world);
        benchmark::DoNotOptimize(list);
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
}
// A fixed iteration count gives exactly 3000 samples per call and spares the library its search
// for a suitable count. The microsecond unit affects only the library's own table; main prints
// milliseconds.
BENCHMARK_CAPTURE(Page, plain, false)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Page, full, true)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    bench::RunBenchmarks(argc, argv);
    for (const char* variant : {"plain", "full"}) {
        const auto& times = frameMilliseconds[variant];
        // A variant without samples, such as one left out by a benchmark filter, ends the program
        // with status 1 instead of printing a made-up median. Looking up a missing name simply
        // creates an empty list.
        if (times.empty()) return 1;
        std::printf("ui_draw_%s_ms=%.4f\n", variant, bench::Median(times));
    }
    return 0;
}
