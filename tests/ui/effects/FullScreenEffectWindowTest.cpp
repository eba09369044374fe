// The world's own figures and marks in a real window: a new chef's showcase draws the chef over the dimming, and a
// tap on the open floor leaves its ring there.
#include "app/DesktopGame.h"
#include "core/Announce.h"
#include "core/GeneralUtils.h"
#include "core/ObserverConfig.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "economy/UnitData.h"
#include "economy/UnitItem.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "floor/ChefController.h"
#include "tests/support/GameUi.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/WindowTest.h"
#include "ui/decorators/Ripple.h"
#include "ui/effects/FullScreenEffect.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

class WorldFiguresWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (!IsSkipped()) StorePastTheTutorial();
    }

    // Where anything drawn by `owner` (itself or a part beneath it) comes first in the drawing order.
    static std::optional<std::size_t> DrawnAt(engine::World& world, const engine::GameObject& owner) {
        const engine::DrawList list = engine::DrawList::Build(world);
        for (std::size_t i = 0; i < list.Items().size(); ++i) {
            const engine::Component* source = list.Items()[i].source.Get();
            if (source && source->GetGameObject().GetTransform().IsChildOf(owner.GetTransform())) return i;
        }
        return std::nullopt;
    }
};

TEST_F(WorldFiguresWindow, ANewChefIsShownOverTheDimming) {
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterMainScene(*run));
    auto* floor = dynamic_cast<FactoryItem*>(FactoryManager::Instance()->GetFactoryItem(1));
    ASSERT_TRUE(floor && floor->unitItemList.size() > 1);
    // The second counter opens, as its first level-up opens it, and its chef comes into service.
    UnitItem* counter = floor->unitItemList.at(1).Get();
    ASSERT_TRUE(counter && counter->unitData());
    counter->unitData()->SetLevel(1);
    counter->unitData()->SetIsUnlock(true);
    Announce(ObserverConfig::unit_change, 1, counter->unitID);
    ASSERT_NE(ShownShowcase(), nullptr) << "the second counter's chef comes with its showcase";
    Wait(*run, 1.2);

    const engine::GameObject& chef = counter->chefList.at(0)->GetGameObject();
    const auto dim = DrawnAt(run->GetWorld(), ShownShowcase()->img_bg->GetGameObject());
    const auto lifted = DrawnAt(run->GetWorld(), chef);
    ASSERT_TRUE(dim && lifted);
    EXPECT_GT(*lifted, *dim);
    const engine::SurfaceHandle shot = Screenshot(*run, "chef_showcase.png");
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_GE(testing_support::DistinctColours(shot.get()), 8u);
}

TEST_F(WorldFiguresWindow, ATapOnTheOpenFloorLeavesARing) {
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterMainScene(*run));
    // Left of the counters, below the top panels and above the upgrade buttons.
    const engine::Vector2 floorSpot{200, 420};
    ASSERT_FALSE(GeneralUtils::IsTouchUI(floorSpot));
    const engine::WindowPoint at =
        run->Window().CurrentLetterbox().ToWindow({floorSpot.x, engine::designHeight - floorSpot.y});
    testing_support::PushLeftButton(SDL_MOUSEBUTTONDOWN, run->Window().WindowId(), at.x, at.y);
    ASSERT_TRUE(run->Frame());
    testing_support::PushLeftButton(SDL_MOUSEBUTTONUP, run->Window().WindowId(), at.x, at.y);
    Wait(*run, 0.2);

    const Ripple* ring = run->GetWorld().FindObjectOfType<Ripple>();
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(DrawnAt(run->GetWorld(), ring->GetGameObject()));
    const engine::SurfaceHandle shot = Screenshot(*run, "tap_ripple.png");
    ASSERT_NE(shot, nullptr) << IMG_GetError();
}

} // namespace
