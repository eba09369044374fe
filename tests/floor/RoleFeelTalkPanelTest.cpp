#include "floor/RoleFeelTalkPanel.h"

#include "engine/render2d/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "floor/GuestController.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kJson = std::filesystem::path(KELMAR2_SOURCE_DIR) / "resources" / "json";

nlohmann::json Table(const std::string& name) {
    return nlohmann::json::parse(std::ifstream(kJson / (name + ".json")));
}

// The longest product name of the shipped units, which a guest's wish line names.
std::string LongestProduct() {
    std::string longest;
    const nlohmann::json units = Table("sceneUnit");
    for (const auto& row : units["itemList"]) {
        std::string names = row.value("nameId", "");
        for (std::size_t from = 0; from <= names.size();) {
            const std::size_t to = std::min(names.find(',', from), names.size());
            const std::string name = names.substr(from, to - from);
            if (engine::DecodeUtf8(name).size() > engine::DecodeUtf8(longest).size()) longest = name;
            from = to + 1;
        }
    }
    return longest;
}

// Every line the shipped guests say, a wish naming the longest product.
std::vector<std::string> TalkLines() {
    const std::string product = LongestProduct();
    std::vector<std::string> lines;
    const nlohmann::json talk = Table("guestTalk");
    for (const auto& row : talk["itemList"]) {
        std::string line = row.value("content", "");
        if (const auto at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, product);
        lines.push_back(line);
    }
    return lines;
}

engine::Rect WorldBox(const engine::Component& part) {
    const auto corners = engine::RectTransform::Of(part.GetGameObject())->WorldCorners();
    return engine::Rect::FromMinMax({corners[0].x, corners[0].y}, {corners[2].x, corners[2].y});
}

} // namespace

// Whatever a shipped guest says, wherever it stands on the screen, its speech bubble shows the whole line on
// the screen, in lines of its own size with no character left alone on the last, inside its bubble whatever line
// came before, its pointer over the guest.
TEST(RoleFeelTalkPanel, EveryShippedLineShowsWholeInsideTheScreenOverItsGuest) {
    GameFixture game;
    game.StartGame();
    engine::World& world = game.world.GetWorld();
    auto& camera = world.CreateGameObject("Camera").AddComponent<engine::Camera>();
    camera.SetOrthographicSize(6.4f / (2.0f * 720 / 1280));
    engine::GameObject* guest = game.ui.Get().Instantiate(world, "Prefab/Role/Guest_1");
    ASSERT_NE(guest, nullptr);
    auto* bubble = guest->GetComponentInChildren<RoleFeelTalkPanel>(true);
    ASSERT_NE(bubble, nullptr);
    bubble->GetGameObject().SetActive(true);
    const engine::Rect view = camera.WorldView();
    const std::vector<std::string> lines = TalkLines();
    ASSERT_GE(lines.size(), 30u);
    for (const float x : {view.x + 0.35f, 0.0f, view.x + view.width - 0.35f}) {
        guest->GetTransform().SetPosition({x, 0, 0});
        for (const std::string& line : lines) {
            SCOPED_TRACE(testing::Message() << line << " at x " << x);
            bubble->ShowTalk(line, false);
            game.world.Step(RoleFeelTalkPanel::TypeSeconds + 0.1);
            const engine::Text& text = *bubble->text_talk;
            ASSERT_EQ(text.GetText(), line);
            const auto shown = text.Lines();
            const float lineHeight = engine::FontMetrics::Current().LineHeight(static_cast<float>(text.FontSize()));
            EXPECT_LE(static_cast<float>(shown.size()) * lineHeight, text.Rect().Size().y + 0.01f);
            if (shown.size() > 1) {
                std::string last;
                for (const auto& run : shown.back().runs)
                    last += run.text;
                EXPECT_GT(engine::DecodeUtf8(last).size(), 1u) << "a character alone on the last line";
            }
            const engine::Rect box = WorldBox(*bubble->bg_talk);
            const engine::Rect words = WorldBox(text);
            EXPECT_GE(words.x, box.x) << "the line runs out of its bubble";
            EXPECT_LE(words.x + words.width, box.x + box.width) << "the line runs out of its bubble";
            EXPECT_LE(words.y + words.height, box.y + box.height) << "the line runs out of its bubble";
            EXPECT_GE(box.x, view.x);
            EXPECT_LE(box.x + box.width, view.x + view.width);
            const engine::Rect pointer = WorldBox(*bubble->img_arrow_down);
            EXPECT_NEAR(pointer.x + pointer.width / 2, x, 0.01f);
            EXPECT_GE(pointer.x, box.x);
            EXPECT_LE(pointer.x + pointer.width, box.x + box.width);
        }
    }
}

namespace {

bool Meet(const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect shared = engine::Rect::Intersection(a, b);
    return shared.width > 0 && shared.height > 0;
}

// Shipped guests on the main scene under a camera at the origin, each in the crowd it is given.
class TalkingGuests : public testing::Test {
protected:
    TalkingGuests() {
        game.StartGame();
        camera = &world.CreateGameObject("Camera").AddComponent<engine::Camera>();
        camera->SetOrthographicSize(6.4f / (2.0f * 720 / 1280));
    }

    struct Guest {
        engine::GameObject* figure;
        GuestController* controller;
        RoleFeelTalkPanel* bubble;

        void Says(const std::string& line) const { controller->Talk(line, false, false); }
    };

    Guest AddGuest(engine::GameObject& crowd, engine::Vector3 at) {
        engine::GameObject* figure = game.ui.Get().Instantiate(world, "Prefab/Role/Guest_1", &crowd.GetTransform());
        EXPECT_NE(figure, nullptr);
        if (!figure) return {};
        figure->GetTransform().SetPosition(at);
        auto* controller = figure->GetComponent<GuestController>();
        EXPECT_TRUE(controller && controller->feelTalkPanel);
        if (!controller || !controller->feelTalkPanel) return {};
        return {figure, controller, controller->feelTalkPanel.Get()};
    }

    static bool Talks(const Guest& guest) { return guest.bubble->panel_talk->ActiveSelf(); }

    GameFixture game;
    engine::World& world = game.world.GetWorld();
    engine::Camera* camera = nullptr;
};

} // namespace

// Of two guests of one crowd whose speech bubbles meet, the one who spoke first falls silent; bubbles apart, of
// two crowds, or whose newer neighbour has left the floor (hidden or destroyed) talk on.
TEST_F(TalkingGuests, OfTwoMeetingBubblesTheOneWhoSpokeFirstFallsSilent) {
    enum class Newer { Talks, Hidden, Destroyed };
    const struct {
        const char* name;
        float apart;
        bool oneCrowd;
        bool secondSpeaksFirst;
        Newer newer;
        bool firstTalks, secondTalks;
    } cases[] = {
        {"side by side", 0.5f, true, false, Newer::Talks, false, true},
        {"side by side, the second spoke first", 0.5f, true, true, Newer::Talks, true, false},
        {"far apart", 3.0f, true, false, Newer::Talks, true, true},
        {"side by side in two crowds", 0.5f, false, false, Newer::Talks, true, true},
        {"side by side, the newer one's guest gone back to its pool", 0.5f, true, false, Newer::Hidden, true, true},
        {"side by side, the newer one destroyed", 0.5f, true, false, Newer::Destroyed, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& crowd = world.CreateGameObject("crowd");
        engine::GameObject& otherCrowd = world.CreateGameObject("other crowd");
        Guest first = AddGuest(crowd, {-1, -2, 0});
        Guest second = AddGuest(c.oneCrowd ? crowd : otherCrowd, {-1 + c.apart, -2, 0});
        ASSERT_TRUE(first.bubble && second.bubble);
        Guest& earlier = c.secondSpeaksFirst ? second : first;
        Guest& later = c.secondSpeaksFirst ? first : second;
        game.world.Step(0.1);
        earlier.Says("你好");
        game.world.Step(0.1);
        later.Says("你好");
        EXPECT_EQ(Meet(WorldBox(*first.bubble->bg_talk), WorldBox(*second.bubble->bg_talk)), c.apart < 1);
        if (c.newer == Newer::Hidden) later.figure->SetActive(false);
        if (c.newer == Newer::Destroyed) world.DestroyImmediate(*later.figure);
        game.world.Step(0.1);
        EXPECT_EQ(Talks(first), c.firstTalks);
        if (c.newer != Newer::Destroyed) {
            EXPECT_EQ(Talks(second), c.secondTalks);
        }
        world.DestroyImmediate(crowd);
        world.DestroyImmediate(otherCrowd);
    }
}

// A guest standing behind the buttons down a side of the screen (the boosts at the right, the mystery guest's call
// at the left), whether he speaks there or walks there talking, falls silent, his bubble unable to slide out from
// under them; above, below or clear of them he talks on. The places are shares of the screen: from its left, and
// from its top to the bubble's middle.
TEST_F(TalkingGuests, ABubbleUnderTheButtonsDownASideFallsSilent) {
    const struct {
        const char* name;
        float fromLeft, fromTop;
        bool speaksThere;
        bool talks;
    } cases[] = {
        {"behind the boosts", 0.97f, 0.36f, true, false},
        {"walks behind the boosts", 0.97f, 0.36f, false, false},
        {"behind the mystery guest's call", 0.03f, 0.37f, true, false},
        {"walks behind the mystery guest's call", 0.03f, 0.37f, false, false},
        {"at the right, below the boosts", 0.97f, 0.62f, false, true},
        {"at the right, above the boosts", 0.97f, 0.14f, false, true},
        {"mid-screen, at the boosts' height", 0.5f, 0.36f, false, true},
        {"at the left, below the call", 0.03f, 0.6f, false, true},
    };
    engine::GameObject& crowd = world.CreateGameObject("crowd");
    Guest guest = AddGuest(crowd, {0, -2, 0});
    ASSERT_TRUE(guest.bubble);
    game.world.Step(0.1);
    guest.Says("你好");
    game.world.Step(0.1);
    ASSERT_TRUE(Talks(guest));
    const engine::Vector3 start = guest.figure->GetTransform().Position();
    const engine::Rect box = WorldBox(*guest.bubble->bg_talk);
    const float bubbleAbove = box.y + box.height / 2 - start.y;
    const engine::Rect view = camera->WorldView();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const float middle = view.y + view.height * (1 - c.fromTop);
        const engine::Vector3 there{view.x + view.width * c.fromLeft, middle - bubbleAbove, 0};
        guest.figure->GetTransform().SetPosition(c.speaksThere ? there : start);
        guest.Says("你好");
        game.world.Step(0.1);
        guest.figure->GetTransform().SetPosition(there);
        game.world.Step(0.1);
        EXPECT_EQ(Talks(guest), c.talks);
    }
}
