/*
 * Checks how a SpriteManager finds sprites by name, what it logs when it finds none, and how the
 * picture for a language is chosen. The fixture gives the manager no atlas. Merely constructing a
 * SpriteAtlas in a test is enough for lookups to use it, so that declaration is part of the setup.
 */
#include "core/SpriteManager.h"

#include "core/GeneralUtils.h"
#include "engine/platform/Log.h"
#include "engine/render2d/SpriteAtlas.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

engine::Sprite SpriteOf(std::string name, engine::Vector2 size) {
    engine::Sprite sprite;
    sprite.name = std::move(name);
    sprite.size = size;
    return sprite;
}

class SpriteManagerTest : public ::testing::Test {
protected:
    TestWorld test;
    // Initialised from the world above, so it must stay declared after test.
    SpriteManager& manager = test.GetWorld().CreateGameObject("SpriteManager").AddComponent<SpriteManager>();
    engine::LogCapture log;

    // Matches a fragment, not a whole line, so once-only logging can be checked without fixing the
    // full wording.
    static int LinesWith(const engine::LogCapture& capture, const std::string& fragment) {
        int count = 0;
        for (const auto& line : capture.Lines())
            count += line.find(fragment) != std::string::npos ? 1 : 0;
        return count;
    }
};

TEST_F(SpriteManagerTest, FindsASpriteOfTheInterfaceAtlasByName) {
    engine::SpriteAtlas atlas;
    atlas.Add(SpriteOf("btn_close", {64, 64}));
    const engine::Sprite* sprite = manager.GetSprite("btn_close");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "btn_close");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SpriteManagerTest, AMissingSpriteIsNullAndLoggedOnce) {
    engine::SpriteAtlas atlas;
    atlas.Add(SpriteOf("btn_close", {64, 64}));
    EXPECT_EQ(manager.GetSprite("btn_open"), nullptr);
    EXPECT_EQ(manager.GetSprite("btn_open"), nullptr);
    EXPECT_EQ(LinesWith(log, "btn_open"), 1);
}

TEST_F(SpriteManagerTest, WithoutAnAtlasEverySpriteIsNullAndThatIsLoggedOnce) {
    EXPECT_EQ(manager.GetSprite("btn_close"), nullptr);
    // Asks for a different name than before: a single line then shows that the missing atlas is
    // reported once, not once per sprite.
    EXPECT_EQ(manager.GetSprite("btn_open"), nullptr);
    EXPECT_EQ(LinesWith(log, "SpriteManager has no sprite atlas"), 1);
}

TEST_F(SpriteManagerTest, AnAtlasHandedToItIsUsedInsteadOfTheCurrentOne) {
    engine::SpriteAtlas interfaceAtlas;
    interfaceAtlas.Add(SpriteOf("btn_close", {64, 64}));
    engine::SpriteAtlas later;
    later.Add(SpriteOf("coin", {32, 32}));
    manager.SetAtlas(&interfaceAtlas);
    EXPECT_NE(manager.GetSprite("btn_close"), nullptr);
    // The coin exists only in the atlas constructed second, so null here shows that the lookup
    // stays with the one that was set and does not fall back.
    EXPECT_EQ(manager.GetSprite("coin"), nullptr);
}

TEST_F(SpriteManagerTest, ALanguageSpriteIsThePictureNameWithTheSystemLanguageSuffix) {
    engine::SpriteAtlas atlas;
    atlas.Add(SpriteOf("title", {100, 40}));
    atlas.Add(SpriteOf("title_en", {120, 40}));
    const SystemLanguage before = GeneralUtils::GetSystemLanguage();
    GeneralUtils::SetSystemLanguage(SystemLanguage::English);
    const engine::Sprite* sprite = SpriteManager::GetLanguageSprite("title");
    // The language is global state, so it is put back before the assertions; a failing ASSERT
    // leaves the test at once and would keep English set for later tests.
    GeneralUtils::SetSystemLanguage(before);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "title_en");
}

TEST(SpriteManager, ALanguageSpriteWithoutAManagerIsNullAndLogged) {
    TestWorld test;
    engine::SpriteAtlas atlas;
    atlas.Add(SpriteOf("title", {100, 40}));
    engine::LogCapture log;
    // The atlas does hold this picture, so the null can only come from the absent manager.
    EXPECT_EQ(SpriteManager::GetLanguageSprite("title"), nullptr);
    EXPECT_TRUE(log.Contains("No SpriteManager in the scene to show picture title"));
}

} // namespace
