/*
 * Feeds atlas texts to SpriteAtlas and checks what can be found in it afterwards and what was
 * logged. AddFile takes JSON text and a name for it, while Load fetches texts through a reader
 * function such as ReadShipped. A fault in one entry costs that entry or just the faulty setting,
 * and the other sprites stay usable. Atlases also share one piece of state, the current atlas,
 * which follows their lifetimes.
 */
#include "engine/render2d/SpriteAtlas.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Takes a path without its extension, relative to the resources folder. A file that can't be
// opened gives nullopt, which differs from an empty file's empty string.
std::optional<std::string> ReadShipped(const std::string& path) {
    std::ifstream file(std::string(KELMAR2_SOURCE_DIR) + "/resources/" + path + ".json");
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(SpriteAtlas, AMissingSpriteIsNullAndLoggedOnce) {
    engine::LogCapture log;
    engine::SpriteAtlas atlas;
    atlas.AddFile(R"({"sprites": {"coin": {"size": [48, 32], "color": "#FFCC00"}}})", "test");
    const engine::Sprite* coin = atlas.Find("coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->size, (engine::Vector2{48, 32}));
    // CC is 204, and 204 / 255 = 0.8. Alpha is 1 when the colour has no fourth pair.
    EXPECT_EQ(coin->color, (engine::Color{1, 0.8f, 0, 1}));

    EXPECT_EQ(atlas.Find("ghost"), nullptr);
    // The second lookup is deliberate: it must return null again without adding a second log line.
    EXPECT_EQ(atlas.Find("ghost"), nullptr);
    int lines = 0;
    for (const auto& line : log.Lines())
        lines += line.find("sprite 'ghost' is not in the atlas") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST(SpriteAtlas, BrokenEntriesAreSkippedAndTheRestKept) {
    engine::LogCapture log;
    engine::SpriteAtlas atlas;
    EXPECT_FALSE(atlas.AddFile("not json", "broken"));
    // The result speaks for the file as a whole: it is true here although two of the three entries
    // are faulty. An entry without a size is dropped, while one with an unreadable colour is kept
    // in the default grey.
    EXPECT_TRUE(atlas.AddFile(R"({"pixelsPerUnit": 50, "sprites": {"nosize": {}, "badcolor": {"size": [10, 10],
        "color": "orange"}, "ok": {"size": [100, 50], "picture": "atlas/pictures/ok.png"}}})",
                              "mixed"));
    EXPECT_FALSE(atlas.Contains("nosize"));
    ASSERT_TRUE(atlas.Contains("badcolor"));
    EXPECT_EQ(atlas.Find("badcolor")->color, (engine::Color{0.6f, 0.6f, 0.6f, 1}));
    // At 50 pixels per unit, 100 by 50 pixels make 2 by 1 world units.
    EXPECT_EQ(atlas.Find("ok")->WorldSize(), (engine::Vector2{2, 1}));
    EXPECT_EQ(atlas.Find("ok")->picture, "atlas/pictures/ok.png");
    EXPECT_TRUE(log.Contains("not an atlas file"));
    EXPECT_TRUE(log.Contains("'nosize' has no size"));
}

TEST(SpriteAtlas, BordersAreReadAndBadOnesLeftOut) {
    engine::LogCapture log;
    engine::SpriteAtlas atlas;
    // The four numbers are left, bottom, right and top. "overlapping" is bad because 60 + 50 = 110
    // is more than its width of 100.
    atlas.AddFile(R"({"sprites": {
        "panel": {"size": [100, 60], "border": [20, 10, 30, 12]},
        "negative": {"size": [100, 60], "border": [-1, 0, 0, 0]},
        "three": {"size": [100, 60], "border": [1, 2, 3]},
        "overlapping": {"size": [100, 60], "border": [60, 0, 50, 0]},
        "plain": {"size": [100, 60]}}})",
                  "borders");
    const engine::SpriteBorder panel = atlas.Find("panel")->border;
    EXPECT_EQ(panel.left, 20);
    EXPECT_EQ(panel.bottom, 10);
    EXPECT_EQ(panel.right, 30);
    EXPECT_EQ(panel.top, 12);
    for (const char* name : {"negative", "three", "overlapping", "plain"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(atlas.Contains(name)) << "a bad border keeps the sprite";
        EXPECT_FALSE(atlas.Find(name)->border.Any());
    }
    EXPECT_TRUE(log.Contains("'overlapping' has a bad border"));
    // Leaving the border out is allowed and passes without a message, unlike giving a bad one.
    EXPECT_FALSE(log.Contains("'plain' has a bad border"));
}

TEST(SpriteAtlas, TheNewestAtlasIsCurrentUntilItGoes) {
    engine::SpriteAtlas outer;
    engine::Sprite sprite;
    sprite.name = "outer";
    outer.Add(sprite);
    {
        // The inner block ends this atlas's life early, and its end must make the outer atlas
        // current again.
        engine::SpriteAtlas inner;
        EXPECT_EQ(&engine::SpriteAtlas::Current(), &inner);
    }
    EXPECT_EQ(&engine::SpriteAtlas::Current(), &outer);
}

TEST(SpriteAtlas, TheShippedDefaultAtlasReads) {
    engine::SpriteAtlas atlas;
    atlas.Load(ReadShipped, {"atlas/default"});
    EXPECT_TRUE(atlas.Contains("btn_close"));
    // A loose lower bound, so that adding sprites to the shipped atlas does not break the test.
    EXPECT_GT(atlas.Count(), 5u);
}

} // namespace
