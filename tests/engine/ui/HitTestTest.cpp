/*
 * Checks which object a screen point belongs to when world pictures, a world-space tap area and
 * screen canvases lie over one another. The first fixture builds a fixed scene; its tests ask
 * HitAt over a DrawList for the object found, or feed presses to an EventSystem and read the log
 * that the scene's handlers share. The second fixture adds a spotlight overlay whose hole passes
 * points to a chosen target. The object hit and the object that handles the press can differ, so
 * the spotlight cases state both.
 */
#include "engine/ui/HitTest.h"

#include "engine/render2d/Camera.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using engine::Vector2;

namespace {

// Notes the presses and releases its object takes.
class TapLog : public engine::Behaviour, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    // One log is shared by the whole scene, so its order is the order of delivery. The handlers
    // use it unchecked: it has to be set before the first press, as TakesTaps does.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(const engine::PointerEventData&) override { log->push_back(GetGameObject().Name() + " down"); }
    void OnPointerUp(const engine::PointerEventData&) override { log->push_back(GetGameObject().Name() + " up"); }
};

// A spotlight's overlay: takes every point but those inside its hole, which it holds for its target.
class Hole : public engine::Behaviour, public engine::RaycastFilter, public engine::HitTargetOverride {
public:
    engine::Ref<engine::GameObject> target;
    engine::Rect hole;
    bool IsRaycastLocationValid(Vector2 at) const override { return !target || !hole.Contains(at); }
    // Gives a target just where the filter above refuses the point, so the overlay and the target
    // do not both answer. With no target set the filter accepts everything and this returns null.
    engine::GameObject* HitTargetFor(Vector2 at) const override {
        return IsRaycastLocationValid(at) ? nullptr : target.Get();
    }
};

// A floor seen by a camera (128 pixels to the unit, the origin at the screen's centre 360, 640): a station's
// invisible tap area under a guest's picture, a waiter and a faded-out figure over both, and a screen canvas above the
// world.
class HitTestTest : public ::testing::Test {
protected:
    // In units, the guest covers x from 0 to 1, the waiter from -1 to 0 and the hidden figure from
    // -0.5 to 0.5. The waiter gets no handler, so a point on it has to fall through to the
    // station.
    HitTestTest() {
        world.CreateGameObject("Camera").AddComponent<engine::Camera>();
        TakesTaps(TapArea("station", {3, 3}));
        TakesTaps(Picture("guest", 5, {0.5f, 0, 0}).GetGameObject());
        Picture("waiter", 10, {-0.5f, 0, 0});
        auto& hidden = Picture("hidden", 20, {0, 0, 0});
        hidden.SetColor({1, 1, 1, 0});
        TakesTaps(hidden.GetGameObject());
        engine::Canvas& hud = uitest::MakeCanvas(world, "hud");
        uitest::MakeImage(world, hud.GetGameObject(), "panel", {0, -128}, {256, 40}).SetRaycastTarget(false);
        TakesTaps(uitest::MakeImage(world, hud.GetGameObject(), "button", {0, 256}, {100, 100}).GetGameObject());
    }

    // Takes its size in world units: {3, 3} becomes 300 by 300 on the canvas, and the 0.01 scale
    // brings that back to 3 by 3 units, 384 pixels a side on the screen.
    engine::GameObject& TapArea(const std::string& name, Vector2 units) {
        engine::GameObject& area = world.CreateGameObject(name);
        auto& rect = area.AddComponent<engine::RectTransform>();
        auto& canvas = area.AddComponent<engine::Canvas>();
        canvas.SetRenderMode(engine::RenderMode::WorldSpace);
        canvas.SetSortingLayerName("2D");
        rect.SetSizeDelta(units * 100);
        area.GetTransform().SetLocalPosition({0, 0, 0});
        area.GetTransform().SetLocalScale({0.01f, 0.01f, 1});
        // Alpha 0 hides the area, yet it still has to catch taps; the "hidden" sprite, also at
        // alpha 0, must not.
        area.AddComponent<engine::Image>().SetColor({1, 1, 1, 0});
        return area;
    }

    engine::SpriteRenderer& Picture(const std::string& name, int order, engine::Vector3 at) {
        auto& renderer = world.CreateGameObject(name).AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite("figure");
        renderer.SetSize({1, 1});
        renderer.SetSortingLayerName("2D");
        renderer.SetSortingOrder(order);
        renderer.GetTransform().SetPosition(at);
        return renderer;
    }

    void TakesTaps(engine::GameObject& object) { object.AddComponent<TapLog>().log = &log; }

    // Screen(0, 2) is (360, 896), the middle of the button, which sits 256 pixels above the
    // centre.
    static Vector2 Screen(float x, float y) { return {360 + x * 128, 640 + y * 128}; }

    TestWorld test;
    engine::World& world = test.GetWorld();
    std::vector<std::string> log;
};

TEST_F(HitTestTest, TheTopMostDrawnThingThatTakesTapsGetsThePoint) {
    struct Case {
        const char* where;
        Vector2 at;
        const char* hit; // "" for nothing
        // True for a hit on a screen canvas. The station has a Canvas too, but in world space, so
        // it counts as the world.
        bool interface;
    };
    const Case cases[] = {
        {"the guest's picture over the station's area", Screen(0.9f, 0), "guest", false},
        {"a transparent picture and the waiter take none: the guest below", Screen(0.1f, 0.3f), "guest", false},
        {"the waiter over the bare area: the station", Screen(-0.9f, 0), "station", false},
        {"the station's area alone", Screen(1.3f, 1.3f), "station", false},
        {"an interface panel that catches nothing lets the world have it", Screen(-1.4f, -1), "station", false},
        {"an interface button over the world", Screen(0, 2), "button", true},
        {"nothing there", Screen(0, 4), "", false},
    };
    // One list serves all the cases because nothing in the scene changes between them.
    const engine::DrawList list = engine::DrawList::Build(world);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const auto hit = engine::HitAt(list, c.at);
        EXPECT_EQ(hit ? hit->object->Name() : "", c.hit);
        if (hit) {
            EXPECT_EQ(hit->interface, c.interface);
        }
    }
}

TEST_F(HitTestTest, APressAndItsReleaseReachTheUpperThingAlone) {
    engine::EventSystem events{world};
    // After the point come down, up and held: this call is the press, the next one the release.
    // The station lies under the guest here, and an entry from it would fail the comparison of the
    // log.
    events.Process({Screen(0.9f, 0), true, false, true});
    events.Process({Screen(0.9f, 0), false, true, false});
    EXPECT_EQ(log, (std::vector<std::string>{"guest down", "guest up"}));
    EXPECT_FALSE(events.IsPointerOverUI(Screen(0.9f, 0)));
    EXPECT_TRUE(events.IsPointerOverUI(Screen(0, 2)));
}

} // namespace

// Over the floor and the interface, a spotlight whose hole shows a guest's order bubble (a star dropped over it), the
// station, or a card whose price is a plain picture beside its button.
class HeldPointTest : public HitTestTest {
protected:
    HeldPointTest() {
        engine::GameObject& guest = *world.FindByName("guest");
        auto& bubble = Picture("bubble", 6, {0.5f, 0.75f, 0});
        bubble.SetSize({0.5f, 0.5f});
        // The bubble has no handler of its own; as the guest's child it leaves the press to the
        // guest.
        bubble.GetTransform().SetParent(&guest.GetTransform());
        auto& star = Picture("star", 30, {0.5f, 0.75f, 0});
        star.SetSize({0.3f, 0.3f});
        TakesTaps(star.GetGameObject());
        engine::GameObject& hud = *world.FindByName("hud");
        // On the screen the card covers x 460 to 660 and y 190 to 290, the same as cardHole below.
        // The price fills its right half and the button its left, and just the button has a
        // handler.
        engine::GameObject& card = uitest::MakeRect(world, hud, "card", {200, -400}, {200, 100}).GetGameObject();
        uitest::MakeImage(world, card, "price", {50, 0}, {100, 100});
        TakesTaps(uitest::MakeImage(world, card, "buy", {-50, 0}, {100, 100}).GetGameObject());
        engine::Canvas& top = uitest::MakeCanvas(world, "spotlight", "UI", 10);
        auto& overlay = uitest::MakeImage(world, top.GetGameObject(), "overlay", {0, 0}, {720, 1280});
        TakesTaps(overlay.GetGameObject());
        hole = &overlay.GetGameObject().AddComponent<Hole>();
    }

    void Aim(const char* target, engine::Rect around) {
        hole->target = target ? world.FindByName(target) : nullptr;
        hole->hole = around;
    }

    Hole* hole = nullptr;
};

TEST_F(HeldPointTest, APointInTheHoleGoesToTheTargetsOwnHandlersWhateverIsDrawnThere) {
    // Reaches about 0.05 units past the bubble on each side (77 pixels are some 0.6 units, the
    // bubble is 0.5), which leaves room for a point in the hole but off the picture, such as
    // (0.22, 0.47).
    const engine::Rect bubbleHole{Screen(0.2f, 0.45f).x, Screen(0.2f, 0.45f).y, 77, 77};
    const engine::Rect stationHole{Screen(-1.5f, -1.5f).x, Screen(-1.5f, -1.5f).y, 384, 384};
    const engine::Rect cardHole{460, 190, 200, 100};
    struct Case {
        const char* where;
        const char* target; // null: the overlay has none
        engine::Rect around;
        Vector2 at;
        const char* hit;
        // Follows the object hit, not the overlay: a held bubble counts as the world although the
        // overlay is on a screen canvas.
        bool interface;
        const char* pressed; // the object whose handler took the press
    };
    const Case cases[] = {
        {"the star over the bubble: the bubble, its guest's tap", "bubble", bubbleHole, Screen(0.5f, 0.75f), "bubble",
         false, "guest"},
        {"in the hole off the bubble's picture: still the bubble", "bubble", bubbleHole, Screen(0.22f, 0.47f), "bubble",
         false, "guest"},
        {"the guest over the station's area: the station", "station", stationHole, Screen(0.5f, 0), "station", false,
         "station"},
        {"the card's plain price: its button", "card", cardHole, {610, 240}, "buy", true, "buy"},
        {"the card's button", "card", cardHole, {510, 240}, "buy", true, "buy"},
        {"outside the hole: the overlay", "card", cardHole, Screen(0.5f, 0.75f), "overlay", true, "overlay"},
        {"no target: the overlay everywhere", nullptr, cardHole, {610, 240}, "overlay", true, "overlay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Aim(c.target, c.around);
        // Built after Aim, so that the list is made from the scene as this case sets it.
        const auto hit = engine::HitAt(engine::DrawList::Build(world), c.at);
        // The lines below read through the hit, so a miss has to end the test here.
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object->Name(), c.hit);
        EXPECT_EQ(hit->interface, c.interface);
        // A cleared log and a new event system keep one case's press out of the next.
        log.clear();
        engine::EventSystem events{world};
        events.Process({c.at, true, false, true});
        events.Process({c.at, false, true, false});
        EXPECT_EQ(log, (std::vector<std::string>{std::string(c.pressed) + " down", std::string(c.pressed) + " up"}));
    }
}
