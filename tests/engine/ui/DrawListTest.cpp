/*
 * Checks the flat list of items that DrawList::Build makes from a world: which objects appear, in
 * what order, and with what geometry, colour, clip and mesh. Tests set up canvases, sprites,
 * particles and armatures, build the list and compare either the names in draw order or the fields
 * of single items. Screen values follow from a canvas centred at (360, 640) with y pointing up,
 * and from a camera that shows one world unit as 128 pixels. Since places are kept between builds,
 * some tests change the world and build again.
 */
#include "engine/ui/DrawList.h"

#include "engine/components/ArmatureComponent.h"
#include "engine/components/ArmatureSystem.h"
#include "engine/render2d/Camera.h"
#include "engine/render2d/ParticleSystem.h"
#include "engine/render2d/SortingGroup.h"
#include "engine/render2d/SpriteAtlas.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dissolve.h"
#include "engine/ui/ImageEffect.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using engine::Rect;
using engine::RenderMode;
using engine::Vector2;

namespace {

class DrawListTest : public ::testing::Test {
protected:
    // Has to come before the world reference, which is initialised from it.
    TestWorld test;
    engine::World& world = test.GetWorld();

    // Gives one name for each item in draw order, so an object that yields several items, such as
    // an armature, is named several times.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& item : engine::DrawList::Build(world).Items())
            names.push_back(item.source->GetGameObject().Name());
        return names;
    }

    // Makes a sprite of one world unit, so its size on screen equals the camera's pixels per unit.
    // Sprites with equal layer and order fall back to their place in the hierarchy, which makes
    // the order of the calls matter.
    engine::SpriteRenderer& MakeSprite(const std::string& name, const std::string& layer, int order,
                                       engine::Transform* parent = nullptr) {
        auto& renderer = world.CreateGameObject(name, parent).AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite("box");
        renderer.SetSize({1, 1});
        renderer.SetSortingLayerName(layer);
        renderer.SetSortingOrder(order);
        return renderer;
    }

    // World sprites and armatures outside a canvas yield items only while a camera exists, so
    // tests that expect them call this first.
    void MakeCamera() { world.CreateGameObject("Camera").AddComponent<engine::Camera>(); }
};

TEST_F(DrawListTest, SortsByLayerThenOrderThenHierarchy) {
    MakeCamera();
    // Order 50 is the highest here, yet this tile comes first because its layer is compared before
    // its order.
    MakeSprite("floorTile", "2D_floor", 50);
    MakeSprite("guestHigh", "2D", -150);
    MakeSprite("guestLow", "2D", -50);
    // These two tie on layer and order, so the one created first is drawn first.
    MakeSprite("sameOrderFirst", "2D", 0);
    MakeSprite("sameOrderSecond", "2D", 0);
    auto& pages = uitest::MakeCanvas(world, "Pages", "otherPage", 0, RenderMode::ScreenSpaceCamera);
    uitest::MakeImage(world, pages.GetGameObject(), "pageBack");
    uitest::MakeImage(world, pages.GetGameObject(), "pageFront");
    auto& effects = uitest::MakeCanvas(world, "Effects", "ui_effect_middle", 0, RenderMode::ScreenSpaceCamera);
    uitest::MakeImage(world, effects.GetGameObject(), "effect");
    // No render mode is passed here, unlike for the two canvases above, and the image comes last
    // in spite of the order of -5.
    auto& overlay = uitest::MakeCanvas(world, "Overlay", "Default", -5);
    uitest::MakeImage(world, overlay.GetGameObject(), "overlayImage");

    EXPECT_THAT(Names(), ::testing::ElementsAre("floorTile", "guestHigh", "guestLow", "sameOrderFirst",
                                                "sameOrderSecond", "pageBack", "pageFront", "effect", "overlayImage"));
}

TEST_F(DrawListTest, ANestedCanvasThatOverridesSortingLeavesItsParentsPlace) {
    auto& low = uitest::MakeCanvas(world, "Low", "UI", 0);
    auto& high = uitest::MakeCanvas(world, "High", "UI", 10);
    uitest::MakeImage(world, high.GetGameObject(), "highImage");
    auto& page = uitest::MakeRect(world, low.GetGameObject(), "Page");
    auto& raised = page.GetGameObject().AddComponent<engine::Canvas>();
    // With the override the nested canvas sorts by its own order of 20 and passes the High canvas
    // at 10. Without it, raisedImage would be drawn within Low, ahead of lowImage, because Page is
    // the earlier child.
    raised.SetOverrideSorting(true);
    raised.SetSortingLayerName("UI");
    raised.SetSortingOrder(20);
    uitest::MakeImage(world, page.GetGameObject(), "raisedImage");
    uitest::MakeImage(world, low.GetGameObject(), "lowImage");

    EXPECT_THAT(Names(), ::testing::ElementsAre("lowImage", "highImage", "raisedImage"));
}

TEST_F(DrawListTest, ASortingGroupDrawsItsChildrenTogetherAtItsPlace) {
    MakeCamera();
    MakeSprite("behind", "2D", 5);
    auto& figure = world.CreateGameObject("Figure");
    auto& group = figure.AddComponent<engine::SortingGroup>();
    group.SetSortingLayerName("2D");
    group.SetSortingOrder(10);
    // The children's layers count only within the group: Default sorts before Top, so the shadow
    // is drawn under the body although it was made later. Against the other sprites only the
    // group's order of 10 counts, between 5 and 20.
    MakeSprite("body", "Top", 0, &figure.GetTransform());
    MakeSprite("shadow", "Default", 0, &figure.GetTransform());
    MakeSprite("inFront", "2D", 20);

    EXPECT_THAT(Names(), ::testing::ElementsAre("behind", "shadow", "body", "inFront"));
}

TEST_F(DrawListTest, CanvasGroupAlphaMultipliesDownTheTree) {
    auto& canvas = uitest::MakeCanvas(world, "Canvas");
    auto& panel = uitest::MakeRect(world, canvas.GetGameObject(), "Panel");
    panel.GetGameObject().AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    auto& inner = uitest::MakeRect(world, panel.GetGameObject(), "Inner");
    inner.GetGameObject().AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    auto& icon = uitest::MakeImage(world, inner.GetGameObject(), "Icon");
    // The graphic's own alpha stays in its colour. It is not multiplied into the item's alpha,
    // which holds the groups' product, 0.5 * 0.5 = 0.25.
    icon.SetColor({1, 1, 1, 0.8f});
    auto& separate = uitest::MakeRect(world, inner.GetGameObject(), "Separate");
    auto& own = separate.GetGameObject().AddComponent<engine::CanvasGroup>();
    own.SetAlpha(0.9f);
    // Ignoring the parents cuts off the 0.25 from above, so this item has just its own 0.9.
    own.SetIgnoreParentGroups(true);
    separate.GetGameObject().AddComponent<engine::Image>();

    const auto items = engine::DrawList::Build(world).Items();
    // Panel and Inner carry no graphic and so add no items.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FLOAT_EQ(items[0].alpha, 0.25f);
    EXPECT_FLOAT_EQ(items[0].color.a, 0.8f);
    EXPECT_FLOAT_EQ(items[1].alpha, 0.9f);
}

TEST_F(DrawListTest, InactiveObjectsAndDisabledGraphicsAreNotDrawn) {
    auto& canvas = uitest::MakeCanvas(world, "Canvas");
    uitest::MakeImage(world, canvas.GetGameObject(), "Hidden").GetGameObject().SetActive(false);
    uitest::MakeImage(world, canvas.GetGameObject(), "Disabled").SetEnabled(false);
    auto& parent = uitest::MakeRect(world, canvas.GetGameObject(), "HiddenParent");
    uitest::MakeImage(world, parent.GetGameObject(), "UnderHidden");
    // Switched off after its child was made; the child stays active itself and must still
    // disappear through its parent.
    parent.GetGameObject().SetActive(false);
    uitest::MakeImage(world, canvas.GetGameObject(), "Shown");

    EXPECT_THAT(Names(), ::testing::ElementsAre("Shown"));
}

TEST_F(DrawListTest, ItemsCarryScreenGeometryTextAndClip) {
    auto& canvas = uitest::MakeCanvas(world, "Canvas");
    auto& viewport = uitest::MakeRect(world, canvas.GetGameObject(), "Viewport", {0, 0}, {200, 200});
    viewport.GetGameObject().AddComponent<engine::RectMask2D>();
    auto& label = uitest::MakeRect(world, viewport.GetGameObject(), "Label", {150, 0}, {200, 40});
    // The scale doubles the drawn rect and the font size. The label is centred at 360 + 150 = 510
    // and is 400 by 80, so its corner lies at (310, 600).
    label.GetTransform().SetLocalScale({2, 2, 1});
    auto& text = label.GetGameObject().AddComponent<engine::Text>();
    text.SetText("a<color=#ff0000>b</color>");
    text.SetFontSize(20);
    auto& turned = uitest::MakeImage(world, canvas.GetGameObject(), "Turned", {0, 300}, {100, 50});
    // The item keeps the unturned width of 100 and reports the turn apart from it, so rect and
    // rotation have to be read together.
    turned.GetTransform().SetLocalRotationZ(90);
    turned.SetSprite("icon");

    const auto items = engine::DrawList::Build(world).Items();
    ASSERT_EQ(items.size(), 2u);
    const auto& label0 = items[0];
    EXPECT_EQ(label0.kind, engine::DrawKind::Text);
    EXPECT_EQ(label0.rect, (Rect{310, 600, 400, 80}));
    EXPECT_FLOAT_EQ(label0.fontSize, 40);
    // The colour tag splits the text into two runs, and the tag itself appears in neither.
    ASSERT_EQ(label0.runs.size(), 2u);
    EXPECT_EQ(label0.runs[1].text, "b");
    ASSERT_TRUE(label0.clip.has_value());
    // The clip is the viewport's full rect, not its overlap with the label: 200 by 200 around
    // (360, 640).
    EXPECT_EQ(*label0.clip, (Rect{260, 540, 200, 200}));
    const auto& icon = items[1];
    EXPECT_EQ(icon.sprite, "icon");
    EXPECT_NEAR(icon.rotation, 90, 1e-3);
    EXPECT_NEAR(icon.rect.Center().x, 360, 1e-3);
    EXPECT_NEAR(icon.rect.Center().y, 940, 1e-3);
    EXPECT_NEAR(icon.rect.width, 100, 1e-3);
    // After the quarter turn the image reaches 25 to each side and 50 up and down. The offset (20,
    // 45) is therefore inside, while (45, 0) is outside although it would hit the unturned image.
    EXPECT_TRUE(engine::Contains(icon, {360 + 20, 940 + 45}));
    EXPECT_FALSE(engine::Contains(icon, {360 + 45, 940}));
}

// The world places and sizes behind the list are kept between builds: each build must show the changes since.
TEST_F(DrawListTest, EachBuildShowsWhatChangedSinceTheLast) {
    auto& canvas = uitest::MakeCanvas(world, "Canvas");
    auto& panel = uitest::MakeRect(world, canvas.GetGameObject(), "Panel", {0, 0}, {200, 200});
    uitest::MakeImage(world, panel.GetGameObject(), "Icon", {50, 0}, {20, 20});
    // Builds a new list on each call, and gives nullopt when the icon has no item in it.
    const auto iconRect = [&]() -> std::optional<Rect> {
        for (const auto& item : engine::DrawList::Build(world).Items())
            if (item.source->GetGameObject().Name() == "Icon") return item.rect;
        return std::nullopt;
    };
    // The icon's centre is 360 + 50 = 410, and half of its 20 taken off gives 400.
    EXPECT_EQ(iconRect(), (Rect{400, 630, 20, 20}));

    struct Step {
        const char* name;
        std::function<void()> change;
        std::optional<Rect> icon;
    };
    // The steps add up: each starts from the state the one before left behind, so their order is
    // part of the expected values.
    const Step steps[] = {
        {"the panel moved",
         [&] {
             panel.SetAnchoredPosition({100, -100});
         },
         Rect{500, 530, 20, 20}},
        {"the panel scaled",
         [&] {
             // The scale doubles the icon's offset as well as its size. Its centre goes to 460 + 2
             // * 50 = 510 + 50 = 560, and with a width of 40 it starts at 540.
             panel.GetTransform().SetLocalScale({2, 2, 1});
         },
         Rect{540, 520, 40, 40}},
        {"the panel hidden", [&] { panel.GetGameObject().SetActive(false); }, std::nullopt},
        {"the panel moved while hidden, then shown",
         [&] {
             // The panel is still hidden from the step before, so this move happens while nothing
             // of it is drawn, and the next build must pick it up. The scale of 2 remains, giving
             // a centre of 360 + 100 = 460.
             panel.SetAnchoredPosition({0, 0});
             panel.GetGameObject().SetActive(true);
         },
         Rect{440, 620, 40, 40}},
        {"the icon disabled, then enabled",
         [&] {
             auto* image = world.FindByName("Icon")->GetComponent<engine::Image>();
             image->SetEnabled(false);
             // A build in the middle makes the list see the disabled state; otherwise switching
             // off and on again between two builds would prove nothing.
             EXPECT_FALSE(iconRect().has_value());
             image->SetEnabled(true);
         },
         Rect{440, 620, 40, 40}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(iconRect(), step.icon);
    }
}

TEST_F(DrawListTest, ParticlesUnderACanvasDrawAtTheirHierarchyPlace) {
    auto& canvas = uitest::MakeCanvas(world, "Canvas");
    uitest::MakeImage(world, canvas.GetGameObject(), "Before");
    auto& burst = uitest::MakeRect(world, canvas.GetGameObject(), "Burst", {100, 0}, {10, 10})
                      .GetGameObject()
                      .AddComponent<engine::ParticleSystem>();
    uitest::MakeImage(world, canvas.GetGameObject(), "After");
    burst.Play();
    // Time moves only here, so the particles and their count stay the same through all the builds
    // below.
    burst.Simulate(0.25f);
    ASSERT_FALSE(burst.Particles().empty());
    const std::size_t count = burst.Particles().size();
    const auto particles = [&] {
        std::vector<engine::DrawItem> found;
        for (auto& item : engine::DrawList::Build(world).Items())
            if (item.kind == engine::DrawKind::Particle) found.push_back(std::move(item));
        return found;
    };

    std::vector<std::string> expected{"Before"};
    // Every particle is an item of its own, and all of them sit between the two images.
    expected.insert(expected.end(), count, "Burst");
    expected.push_back("After");
    EXPECT_EQ(Names(), expected);
    // The canvas centre plus the holder's offset of 100.
    const Vector2 emitter{460, 640};
    const Vector2 first = burst.Particles().front().position;
    struct Case {
        const char* name;
        bool camera;
        engine::ParticleScalingMode mode;
        float unit; // screen units per unit of the particle system
    };
    // The case without a camera has to be first, because the camera made for the second one stays
    // for the third. Local scaling then turns one particle unit into 1280 / 10 = 128 pixels.
    const Case cases[] = {
        {"no camera: canvas units", false, engine::ParticleScalingMode::Local, 1},
        {"scaled with the hierarchy: canvas units", true, engine::ParticleScalingMode::Hierarchy, 1},
        {"local scaling: world units as the camera shows them", true, engine::ParticleScalingMode::Local, 128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps the third case from adding a second camera.
        if (c.camera && !engine::Camera::AnyAlive()) MakeCamera();
        burst.SetScalingMode(c.mode);
        const auto items = particles();
        ASSERT_EQ(items.size(), count);
        EXPECT_EQ(items[0].sortingLayer, "UI");
        EXPECT_NEAR(items[0].rect.width, burst.ParticleSize() * c.unit, 1e-3);
        // A particle's position is relative to the emitter, so only that part is multiplied by the
        // unit.
        EXPECT_NEAR(items[0].rect.Center().x, emitter.x + first.x * c.unit, 1e-3);
        EXPECT_NEAR(items[0].rect.Center().y, emitter.y + first.y * c.unit, 1e-3);
    }
}

TEST_F(DrawListTest, MirroredSpritesAreFlippedAndWorldSpritesNeedACamera) {
    auto& guest = MakeSprite("guest", "2D", 0);
    guest.GetTransform().SetLocalScale({-1, 1, 1});
    // The sprite is there, but no camera exists yet to place it on the screen.
    EXPECT_TRUE(engine::DrawList::Build(world).Items().empty());

    MakeCamera();
    const auto items = engine::DrawList::Build(world).Items();
    ASSERT_EQ(items.size(), 1u);
    // The negative scale turns into a flag. Width stays positive and rotation stays 0, so a
    // mirrored sprite is not mistaken for one turned by 180 degrees.
    EXPECT_TRUE(items[0].flipX);
    EXPECT_EQ(items[0].rotation, 0);
    // A 10-unit-high view on 1280 pixels: one unit is 128 pixels both ways.
    EXPECT_NEAR(items[0].rect.width, 128, 1e-3);
    EXPECT_NEAR(items[0].rect.height, 128, 1e-3);
}

TEST_F(DrawListTest, AnArmatureDrawsItsPartsInSlotOrderAtItsOwnLayerAndOrder) {
    engine::SpriteAtlas atlas;
    atlas.AddFile(R"({ "sprites": { "leg": { "size": [20, 40] }, "torso": { "size": [50, 60] } } })", "test");
    // The description has to be registered before Build can find it by name. The torso is listed
    // first but has z 2, so the leg is drawn before it.
    engine::ArmatureSystem::Of(world).Registry().LoadText(
        R"({ "name": "walker", "armatures": [ { "name": "walker", "slots": [
            { "name": "torso", "y": 60, "z": 2, "displays": [ "torso" ] },
            { "name": "leg", "y": 20, "displays": [ "leg" ] } ] } ] })",
        "walker.json");
    MakeCamera();
    MakeSprite("behind", "2D", 4);
    MakeSprite("before", "2D", 6);
    auto& walker = world.CreateGameObject("walker").AddComponent<engine::ArmatureComponent>();
    ASSERT_TRUE(walker.GetArmature().Build("walker"));
    walker.SetSortingLayerName("2D");
    // Order 5 puts both parts between the sprites at 4 and 6, although the walker was created
    // after them.
    walker.SetSortingOrder(5);
    walker.SetColor({1, 1, 1, 0.5f});
    const auto items = engine::DrawList::Build(world).Items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"behind", "walker", "walker", "before"}));
    EXPECT_EQ(items[1].sprite, "leg");
    EXPECT_EQ(items[2].sprite, "torso");
    EXPECT_EQ(items[1].kind, engine::DrawKind::Sprite);
    // The armature's colour reaches its parts, so the half alpha shows on the torso item.
    EXPECT_FLOAT_EQ(items[2].color.a, 0.5f);
    // 128 screen pixels to the unit, 100 skeleton pixels to the unit.
    EXPECT_NEAR(items[2].rect.height, 0.6 * 128, 1e-3);
    // The slots sit at y 60 and y 20, so 40 skeleton pixels, or 0.4 units, lie between the
    // centres. The torso is the higher one.
    EXPECT_NEAR(items[2].rect.Center().y - items[1].rect.Center().y, 0.4 * 128, 1e-3);

    // Disabling the component removes both of its parts and leaves the two sprites.
    walker.SetEnabled(false);
    EXPECT_EQ(engine::DrawList::Build(world).Items().size(), 2u);
}

TEST_F(DrawListTest, AnArmatureUnderACanvasDrawsInItsHierarchyPlaceInCanvasUnits) {
    engine::SpriteAtlas atlas;
    atlas.AddFile(R"({ "sprites": { "face": { "size": [60, 40] } } })", "test");
    engine::ArmatureSystem::Of(world).Registry().LoadText(
        R"({ "name": "host", "armatures": [ { "name": "host", "slots": [ { "name": "face", "displays": [ "face" ] } ] } ] })",
        "host.json");
    auto& canvas = uitest::MakeCanvas(world, "Page");
    uitest::MakeImage(world, canvas.GetGameObject(), "back");
    engine::RectTransform& holder = uitest::MakeRect(world, canvas.GetGameObject(), "holder", {100, 50});
    // 100 skeleton pixels make one unit, so a scale of 100 brings the face back to its 60 by 40 in
    // canvas units. No camera is needed for this.
    holder.GetTransform().SetLocalScale({100, 100, 1}); // a figure in a page, as the new-factory page places one
    auto& host = holder.GetGameObject().AddComponent<engine::ArmatureComponent>();
    ASSERT_TRUE(host.GetArmature().Build("host"));
    uitest::MakeImage(world, canvas.GetGameObject(), "front");
    EXPECT_EQ(Names(), (std::vector<std::string>{"back", "holder", "front"}));
    const auto items = engine::DrawList::Build(world).Items();
    EXPECT_NEAR(items[1].rect.width, 60, 1e-3);
    EXPECT_NEAR(items[1].rect.height, 40, 1e-3);
    EXPECT_NEAR(items[1].rect.Center().x, 360 + 100, 1e-3);
}

TEST_F(DrawListTest, MeshHooksGiveTrianglesInScreenSpace) {
    auto& canvas = uitest::MakeCanvas(world, "Canvas");
    auto& image = uitest::MakeImage(world, canvas.GetGameObject(), "Gradient", {0, 0}, {100, 100});
    image.SetVertexModifier([](engine::Mesh& mesh) {
        // Of the four vertices only index 1 is reached, as the next index would be 4. One changed
        // corner is enough to show that the modifier's edits arrive in the item.
        for (std::size_t i = 1; i < mesh.vertices.size(); i += 3)
            mesh.vertices[i].color = {1, 0, 0, 1};
    });
    const auto items = engine::DrawList::Build(world).Items();
    ASSERT_EQ(items.size(), 1u);
    ASSERT_EQ(items[0].vertices.size(), 4u);
    // The image covers 310 to 410 across and 590 to 690 upwards, so this is its upper left corner,
    // already in screen space.
    EXPECT_EQ(items[0].vertices[1].position, (Vector2{310, 690}));
    EXPECT_EQ(items[0].vertices[1].color, (engine::Color{1, 0, 0, 1}));
    // Two triangles share the diagonal between vertices 0 and 2.
    EXPECT_EQ(items[0].indices, (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0}));
}

TEST_F(DrawListTest, MeshItemsKeepTheirTintAndTextsNameTheirGlyphs) {
    auto& canvas = uitest::MakeCanvas(world, "Canvas");
    auto& line = uitest::MakeImage(world, canvas.GetGameObject(), "Line");
    // A hook that adds nothing still yields an item marked as a mesh, with no vertices, so a
    // reader of the list must accept an empty mesh.
    line.SetPopulateHook([](const engine::Graphic&, engine::Mesh&) {}); // no points yet
    auto& label = uitest::MakeRect(world, canvas.GetGameObject(), "Label", {0, -200}, {300, 50});
    auto& text = label.GetGameObject().AddComponent<engine::Text>();
    text.SetText("金 币");
    text.SetTint({0.5f, 0.5f, 0.5f, 1});
    // The modifier changes nothing; it is here so that the text is given out as a mesh.
    text.SetVertexModifier([](engine::Mesh&) {});

    const auto items = engine::DrawList::Build(world).Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(items[0].hasMesh);
    EXPECT_TRUE(items[0].vertices.empty());
    EXPECT_TRUE(items[1].hasMesh);
    // The space has no glyph, which leaves two glyphs with four vertices each, eight in all.
    EXPECT_EQ(items[1].glyphs, U"金币");
    ASSERT_EQ(items[1].vertices.size(), 8u);
    EXPECT_EQ(items[1].vertices[0].color, (engine::Color{0.5f, 0.5f, 0.5f, 1})) << "a button's tint shows on meshes";
}

TEST_F(DrawListTest, GraphicEffectsAddShadowsAnOverlayAndFade) {
    auto& canvas = uitest::MakeCanvas(world, "Canvas");
    auto& holder = uitest::MakeRect(world, canvas.GetGameObject(), "Holder");
    // The scale sits on the parent, so the effects below must use the scale the graphic has on
    // screen and not its own.
    holder.GetTransform().SetLocalScale({2, 2, 1});
    auto& image = uitest::MakeImage(world, holder.GetGameObject(), "Badge");
    auto& object = image.GetGameObject();
    auto& outline = object.AddComponent<engine::Shadow>();
    outline.style = engine::ShadowStyle::Outline8;
    outline.effectDistance = {2, 3};
    outline.effectColor = {0, 0, 0, 1};
    // Above the top of the range on purpose: the strength has to come out as 1.
    object.AddComponent<engine::ImageEffect>().colorFactor = 1.5f;
    object.AddComponent<engine::Dissolve>().effectFactor = 0.25f;
    auto& unused = object.AddComponent<engine::Shadow>();
    unused.SetEnabled(false);

    auto items = engine::DrawList::Build(world).Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FLOAT_EQ(items[0].scale, 2);
    ASSERT_EQ(items[0].shadows.size(), 8u) << "the disabled shadow adds none";
    // The distance (2, 3) is doubled to (4, 6). The last of the eight copies is straight below, at
    // (0, -6), so the outline has sides as well as corners.
    EXPECT_EQ(items[0].shadows[0].offset, (Vector2{4, 6})) << "the distance scales with the graphic";
    EXPECT_EQ(items[0].shadows[7].offset, (Vector2{0, -6}));
    EXPECT_FLOAT_EQ(items[0].overlayStrength, 1) << "clamped";
    // Dissolving by 0.25 leaves 1 - 0.25 of the alpha.
    EXPECT_FLOAT_EQ(items[0].alpha, 0.75f);

    holder.GetTransform().SetLocalRotationZ(90);
    items = engine::DrawList::Build(world).Items();
    // A quarter turn takes (x, y) to (-y, x), so (4, 6) becomes (-6, 4).
    EXPECT_NEAR(items[0].shadows[0].offset.x, -6, 1e-4) << "and turns with it";
    EXPECT_NEAR(items[0].shadows[0].offset.y, 4, 1e-4);
}

} // namespace
