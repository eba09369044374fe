#include "floor/RoleFeelTalkPanel.h"

#include "engine/render2d/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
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
