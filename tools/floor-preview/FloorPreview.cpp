/*
 * Builds a scene of one factory's floor in an engine world, runs it briefly and writes it out as a
 * picture. DrawFloor sets up the libraries, atlas, world and loop, then has a Builder add the
 * parts one by one. The Builder's Floor must come before the methods that ask the floor's nodes
 * where to put things. Figures, sprites and screen widgets are made straight from engine
 * components, so figures keep their places and only their animations move while the frames run.
 */
#include "tools/floor-preview/FloorPreview.h"

#include "app/GameSetup.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/RunLoop.h"
#include "engine/backend/sdl/FontLocator.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/SdlLibraries.h"
#include "engine/components/ArmatureComponent.h"
#include "engine/components/ArmatureSystem.h"
#include "engine/components/EngineComponents.h"
#include "engine/components/EngineSystems.h"
#include "engine/platform/Log.h"
#include "engine/render2d/Camera.h"
#include "engine/render2d/SpriteAtlas.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Templates.h"
#include "engine/res/TextResources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tools/common/ScreenPicture.h"

#include <cmath>

namespace floorpreview {

namespace {

using engine::GameObject;
using engine::Vector2;

constexpr float kViewWidth = 6.4f;

// Each public method adds one part of the picture to the world. A factory has three units,
// numbered 3 * factory - 2 to 3 * factory, so factory 2 has units 4, 5 and 6; station nodes,
// product icons and the cargo box are named by them.
class Builder {
public:
    Builder(engine::World& world, int factory) : world(world), factory(factory) {}

    // The orthographic size is half the view's height, so the width is divided by twice the aspect
    // ratio. At 720 x 1280 that is 6.4 / (2 * 0.5625), about 5.69, for a view some 11.38 units
    // high.
    void Camera() {
        auto& camera = world.CreateGameObject("Camera").AddComponent<engine::Camera>();
        camera.SetOrthographicSize(kViewWidth / (2.0f * engine::designWidth / engine::designHeight));
    }

    void Sprite(const std::string& name, Vector2 at, Vector2 scale = {1, 1}, int order = -1000) {
        GameObject& object = world.CreateGameObject(name);
        object.GetTransform().SetLocalPosition({at.x, at.y, 0});
        object.GetTransform().SetLocalScale({scale.x, scale.y, 1});
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(name);
        renderer.SetSortingLayerName("2D");
        renderer.SetSortingOrder(order);
    }

    // A figure standing at `at`, drawn by its height as the game sorts figures.
    engine::ArmatureComponent& Figure(const std::string& skeleton, const std::string& animation, Vector2 at,
                                      bool facingLeft = false, float scale = 1.0f) {
        GameObject& object = world.CreateGameObject(skeleton);
        object.GetTransform().SetLocalPosition({at.x, at.y, 0});
        // A negative x scale mirrors the figure about its own position.
        object.GetTransform().SetLocalScale({facingLeft ? -scale : scale, scale, 1});
        auto& figure = object.AddComponent<engine::ArmatureComponent>();
        figure.GetArmature().Build(skeleton);
        figure.SetSortingLayerName("2D");
        // A figure lower on the screen stands nearer and must cover those behind it: y = -1.25
        // gives order 125, y = -0.2 only 20.
        figure.SetSortingOrder(-static_cast<int>(std::lround(at.y * 100)));
        if (!animation.empty()) figure.GetArmature().Play(animation);
        return figure;
    }

    // The factory's own floor, as the game lays it out; only the engine's parts of it are built (its pictures
    // and texts), the game's behaviours are left out.
    bool Floor(const engine::TextResources& files) {
        engine::ComponentRegistry registry;
        engine::RegisterEngineComponents(registry);
        engine::Templates templates([&files](const std::string& path) { return files.Load(path); }, registry);
        auto& log = engine::Log::Get();
        // The log is shared by the whole process, so its level is kept and put back right after
        // the floor is built.
        const auto level = log.level();
        log.set_level(spdlog::level::off); // it would name each of the game's components it leaves out
        floor = templates.Instantiate(world, "Prefab/Floor/Factory_" + std::to_string(factory));
        log.set_level(level);
        // DrawFloor stops on false; without a floor Place would give the same default point for
        // each node and the parts would pile up there.
        return floor != nullptr;
    }

    // Chefs behind the stations and a guest wanting each one's product in front of it.
    void Stations() {
        for (int i = 0; i < 3; ++i) {
            const int unit = 3 * factory - 2 + i;
            // Factory 3 gets its chefs at unit_7, unit_8 and unit_9, each a little right of and
            // above the node.
            const Vector2 at = Place("factoryLayer/units/unit_" + std::to_string(unit));
            Figure("chef_" + std::to_string(ChefKind()), "work", at + Vector2{0.45f, 0.2f}, true);
        }
    }

    void Guests() {
        const char* kinds[] = {"guest_1", "guest_2", "guest_3", "guest_4", "guest_5", "guest_6", "guest_7", "guest_8"};
        for (int i = 0; i < 3; ++i) {
            const int unit = 3 * factory - 2 + i;
            const Vector2 at = Place("factoryLayer/units/unit_" + std::to_string(unit)) + Vector2{-0.25f, -1.45f};
            // Steps of three through the eight kinds keep the three guests different: factory 1
            // takes indices 1, 4 and 7, which are guest_2, guest_5 and guest_8.
            auto& guest = Figure(kinds[(i * 3 + factory) % 8], "hold", at);
            // Only the middle guest looks angry: the display in its head slot is swapped for
            // another from its own armature, and the animation stays as it is.
            if (i == 1)
                guest.GetArmature().SwapSlotDisplay("head", guest.GetArmature().DataName(),
                                                    guest.GetArmature().ArmatureName(), "head_angry");
            Bubble(at + Vector2{0.1f, 1.75f}, unit);
        }
        // the entry queue along its lane, and a guest leaving by the exit
        const Vector2 lane = Place("factoryLayer/enter_line");
        for (int i = 0; i < 4; ++i)
            Figure(kinds[(i + factory + 4) % 8], "walk", lane + Vector2{-1.1f + 0.6f * static_cast<float>(i), -0.2f});
        Figure(kinds[(factory + 2) % 8], "walk", Place("factoryLayer/exit_mat") + Vector2{0, -0.1f}, true);
    }

    void Staff() {
        // The four waiter looks repeat: factories 1 to 4 use 1 to 4, and factory 5 starts again at
        // 1.
        const int waiter = 1 + (factory - 1) % 4;
        Figure("waiter_" + std::to_string(waiter), "walk2", {-1.05f, -1.25f});
        Figure("waiter_" + std::to_string(waiter), "dichu", {1.05f, -1.3f}, true);
    }

    void Visitors() { Figure(factory % 2 ? "npc_braxil" : "npc_touzi_1", "walk", {2.75f, -1.15f}, true); }

    // The van's cargo box is its own sprite, at the place its figure's notes give.
    void Vehicle() {
        auto& van = Figure("van", "qidong1", Street() + Vector2{0.6f, -0.55f}, false, 0.9f);
        // As a child of the van the box takes on its scale of 0.9, so the offset of -0.4 below
        // becomes -0.36 world units.
        GameObject& box = world.CreateGameObject("chexiang", &van.GetTransform());
        box.GetTransform().SetLocalPosition({-0.4f, 0.74f, 0});
        auto& renderer = box.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite("chexiang_" + std::to_string(3 * factory - 2));
        renderer.SetSortingLayerName("2D");
        renderer.SetSortingOrder(van.SortingOrder() + 1);
    }

    void Farm() {
        const Vector2 pen = Place("factoryLayer/units/unit_" + std::to_string(3 * factory - 1)) + Vector2{0, -1.3f};
        // The orders of fence and hay are set by hand to cover the animals, which their own
        // heights would not do. With pen.y at -1 the fence gets 160 and the hay 120, while the
        // animals get 100 or 115.
        Sprite("prop_fence", pen + Vector2{-1.2f, 0.55f}, {1.2f, 1.0f}, -static_cast<int>(pen.y * 100) + 60);
        Sprite("prop_hay", pen + Vector2{-2.5f, 0.1f}, {0.8f, 0.8f}, -static_cast<int>(pen.y * 100) + 20);
        const char* animals[] = {"animal_pig", "animal_cow", "animal_sheep", "animal_chicken", "animal_duck"};
        const char* moves[] = {"hold", "hold1", "walk", "hold2", "hold"};
        // Animals and moves pair up by index. Odd ones stand 0.15 lower and face left, since i % 2
        // is also passed as facingLeft.
        for (int i = 0; i < 5; ++i)
            Figure(animals[i], moves[i], pen + Vector2{-2.4f + 1.05f * static_cast<float>(i), -0.15f * (i % 2)}, i % 2);
        Figure("truck_livestock", "kaiche1", Street() + Vector2{0.8f, -0.6f}, false, 0.9f);
    }

    // Lays out sample values in the main screen's look; nothing here is read from a game. Pictures
    // that lie under others are added first, as later siblings draw over earlier ones.
    void Screen() {
        GameObject& root = world.CreateGameObject("Canvas");
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::CanvasScaler>();
        Image(root, "panel_top_bar", {0, 1}, {1, 1}, {0, -60}, {0, 120});
        Image(root, "panel_counter", {0, 1}, {0, 1}, {190, -60}, {260, 64});
        Image(root, "icon_coin", {0, 1}, {0, 1}, {78, -60}, {72, 72});
        Label(root, "1.25万", {0, 1}, {0, 1}, {205, -60}, {180, 56}, 34);
        Image(root, "panel_counter", {1, 1}, {1, 1}, {-150, -60}, {200, 64});
        Image(root, "icon_diamond", {1, 1}, {1, 1}, {-230, -60}, {64, 64});
        Label(root, "86", {1, 1}, {1, 1}, {-130, -60}, {120, 56}, 34);
        // The star counter as the main screen places it, left of the factory's sign.
        Image(root, "panel_dark", {0, 1}, {0, 1}, {72, -190}, {124, 60});
        Image(root, "icon_star", {0, 1}, {0, 1}, {40, -190}, {52, 52});
        Image(root, "bar_bg", {0, 1}, {0, 1}, {98, -190}, {56, 16});
        // The fill's centre is chosen so that its left edge meets the bar's: 98 - 56 / 2 and 89 -
        // 38 / 2 are both 70.
        Image(root, "bar_fill_yellow", {0, 1}, {0, 1}, {89, -190}, {38, 16});
        Image(root, "panel_menu", {0, 0}, {1, 0}, {0, 75}, {0, 150});
        const char* menu[] = {"icon_menu_shop", "icon_menu_task", "icon_menu_manager", "icon_menu_guaguale",
                              "icon_menu_battle"};
        for (int i = 0; i < 5; ++i)
            Image(root, menu[i], {0.5f, 0}, {0.5f, 0}, {-280.0f + 140.0f * static_cast<float>(i), 80}, {100, 100});
        const char* looks[] = {"btn_b_green", "btn_b_orange", "btn_b_grey"};
        for (int i = 0; i < 3; ++i) {
            const Vector2 at{-210.0f + 210.0f * static_cast<float>(i), 250};
            Image(root, looks[i], {0.5f, 0}, {0.5f, 0}, at, {140, 140});
            Image(root, "icon_product_" + std::to_string(3 * factory - 2 + i) + "_1", {0.5f, 0}, {0.5f, 0},
                  at + Vector2{0, 10}, {84, 84});
            Label(root, "Lv." + std::to_string(4 + 7 * i), {0.5f, 0}, {0.5f, 0}, at + Vector2{0, -48}, {120, 36}, 24);
        }
    }

private:
    // Where a node of the floor stands in the world.
    Vector2 Place(const std::string& path) const {
        // A missing floor or node gives a default Vector2 and no failure, so a part whose node is
        // absent is still drawn, only not at its station.
        const engine::Transform* node = floor ? floor->GetTransform().Find(path) : nullptr;
        if (!node) return {};
        const engine::Vector3 at = node->Position();
        return {at.x, at.y};
    }

    Vector2 Street() const { return Place("art/bottom/street"); }

    // Factories 1 to 4 and 9 use kind 1, 5 and 6 kind 2, 7 and 8 kind 3, and from 10 on kind 4.
    // The 9 is tested first, or it would fall through to 4.
    int ChefKind() const { return factory <= 4 || factory == 9 ? 1 : factory <= 6 ? 2 : factory <= 8 ? 3 : 4; }

    void Bubble(Vector2 at, int unit) {
        GameObject& object = world.CreateGameObject("bubble");
        object.GetTransform().SetLocalPosition({at.x, at.y, 0});
        auto& back = object.AddComponent<engine::SpriteRenderer>();
        back.SetSprite("panel_feel");
        back.SetSortingLayerName("2D");
        // Figures are ordered by -100 times their height, so 900 is in front of any that stands
        // above y = -9, well below the view's lower edge.
        back.SetSortingOrder(900);
        GameObject& icon = world.CreateGameObject("want", &object.GetTransform());
        icon.GetTransform().SetLocalPosition({0, 0.03f, 0});
        icon.GetTransform().SetLocalScale({0.75f, 0.75f, 1});
        auto& product = icon.AddComponent<engine::SpriteRenderer>();
        product.SetSprite("icon_product_" + std::to_string(unit) + "_1");
        product.SetSortingLayerName("2D");
        product.SetSortingOrder(901);
    }

    // Makes a child of parent placed by its anchors, which are fractions of the parent. The size
    // is added to the span between the anchors: from 0 to 1 with a width of 0 fills the parent's
    // width, while equal anchors make it the plain size.
    engine::RectTransform& Rect(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                                Vector2 at, Vector2 size) {
        GameObject& object = world.CreateGameObject(name, &parent.GetTransform());
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        rect.SetAnchoredPosition(at);
        rect.SetSizeDelta(size);
        return rect;
    }

    void Image(GameObject& parent, const std::string& sprite, Vector2 anchorMin, Vector2 anchorMax, Vector2 at,
               Vector2 size) {
        auto& image =
            Rect(parent, sprite, anchorMin, anchorMax, at, size).GetGameObject().AddComponent<engine::Image>();
        image.SetSprite(sprite);
        image.SetType(engine::ImageType::Sliced); // a picture without borders draws as it would plainly
    }

    void Label(GameObject& parent, const std::string& text, Vector2 anchorMin, Vector2 anchorMax, Vector2 at,
               Vector2 size, int fontSize) {
        auto& label =
            Rect(parent, "label", anchorMin, anchorMax, at, size).GetGameObject().AddComponent<engine::Text>();
        label.SetText(text);
        label.SetFontSize(fontSize);
        label.SetAlignment(engine::TextAnchor::MiddleCenter);
        label.SetColor({1, 1, 1, 1});
    }

    engine::World& world;
    int factory;
    // Null until Floor succeeds; the object itself lives in the world.
    GameObject* floor = nullptr;
};

} // namespace

bool DrawFloor(const PreviewOptions& options, std::string& failure) {
    engine::SdlLibraries libraries(0);
    if (!libraries.Ready()) {
        failure = libraries.Failure();
        return false;
    }
    engine::SpriteAtlas atlas;
    const engine::TextResources files(options.resources);
    atlas.Load([&files](const std::string& path) { return files.Load(path); }, GameSetup::AtlasFiles());
    // The clock starts at a fixed moment and not at the real time, so the picture does not depend
    // on when it is made.
    engine::ManualWallClock clock(engine::LocalDateTime{2024, 3, 15, 9, 30, 0});
    engine::HeadlessBackend backend;
    engine::World world(clock);
    engine::RunLoop loop(world, backend, &clock);
    engine::AddEngineSystems(world);
    // Figure builds its armatures by skeleton name, so the skeletons are loaded before the Builder
    // starts.
    engine::ArmatureSystem::Of(world).Registry().LoadDirectory(options.resources / "skeleton");

    Builder build(world, options.factory);
    build.Camera();
    if (!build.Floor(files)) {
        failure = "no floor template for factory " + std::to_string(options.factory);
        return false;
    }
    build.Stations();
    if (options.farm)
        build.Farm();
    else {
        build.Guests();
        build.Vehicle();
    }
    build.Staff();
    build.Visitors();
    build.Screen();
    constexpr int fps = 60;
    // The product is cut to whole frames, so 0.99 s gives 59. At least one frame runs, even for
    // zero or negative seconds, so the world is updated before it is drawn.
    for (int frame = 0; frame < std::max(1, static_cast<int>(options.seconds * fps)); ++frame)
        loop.Frame(1.0 / fps);

    return tooldocs::WriteScreenPicture(world, atlas, options.resources, engine::FindTextFont({}), options.out,
                                        failure);
}

} // namespace floorpreview
