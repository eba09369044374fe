/*
 * Checks that UI images, raw images and sprite renderers take the variant of their picture that
 * fits the system language. A test sets the language, builds an object with a source picture and a
 * language component, then runs a frame, in which the component starts and makes its choice. The
 * choice follows from the base name: a suffix is added for the language and the result is looked
 * up among the sprites of the atlas. The system language is static state shared by all tests, so a
 * scoped guard puts it back.
 */
#include "app/GameComponents.h"
#include "core/ImageLanguageUtils.h"
#include "core/ImageLanguageUtilsEx.h"
#include "core/SpriteLanguageUtils.h"

#include "core/GeneralUtils.h"
#include "engine/components/EngineComponents.h"
#include "engine/platform/Log.h"
#include "engine/render2d/SpriteAtlas.h"
#include "engine/res/Templates.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// Fills just the name and the size, which are what the tests compare.
engine::Sprite SpriteOf(std::string name, engine::Vector2 size) {
    engine::Sprite sprite;
    sprite.name = std::move(name);
    sprite.size = size;
    return sprite;
}

// One system language with the sprite name and size expected when the source picture is btn_start.
struct LanguageCase {
    SystemLanguage language;
    std::string shown;
    engine::Vector2 size;
};

// Plain and simplified Chinese keep the base name, traditional Chinese takes "_fan", and the
// remaining languages, Unknown included, take "_en". The widths 200, 210 and 260 differ, so a
// picture shown at the size of another variant fails the check.
const LanguageCase kLanguageCases[] = {
    {SystemLanguage::Chinese, "btn_start", {200, 80}},
    {SystemLanguage::ChineseSimplified, "btn_start", {200, 80}},
    {SystemLanguage::ChineseTraditional, "btn_start_fan", {210, 80}},
    {SystemLanguage::English, "btn_start_en", {260, 80}},
    {SystemLanguage::Korean, "btn_start_en", {260, 80}},
    {SystemLanguage::Unknown, "btn_start_en", {260, 80}},
};

// Holds a system language for one scope. The destructor restores the earlier one even when a
// failed ASSERT leaves the test early, so later tests do not inherit it.
class ScopedSystemLanguage {
public:
    // The member initialiser runs before the body, so the old language is read before it is
    // overwritten.
    explicit ScopedSystemLanguage(SystemLanguage language) : before(GeneralUtils::GetSystemLanguage()) {
        GeneralUtils::SetSystemLanguage(language);
    }
    ~ScopedSystemLanguage() { GeneralUtils::SetSystemLanguage(before); }

private:
    SystemLanguage before;
};

// A scene with a sprite manager over an atlas holding the start button in three languages.
class LanguagePictureTest : public ::testing::Test {
protected:
    TestWorld test;
    // Members are initialised in the order they are declared: the world comes out of the test
    // world, and the canvas below is made in that world, so this order must stay.
    engine::World& world = test.GetWorld();
    engine::SpriteAtlas atlas;
    engine::Canvas& canvas = uitest::MakeCanvas(world, "Canvas");

    LanguagePictureTest() {
        atlas.Add(SpriteOf("btn_start", {200, 80}));
        atlas.Add(SpriteOf("btn_start_fan", {210, 80}));
        atlas.Add(SpriteOf("btn_start_en", {260, 80}));
        // Has neither a "_fan" nor an "_en" variant, which the fallback test depends on.
        atlas.Add(SpriteOf("logo", {300, 300}));
        world.CreateGameObject("SpriteManager").AddComponent<SpriteManager>();
    }

    // Makes an image that still shows the given sprite when it is returned. The language component
    // acts only once a frame runs, so a caller can still deactivate or copy the object before the
    // choice is made.
    engine::Image& LocalisedImage(const std::string& sprite) {
        engine::Image& image = uitest::MakeImage(world, canvas.GetGameObject(), "Picture");
        image.SetSprite(sprite);
        image.GetGameObject().AddComponent<ImageLanguageUtils>();
        return image;
    }
};

TEST_F(LanguagePictureTest, AnImageShowsItsPictureInTheSystemLanguageAtThatPicturesSize) {
    // The images of earlier rounds stay in the scene; each round checks only the one it made under
    // its own language.
    for (const auto& sample : kLanguageCases) {
        SCOPED_TRACE(std::string(SystemLanguageName(sample.language)));
        ScopedSystemLanguage language(sample.language);
        engine::Image& image = LocalisedImage("btn_start");
        test.RunFrames(1);
        EXPECT_EQ(image.SpriteName(), sample.shown);
        EXPECT_EQ(image.Rect().Size(), sample.size);
    }
}

TEST_F(LanguagePictureTest, ARawImageGetsATextureOfItsPictureInTheSystemLanguageAtThatPicturesSize) {
    for (const auto& sample : kLanguageCases) {
        SCOPED_TRACE(std::string(SystemLanguageName(sample.language)));
        ScopedSystemLanguage language(sample.language);
        engine::RectTransform& rect = uitest::MakeRect(world, canvas.GetGameObject(), "Raw");
        auto& raw = rect.GetGameObject().AddComponent<engine::RawImage>();
        // A raw image shows a texture and has no sprite name to start from, so the base name is
        // given to the language component instead.
        rect.GetGameObject().AddComponent<ImageLanguageUtilsEx>().img_fileName = "btn_start";
        test.RunFrames(1);
        // Stops the test on a null texture, which the next lines would dereference.
        ASSERT_NE(raw.Texture(), nullptr);
        EXPECT_EQ(raw.Texture()->Width(), static_cast<int>(sample.size.x));
        EXPECT_EQ(raw.Texture()->Height(), static_cast<int>(sample.size.y));
        // The rectangle has to follow the picture as well: for English both the texture and the
        // rectangle become 260 by 80.
        EXPECT_EQ(rect.GetRect().Size(), sample.size);
    }
}

TEST_F(LanguagePictureTest, ASpriteRendererShowsItsPictureInTheSystemLanguage) {
    for (const auto& sample : kLanguageCases) {
        SCOPED_TRACE(std::string(SystemLanguageName(sample.language)));
        ScopedSystemLanguage language(sample.language);
        auto& object = world.CreateGameObject("Sign");
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        // The renderer's own sprite is the source name here, as it is for an image.
        renderer.SetSprite("btn_start");
        object.AddComponent<SpriteLanguageUtils>();
        test.RunFrames(1);
        EXPECT_EQ(renderer.SpriteName(), sample.shown);
    }
}

// The Chinese picture serves where the language's is missing, with one line for the run; a picture missing in
// every language shows nothing.
TEST_F(LanguagePictureTest, APictureWithoutItsLanguageVariantShowsTheChineseOneLoggedOnce) {
    ScopedSystemLanguage language(SystemLanguage::English);
    engine::LogCapture log;
    engine::Image& first = LocalisedImage("logo");
    engine::Image& second = LocalisedImage("logo");
    // The atlas holds no sprite of this name in any form, so not even the fallback finds one and
    // the name ends up empty.
    engine::Image& absent = LocalisedImage("nosuch");
    test.RunFrames(1);
    EXPECT_EQ(first.SpriteName(), "logo");
    EXPECT_EQ(second.SpriteName(), "logo");
    EXPECT_EQ(absent.SpriteName(), "");
    // Lines are counted because Contains could not tell one message from several. Three images
    // lack an English picture, yet one line is expected.
    int lines = 0;
    for (const auto& line : log.Lines())
        lines += line.find("the Chinese ones serve") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

TEST_F(LanguagePictureTest, ThePictureIsChosenOnceWhenTheObjectFirstStarts) {
    ScopedSystemLanguage language(SystemLanguage::English);
    engine::Image& image = LocalisedImage("btn_start");
    test.RunFrames(1);
    // By now the image holds btn_start_en. A second choice on reactivation would start from that
    // name and look for a variant of a variant.
    image.GetGameObject().SetActive(false);
    image.GetGameObject().SetActive(true);
    test.RunFrames(1);
    EXPECT_EQ(image.SpriteName(), "btn_start_en");
}

TEST_F(LanguagePictureTest, ACopyShowsThePictureOnItsOwnImage) {
    ScopedSystemLanguage language(SystemLanguage::ChineseTraditional);
    engine::Image& original = LocalisedImage("btn_start");
    // Deactivated before any frame has run, so the original never makes its choice and keeps
    // btn_start. That shows whether the copy's component acts on its own image or on the one it
    // was copied from.
    original.GetGameObject().SetActive(false);
    engine::GameObject& copy = world.Instantiate(original.GetGameObject(), &canvas.GetTransform());
    // The copy is taken from an inactive object and has to be switched on before its component can
    // start.
    copy.SetActive(true);
    test.RunFrames(1);
    EXPECT_EQ(copy.GetComponent<engine::Image>()->SpriteName(), "btn_start_fan");
    EXPECT_EQ(original.SpriteName(), "btn_start");
}

TEST_F(LanguagePictureTest, TemplatesLayOutLocalisedPicturesByTheirRegisteredNames) {
    ScopedSystemLanguage language(SystemLanguage::English);
    // The page mixes engine components with the game's language components, so both sets are
    // registered before the templates use the registry.
    engine::ComponentRegistry registry;
    engine::RegisterEngineComponents(registry);
    RegisterGameComponents(registry);
    engine::LogCapture log;
    engine::Templates templates(
        [](const std::string&) {
            // Returned for whatever path is asked. Start takes the name from its image, Named
            // overrides "logo" through img_fileName, and Holder reaches the renderer on its child
            // through the path "Holder/Sign", counted from the page root.
            return std::string(R"({"name": "Page", "children": [
                {"name": "Start", "components": [{"type": "Image", "sprite": "btn_start"},
                                                 {"type": "ImageLanguageUtils"}]},
                {"name": "Named", "components": [{"type": "Image", "sprite": "logo"},
                                                 {"type": "ImageLanguageUtils", "img_fileName": "btn_start"}]},
                {"name": "Holder", "components": [{"type": "SpriteLanguageUtils", "sprite": "Holder/Sign"}],
                 "children": [{"name": "Sign", "components": [{"type": "SpriteRenderer",
                                                               "sprite": "btn_start"}]}]}]})");
        },
        registry);
    engine::GameObject* page = templates.Instantiate(world, "Prefab/UI/Page/PageStart", &canvas.GetTransform());
    ASSERT_NE(page, nullptr);
    test.RunFrames(1);
    const engine::Transform& root = page->GetTransform();
    EXPECT_EQ(root.Find("Start")->GetGameObject().GetComponent<engine::Image>()->SpriteName(), "btn_start_en");
    EXPECT_EQ(root.Find("Named")->GetGameObject().GetComponent<engine::Image>()->SpriteName(), "btn_start_en");
    EXPECT_EQ(root.Find("Holder/Sign")->GetGameObject().GetComponent<engine::SpriteRenderer>()->SpriteName(),
              "btn_start_en");
    // Parts of the messages about a type, a setting or a node path that could not be resolved;
    // none of them may appear for this page.
    for (const std::string fragment : {"unknown component type", "has no setting", "names no node"})
        EXPECT_FALSE(log.Contains(fragment)) << fragment;
}

} // namespace
