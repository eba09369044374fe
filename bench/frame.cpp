// The cost of one frame's update (no drawing) in a busy headless world:
// - a floor per factory holding 20 figures each; each walks a looping yoyo path tween, plays a looping animation and
//   runs a small behaviour tree (repeat: wait half a second, flip a flag);
// - one screen canvas of 300 interface nodes: rows of images and texts in a column layout, a few buttons.
// Frames are 1/60 s, run through the run loop on the headless backend after a warm-up of two seconds.
// "frame_ms=X" is the median frame in milliseconds.
// The busiest scene: the whole game (the soak's assembly) with every factory open and awake, every unit and
// staff line at its top level, after five minutes of game time have filled the lines and set every waiter and
// chef to work. "scene_frame_ms=X" is its median frame, update only (headless, nothing drawn).
// The interface alone: the shipped main screen with a popup open (the window test's shop layout) and a coin burst
// of 20 icons always in flight; one frame and the draw list the window would paint. "ui_frame_ms=X" is its median.
#include "app/GameComponents.h"
#include "bench/FrameTimes.h"
#include "core/GameContext.h"
#include "economy/FactoryTable.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/RunLoop.h"
#include "engine/bt/TreeBuilder.h"
#include "engine/components/ArmatureComponent.h"
#include "engine/components/ArmatureSystem.h"
#include "engine/components/BehaviorTreeComponent.h"
#include "engine/components/EngineComponents.h"
#include "engine/components/EngineSystems.h"
#include "engine/components/TransformTweens.h"
#include "engine/platform/Log.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Templates.h"
#include "engine/res/TextResources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/LocalDateTime.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tools/soak/FloorLevels.h"
#include "tools/soak/SoakGame.h"
#include "ui/effects/EffectManager.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"
#include "ui/pages/ShowPage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kFloors = FactoryTable::FactoryCount;
constexpr int kFiguresPerFloor = 20;
constexpr int kRows = 37;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kWarmUpFrames = 120;
constexpr int kMeasuredFrames = 3000;
constexpr int kBusyWarmUpFrames = 5 * 60 * 60;

// Flips its own flag each time the tree reaches it.
class FlipFlag : public engine::Action {
public:
    engine::TaskStatus OnUpdate() override {
        flag = !flag;
        benchmark::DoNotOptimize(flag);
        return engine::TaskStatus::Success;
    }

private:
    bool flag = false;
};

std::unique_ptr<engine::BehaviorTree> WaitThenFlip(engine::TreeOwner owner) {
    return engine::TreeBuilder("figure")
        .Repeater()
        .Sequence()
        .Wait(0.5)
        .Leaf<FlipFlag>()
        .End()
        .End()
        .Build(owner, {})
        .tree;
}

void RegisterFigureSkeleton(engine::World& world) {
    engine::SkeletonData data{"figure", {}};
    engine::ArmatureData body{"figure", "walk", {}, {}};
    engine::AnimationData walk, idle;
    walk.name = "walk";
    walk.duration = 0.8;
    walk.playTimes = 0;
    walk.events = {{"step", 0.2}, {"step", 0.6}};
    idle.name = "idle";
    idle.duration = 2.0;
    idle.playTimes = 0;
    body.animations = {walk, idle};
    engine::SlotData head;
    head.name = "head";
    head.displays.emplace_back().name = "figure/head";
    body.slots.push_back(head);
    data.armatures.push_back(std::move(body));
    engine::ArmatureSystem::Of(world).Registry().Add(std::move(data));
}

void AddFigure(engine::World& world, engine::GameObject& floor, int index) {
    engine::GameObject& figure = world.CreateGameObject("Figure" + std::to_string(index), &floor.GetTransform());
    const float x = static_cast<float>(index % kFiguresPerFloor) * 0.3f;
    figure.GetTransform().SetLocalPosition({x, 0, 0});
    const engine::Vector3 at = figure.GetTransform().Position();
    engine::DOPath(figure.GetTransform(), {at, {at.x + 1, at.y, 0}, {at.x + 1, at.y + 0.5f, 0}}, 2.0f + 0.01f * index)
        .SetLoops(-1, engine::LoopType::Yoyo);
    engine::Armature& armature = figure.AddComponent<engine::ArmatureComponent>().GetArmature();
    armature.Build("figure");
    armature.Play("walk", 0);
    figure.AddComponent<engine::BehaviorTreeComponent>(WaitThenFlip);
}

void BuildFloors(engine::World& world) {
    for (int f = 0; f < kFloors; ++f) {
        engine::GameObject& floor = world.CreateGameObject("Floor" + std::to_string(f));
        floor.GetTransform().SetPosition({0, static_cast<float>(f) * -3.0f, 0});
        for (int i = 0; i < kFiguresPerFloor; ++i)
            AddFigure(world, floor, f * kFiguresPerFloor + i);
    }
}

engine::GameObject& AddNode(engine::World& world, engine::GameObject& parent, const std::string& name,
                            engine::Vector2 size) {
    engine::GameObject& node = world.CreateGameObject(name, &parent.GetTransform());
    node.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    return node;
}

void AddText(engine::World& world, engine::GameObject& parent, const std::string& name, std::string text) {
    engine::GameObject& node = AddNode(world, parent, name, {160, 40});
    node.AddComponent<engine::Text>().SetText(std::move(text));
}

void AddImage(engine::World& world, engine::GameObject& parent, const std::string& name, engine::Vector2 size) {
    AddNode(world, parent, name, size).AddComponent<engine::Image>().SetSprite("ui/" + name);
}

// A row: background, icon, name, value, a bar with its fill, and a button with its label (8 nodes).
void AddRow(engine::World& world, engine::GameObject& list, int index) {
    engine::GameObject& row = AddNode(world, list, "Row" + std::to_string(index), {680, 60});
    row.AddComponent<engine::Image>().SetSprite("ui/row");
    AddImage(world, row, "icon", {48, 48});
    AddText(world, row, "name", "Floor " + std::to_string(index));
    AddText(world, row, "value", std::to_string(index * 1234) + " aa");
    engine::GameObject& bar = AddNode(world, row, "bar", {200, 12});
    bar.AddComponent<engine::Image>().SetSprite("ui/bar");
    AddImage(world, bar, "fill", {100, 12});
    engine::GameObject& button = AddNode(world, row, "upgrade", {120, 50});
    auto& image = button.AddComponent<engine::Image>();
    image.SetSprite("ui/button");
    if (index % 8 == 0) button.AddComponent<engine::Button>().SetTargetGraphic(&image);
    AddText(world, button, "label", "Upgrade");
}

// 300 nodes: canvas, header, title, list, then the rows.
void BuildCanvas(engine::World& world) {
    engine::GameObject& root = world.CreateGameObject("Canvas");
    root.AddComponent<engine::Canvas>();
    engine::GameObject& header = AddNode(world, root, "Header", {720, 120});
    AddText(world, header, "title", "Floors");
    engine::GameObject& list = AddNode(world, root, "List", {720, 1100});
    auto& column = list.AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = 4;
    column.childControlHeight = false;
    for (int i = 0; i < kRows; ++i)
        AddRow(world, list, i);
}

std::vector<double> frameMilliseconds;

void Frame(benchmark::State& state) {
    engine::ManualWallClock clock(engine::LocalDateTime{2024, 3, 15, 9, 30, 0});
    engine::HeadlessBackend backend;
    engine::World world(clock);
    engine::AddEngineSystems(world);
    engine::InstallUi(world, nullptr);
    RegisterFigureSkeleton(world);
    BuildFloors(world);
    BuildCanvas(world);
    engine::RunLoop loop(world, backend, &clock);
    for (int i = 0; i < kWarmUpFrames; ++i)
        loop.Frame(kFrameSeconds);

    frameMilliseconds.clear();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        loop.Frame(kFrameSeconds);
        const auto end = std::chrono::steady_clock::now();
        frameMilliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
}
BENCHMARK(Frame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

std::vector<double> uiFrameMilliseconds;

void UiFrame(benchmark::State& state) {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    engine::RegisterEngineComponents(registry);
    RegisterGameComponents(registry);
    const engine::TextResources resources(std::filesystem::path(KELMAR2_SOURCE_DIR) / "resources");
    const engine::TextResources fixtures(std::filesystem::path(KELMAR2_SOURCE_DIR) / "tests/support/fixtures/ui");
    engine::Templates templates([&](const std::string& path) {
        const std::string shop = std::string(PageManager::TemplatePath) + std::string(PageConfig::PageShop);
        return path == shop ? fixtures.Load(PageConfig::PageShop) : resources.Load(path);
    });
    GameContext context({.templates = &templates});
    engine::ManualWallClock clock(engine::LocalDateTime{2024, 3, 15, 9, 30, 0});
    engine::HeadlessBackend backend;
    engine::World world(clock);
    engine::AddEngineSystems(world);
    engine::InstallUi(world, nullptr);
    templates.Instantiate(world, "Prefab/UI/MainUI");
    engine::RunLoop loop(world, backend, &clock);
    loop.Frame(kFrameSeconds);
    ShowPage(PageConfig::PageShop);
    EffectManager& effects = *EffectManager::Instance();
    bool flying = false;
    const auto launch = [&] {
        if (flying) return;
        flying = true;
        effects.PlayFlyCoin_UI(20, effects.coinFlyTarget.Get(), nullptr, false);
    };
    for (int i = 0; i < kWarmUpFrames; ++i) {
        launch();
        loop.Frame(kFrameSeconds);
    }

    uiFrameMilliseconds.clear();
    std::size_t drawn = 0;
    for (auto _ : state) {
        launch();
        const auto start = std::chrono::steady_clock::now();
        loop.Frame(kFrameSeconds);
        drawn += engine::DrawList::Build(world).Items().size();
        const auto end = std::chrono::steady_clock::now();
        uiFrameMilliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        // A burst in flight holds its 20 (or 21) icons on the layer; once they are back, the next one starts.
        flying = effects.panel_effect_ui->GetTransform().ChildCount() > 0 &&
                 effects.panel_effect_ui->GetTransform().GetChild(0).GetGameObject().ActiveSelf();
    }
    benchmark::DoNotOptimize(drawn);
}
BENCHMARK(UiFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

std::vector<double> sceneFrameMilliseconds;

void SceneFrame(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    const auto top = soak::FloorLevels::Uniform(soak::FloorLevels::MaxUnitLevel, soak::FloorLevels::MaxStaffLevel);
    soak::SoakGame game(std::filesystem::path(KELMAR2_SOURCE_DIR) / "resources", top, 1, 60);
    game.PlayToMainScene();
    for (int i = 0; i < kBusyWarmUpFrames; ++i)
        game.Frame();

    sceneFrameMilliseconds.clear();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game.Frame();
        const auto end = std::chrono::steady_clock::now();
        sceneFrameMilliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
}
BENCHMARK(SceneFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    bench::RunBenchmarks(argc, argv);
    if (frameMilliseconds.empty() || uiFrameMilliseconds.empty() || sceneFrameMilliseconds.empty()) return 1;
    std::printf("frame_ms=%.4f\n", bench::Median(frameMilliseconds));
    std::printf("ui_frame_ms=%.4f\n", bench::Median(uiFrameMilliseconds));
    std::printf("scene_frame_ms=%.4f\n", bench::Median(sceneFrameMilliseconds));
    return 0;
}
