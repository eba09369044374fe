/*
 * Turns template JSON into objects in a world and checks the tree, the settings, the bindings
 * between nodes and the log lines for what could not be read. Instantiate loads a text by path
 * through a reader function, keeps the parsed tree and builds a new object from it on each call,
 * while Parse and Build do the two halves separately for text given directly. Component types come
 * from a registry that must know them before a build. Faults inside a template are logged and left
 * out while the rest is built.
 */
#include "engine/res/Templates.h"

#include "engine/components/EngineComponents.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dissolve.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageEffect.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace {

// A page class as the game writes one: its fields are bound from the template.
class SamplePage : public engine::Behaviour {
public:
    bool isPopup = false;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::ScrollRect> list;
    std::vector<engine::Ref<engine::GameObject>> items;
    engine::Ref<engine::Button> shareButton;
    // Written in Awake, so that a test can tell afterwards whether the title was already bound at
    // that moment.
    bool sawTitleInAwake = false;

    // The table that links names in the template to fields. Setting reads a plain value and Bind
    // points a reference at another node or its component. The third argument of closeButton is a
    // path used when the template gives none.
    static void Describe(engine::ComponentFields<SamplePage>& fields) {
        fields.Setting("isPopup", &SamplePage::isPopup)
            .Bind("closeButton", &SamplePage::closeButton, "Top/BtnClose")
            .Bind("title", &SamplePage::title)
            .Bind("list", &SamplePage::list)
            .Bind("items", &SamplePage::items)
            .Bind("shareButton", &SamplePage::shareButton);
    }

protected:
    void Awake() override { sawTitleInAwake = static_cast<bool>(title); }
};

// Reads a test fixture by its path without the extension. The nullopt for an unopened file is what
// Templates reports as a missing file.
std::optional<std::string> ReadFixture(const std::string& path) {
    std::ifstream file(std::string(KELMAR2_SOURCE_DIR) + "/tests/support/fixtures/" + path + ".json");
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class TemplatesTest : public ::testing::Test {
protected:
    engine::LogCapture log;
    TestWorld test;
    engine::World& world = test.GetWorld();
    engine::ComponentRegistry registry;
    // Counts calls of the loader, which shows whether a template came from the file or from what
    // was kept.
    int loads = 0;
    engine::Templates templates{[this](const std::string& path) {
                                    ++loads;
                                    return ReadFixture(path);
                                },
                                registry};
    engine::Canvas& canvas = uitest::MakeCanvas(world, "Canvas");

    // SamplePage is registered beside the engine's own types because the fixture names it like any
    // other component.
    TemplatesTest() {
        engine::RegisterEngineComponents(registry);
        registry.Register<SamplePage>("SamplePage");
    }

    SamplePage& OpenPage() {
        // Parented to the canvas, so that its rects and drawing have a canvas to work in. Calling
        // this again gives another instance.
        engine::GameObject* page = templates.Instantiate(world, "ui/PageSample", &canvas.GetTransform());
        EXPECT_NE(page, nullptr);
        return *page->GetComponent<SamplePage>();
    }
};

TEST_F(TemplatesTest, APageTemplateBuildsItsTreeAndBindsItsFields) {
    SamplePage& page = OpenPage();
    EXPECT_EQ(page.GetGameObject().Name(), "PageSample");
    EXPECT_TRUE(page.isPopup);
    ASSERT_TRUE(page.closeButton) << "bound through the class's default path";
    EXPECT_EQ(page.closeButton->GetGameObject().Name(), "BtnClose");
    ASSERT_TRUE(page.title);
    EXPECT_EQ(page.title->VisibleText(), "Daily tasks");
    EXPECT_EQ(page.title->FontSize(), 36);
    EXPECT_EQ(page.title->Alignment(), engine::TextAnchor::MiddleCenter);
    EXPECT_TRUE(page.sawTitleInAwake) << "bindings are in place before Awake";
    ASSERT_TRUE(page.list);
    EXPECT_EQ(page.list->Content()->GetGameObject().Name(), "Content");
    ASSERT_EQ(page.items.size(), 3u);
    EXPECT_EQ(page.items[2]->Name(), "Item3");

    // A binding whose path leads nowhere leaves its reference empty and is logged. As with the
    // unknown type and the bad settings below, the page is built all the same.
    EXPECT_FALSE(page.shareButton);
    EXPECT_TRUE(log.Contains("binding 'shareButton' names no node 'Bottom/btn_share'"));
    EXPECT_TRUE(log.Contains("unknown component type 'NoSuchWidget'"));
    EXPECT_TRUE(log.Contains("Image has no setting 'nativeSize'"));
    EXPECT_TRUE(log.Contains("Image.fillAmount has a bad value \"full\""));
}

TEST_F(TemplatesTest, NodeSettingsAndRectsComeFromTheFile) {
    SamplePage& page = OpenPage();
    engine::Transform& root = page.GetTransform();
    engine::Transform* hidden = root.Find("hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->GetGameObject().ActiveSelf());
    // The depth values are not the file's to set: a position keeps z at 0 and a scale keeps z at
    // 1.
    EXPECT_EQ(hidden->LocalPosition(), (engine::Vector3{5, 6, 0}));
    EXPECT_EQ(hidden->LocalScale(), (engine::Vector3{2, 2, 1}));
    EXPECT_EQ(hidden->LocalRotationZ(), 30);
    EXPECT_EQ(hidden->GetGameObject().GetComponent<engine::Image>()->FillAmount(), 1);

    auto* close = engine::RectTransform::Of(root.Find("Top/BtnClose")->GetGameObject());
    // The button's point is 60 in from the right and top edges of a 720 by 1280 canvas, at (660,
    // 1220), with y counted upwards.
    EXPECT_EQ(close->ScreenPoint(), (engine::Vector2{720 - 60, 1280 - 60}));
    EXPECT_FLOAT_EQ(page.GetComponent<engine::CanvasGroup>()->Alpha(), 0.5f);
}

TEST_F(TemplatesTest, ThePageDrawsLaysOutAndTakesClicks) {
    engine::EventSystem& events = engine::InstallUi(world, nullptr);
    SamplePage& page = OpenPage();
    int closed = 0;
    page.closeButton->AddListener([&] { ++closed; });
    // The column places its items during a frame, so one has to run before their positions are
    // read or a click is sent.
    test.RunFrames(1);

    auto* item2 = engine::RectTransform::Of(*page.items[1]);
    // The sum runs down from the top of the content: 10 of padding, the first item's 120, a gap of
    // 10, then 60 to the middle of the second item. That is 200, negative because y points up.
    EXPECT_FLOAT_EQ(item2->AnchoredPosition().y, -(10 + 120 + 10 + 60)) << "laid out by the content's column";
    const auto items = engine::DrawList::Build(world).Items();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front().sprite, "panel_bg");
    // The alpha of 0.5 comes from the CanvasGroup on the page's root and is carried into the draw
    // item.
    EXPECT_FLOAT_EQ(items.front().alpha, 0.5f);

    // A click takes two calls, a press and then a release at the same point, which is the middle
    // of the close button.
    events.Process({{660, 1220}, true, false, true});
    events.Process({{660, 1220}, false, true, false});
    EXPECT_EQ(closed, 1);
}

TEST_F(TemplatesTest, TemplatesAreReadOnceAndEachInstanceIsItsOwn) {
    SamplePage& first = OpenPage();
    SamplePage& second = OpenPage();
    // The second page was built from the kept tree. Only the parsed template is shared: each page
    // has its own objects, and its bindings lead into its own tree.
    EXPECT_EQ(loads, 1);
    EXPECT_NE(&first, &second);
    EXPECT_NE(first.closeButton.Get(), second.closeButton.Get());
    EXPECT_TRUE(second.closeButton->GetTransform().IsChildOf(second.GetTransform()));
}

TEST_F(TemplatesTest, MissingOrBrokenTemplatesBuildNothingAndAreLoggedOnce) {
    EXPECT_EQ(templates.Instantiate(world, "ui/NoSuchPage"), nullptr);
    EXPECT_EQ(templates.Instantiate(world, "ui/NoSuchPage"), nullptr);
    // A missing file is remembered as well, so the second call returns null without asking the
    // loader again.
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(log.Contains("template ui/NoSuchPage: file missing"));

    // Parse takes the text itself, and the second argument is the name used for it in log lines.
    EXPECT_EQ(templates.Parse("{ nope", "inline"), nullptr);
    EXPECT_TRUE(log.Contains("template inline: not valid JSON"));
}

// A tree is read and built by recursion: a file nested without end is cut, not a stack overflow.
TEST_F(TemplatesTest, NodesNestedPastTheLimitAreLeftOut) {
    std::string text;
    constexpr int kLevels = 100000;
    // Each opening piece is matched by a closing one below, so the text is valid JSON and depth is
    // the one thing wrong with it.
    for (int i = 0; i < kLevels; ++i)
        text += R"({"children": [)";
    for (int i = 0; i < kLevels; ++i)
        text += "]}";
    const auto tree = templates.Parse(text, "deep");
    ASSERT_NE(tree, nullptr);
    int depth = 0;
    // Follows the first child from node to node in a loop and counts the steps down. The tree is
    // cut at the limit, not refused, so there is still a root to start from.
    for (const engine::TemplateNode* node = tree.get(); !node->children.empty(); node = &node->children.front())
        ++depth;
    EXPECT_EQ(depth, engine::Templates::MaxDepth);
    EXPECT_TRUE(log.Contains("nest deeper than 64 levels; left out"));
}

TEST_F(TemplatesTest, AClassWithoutATableStillInstantiates) {
    // Behaviour has no Describe function, so this checks that the registry accepts a class without
    // one and builds it with no settings or bindings.
    registry.Register<engine::Behaviour>("PlainBehaviour");
    const auto tree = templates.Parse(R"({"name": "Plain", "components": [{"type": "PlainBehaviour"}]})", "inline");
    ASSERT_NE(tree, nullptr);
    // The world makes the object and hands it to the callback to be filled. The object's name
    // comes from the template, set by Build.
    engine::GameObject& object =
        world.Instantiate([&](engine::GameObject& root) { templates.Build(*tree, root, "inline"); });
    EXPECT_EQ(object.Name(), "Plain");
    EXPECT_NE(object.GetComponent<engine::Behaviour>(), nullptr);
}

} // namespace

TEST_F(TemplatesTest, AnImageTemplateReadsItsImageTypeWithoutAComplaint) {
    const auto tree = templates.Parse(
        R"({"name": "Bar", "components": [{"type": "Image", "imageType": "Filled", "fillAmount": 0.25}]})", "inline");
    ASSERT_TRUE(tree);
    engine::GameObject& bar = world.CreateGameObject("Bar", &canvas.GetTransform());
    // Build fills an object that already exists, so the caller chooses its parent.
    templates.Build(*tree, bar, "inline");

    // The message after << is evaluated only when the check fails, and then the list holds at
    // least one entry, so front() is not called on an empty list.
    EXPECT_TRUE(log.Problems().empty()) << log.Problems().front();
    EXPECT_EQ(bar.GetComponent<engine::Image>()->Type(), engine::ImageType::Filled);
    EXPECT_FLOAT_EQ(bar.GetComponent<engine::Image>()->FillAmount(), 0.25f);
}

TEST_F(TemplatesTest, InterfaceLooksAndFittersReadTheirSettingsWithoutAComplaint) {
    // Covers settings of several kinds at once: enum names, colours with and without alpha, pairs,
    // numbers and a flag. One unknown name or unreadable value would show up among the problems.
    const auto tree = templates.Parse(R"({"name": "Toast", "components": [
        {"type": "Image", "sprite": "panel_bg", "imageType": "Sliced"},
        {"type": "ContentSizeFitter", "horizontalFit": "Preferred", "verticalFit": "Unconstrained"},
        {"type": "Shadow", "style": "Outline8", "effectColor": "#000000cc", "effectDistance": [2, 3], "blurFactor": 0},
        {"type": "ImageEffect", "colorFactor": 0.5, "effectColor": "#ffffff", "blurFactor": 0.1},
        {"type": "Dissolve", "effectFactor": 0.25}],
      "children": [{"name": "Label", "components": [{"type": "Text", "text": "收入", "wrap": true}]}]})",
                                      "inline");
    ASSERT_TRUE(tree);
    engine::GameObject& toast = world.CreateGameObject("Toast", &canvas.GetTransform());
    templates.Build(*tree, toast, "inline");

    EXPECT_TRUE(log.Problems().empty()) << log.Problems().front();
    EXPECT_EQ(toast.GetComponent<engine::Image>()->Type(), engine::ImageType::Sliced);
    const auto* fitter = toast.GetComponent<engine::ContentSizeFitter>();
    ASSERT_NE(fitter, nullptr);
    EXPECT_EQ(fitter->horizontalFit, engine::FitMode::Preferred);
    const auto* shadow = toast.GetComponent<engine::Shadow>();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->style, engine::ShadowStyle::Outline8);
    EXPECT_EQ(shadow->effectDistance, (engine::Vector2{2, 3}));
    // The last pair of #000000cc is alpha: cc is 204, and 204 / 255 = 0.8.
    EXPECT_FLOAT_EQ(shadow->effectColor.a, 0.8f);
    EXPECT_FLOAT_EQ(toast.GetComponent<engine::ImageEffect>()->colorFactor, 0.5f);
    EXPECT_FLOAT_EQ(toast.GetComponent<engine::Dissolve>()->effectFactor, 0.25f);
    EXPECT_TRUE(toast.GetTransform().Find("Label")->GetGameObject().GetComponent<engine::Text>()->Wrap());
}

namespace {

// A component whose list binding names children of its own template.
class ItemList : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> items;
    // No default path is given, so the template has to name the nodes.
    static void Describe(engine::ComponentFields<ItemList>& fields) { fields.Bind("items", &ItemList::items); }
};

// Templates read from texts held by the test, by path.
class NestedTemplatesTest : public ::testing::Test {
protected:
    engine::LogCapture log;
    TestWorld test;
    engine::World& world = test.GetWorld();
    engine::ComponentRegistry registry;
    // Filled by each test after templates has been made, since the loader searches it only when a
    // path is asked for. Every text has to be in place before the Instantiate call that needs it.
    std::map<std::string, std::string> files;
    engine::Templates templates{[this](const std::string& path) -> std::optional<std::string> {
                                    const auto found = files.find(path);
                                    if (found == files.end()) return std::nullopt;
                                    return found->second;
                                },
                                registry};

    // ItemList is the one component type known here. Names, positions, the active flag and
    // children belong to the node itself and need no registration.
    NestedTemplatesTest() { registry.Register<ItemList>("ItemList"); }
};

} // namespace

TEST_F(NestedTemplatesTest, ANodeNamingATemplateBuildsItThereWithItsOwnBindings) {
    files["Parts/Panel"] = R"({"name": "panel", "position": [1, 2], "active": false,
        "components": [{"type": "ItemList", "items": ["a", "b"]}],
        "children": [{"name": "a"}, {"name": "b"}]})";
    // A node that names a template starts from that template's root, and what the node states
    // itself wins. The first one replaces the name and position and adds a child, and the second
    // replaces just the active flag.
    files["Scene"] = R"({"name": "scene", "children": [
        {"name": "left", "template": "Parts/Panel", "position": [5, 6], "children": [{"name": "extra"}]},
        {"template": "Parts/Panel", "active": true}]})";

    engine::GameObject* scene = templates.Instantiate(world, "Scene");
    ASSERT_NE(scene, nullptr);
    engine::Transform* left = scene->GetTransform().Find("left");
    // Found as "panel", the template's own name, because its node gives none.
    engine::Transform* plain = scene->GetTransform().Find("panel");
    ASSERT_TRUE(left && plain);
    EXPECT_EQ(left->LocalPosition(), (engine::Vector3{5, 6, 0}));
    // The node says nothing about being active, so the template's false stands.
    EXPECT_FALSE(left->GetGameObject().ActiveSelf());
    EXPECT_NE(left->Find("extra"), nullptr);
    EXPECT_EQ(plain->LocalPosition(), (engine::Vector3{1, 2, 0}));
    EXPECT_TRUE(plain->GetGameObject().ActiveSelf());
    // Each copy's bindings name its own children.
    const ItemList* list = left->GetGameObject().GetComponent<ItemList>();
    ASSERT_EQ(list->items.size(), 2u);
    EXPECT_TRUE(list->items[0]->GetTransform().IsChildOf(*left));
    EXPECT_TRUE(plain->GetGameObject().GetComponent<ItemList>()->items[1]->GetTransform().IsChildOf(*plain));
    EXPECT_TRUE(log.Problems().empty());
}

TEST_F(NestedTemplatesTest, ATemplateThatIncludesItselfIsRefused) {
    // A's inner node brings in B, whose loop node asks for A again while A is still being built.
    // Followed without a check, this would never end.
    files["A"] = R"({"name": "a", "children": [{"name": "inner", "template": "B"}]})";
    files["B"] = R"({"name": "b", "children": [{"name": "loop", "template": "A"}]})";

    engine::GameObject* a = templates.Instantiate(world, "A");
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a->GetTransform().Find("inner/loop"), nullptr);
    // The node that closes the circle is still made, but stays empty, and the objects above it are
    // kept.
    EXPECT_EQ(a->GetTransform().Find("inner/loop")->ChildCount(), 0u);
    EXPECT_TRUE(log.Contains("node 'b/loop' includes A, which includes it"));
}
