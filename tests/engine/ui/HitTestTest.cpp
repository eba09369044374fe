#include "engine/ui/HitTest.h"

#include "engine/render2d/Camera.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Vector2;

namespace {

// Notes the presses and releases its object takes.
class TapLog : public engine::Behaviour, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(const engine::PointerEventData&) override { log->push_back(GetGameObject().Name() + " down"); }
    void OnPointerUp(const engine::PointerEventData&) override { log->push_back(GetGameObject().Name() + " up"); }
};

// A floor seen by a camera (128 pixels to the unit, the origin at the screen's centre 360, 640): a station's
// invisible tap area under a guest's picture, a waiter and a faded-out figure over both, and a screen canvas above the
// world.
class HitTestTest : public ::testing::Test {
protected:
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

    engine::GameObject& TapArea(const std::string& name, Vector2 units) {
        engine::GameObject& area = world.CreateGameObject(name);
        auto& rect = area.AddComponent<engine::RectTransform>();
        auto& canvas = area.AddComponent<engine::Canvas>();
        canvas.SetRenderMode(engine::RenderMode::WorldSpace);
        canvas.SetSortingLayerName("2D");
        rect.SetSizeDelta(units * 100);
        area.GetTransform().SetLocalPosition({0, 0, 0});
        area.GetTransform().SetLocalScale({0.01f, 0.01f, 1});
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
    events.Process({Screen(0.9f, 0), true, false, true});
    events.Process({Screen(0.9f, 0), false, true, false});
    EXPECT_EQ(log, (std::vector<std::string>{"guest down", "guest up"}));
    EXPECT_FALSE(events.IsPointerOverUI(Screen(0.9f, 0)));
    EXPECT_TRUE(events.IsPointerOverUI(Screen(0, 2)));
}

} // namespace
