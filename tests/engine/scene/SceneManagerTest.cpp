/*
 * Checks when a scene change takes effect: asking for a scene leaves the current one active, and
 * the swap comes as a frame ends. The fixture registers two scenes whose builders each create one
 * root that writes its callbacks to a shared log. The tests ask for a scene, run frames, then
 * compare the active name and the order of the logged callbacks.
 */
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "tests/support/RecordingBehaviour.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Ref;
using engine::Scene;

namespace {

class SceneManagerTest : public ::testing::Test {
protected:
    CallLog log; // outlives the world, which records its last OnDestroy calls
    TestWorld test;
    engine::World& world = test.GetWorld();
    engine::SceneManager& scenes = world.Scenes();

    SceneManagerTest() {
        world.GetTime().SetFixedDeltaTime(1000.0);
        for (const char* name : {"LoadingScene", "MainScene"}) {
            // The lambda copies only the pointer, which stays valid because it points to a string
            // literal.
            scenes.Register(name, [this, name](Scene&) {
                world.CreateGameObject(std::string(name) + "Root").AddComponent<RecordingBehaviour>(name, log);
            });
        }
    }
};

} // namespace

TEST_F(SceneManagerTest, LoadSceneSwitchesAtTheEndOfTheFrameKeepingTheKeptObjects) {
    scenes.LoadScene("LoadingScene");
    test.RunFrames(1);
    GameObject& global = world.CreateGameObject("Global");
    world.DontDestroyOnLoad(global);
    const Ref<GameObject> loadingRoot(world.FindByName("LoadingSceneRoot"));

    scenes.LoadScene("MainScene");
    EXPECT_EQ(scenes.ActiveSceneName(), "LoadingScene");
    // Drops the callbacks logged while the loading scene came up, so the log below holds one frame
    // only.
    log.clear();
    test.RunFrames(1);

    EXPECT_EQ(scenes.ActiveSceneName(), "MainScene");
    EXPECT_FALSE(loadingRoot);
    EXPECT_EQ(world.FindByName("Global"), &global);
    EXPECT_EQ(&global.GetScene(), &world.KeptScene());
    EXPECT_NE(world.FindByName("MainSceneRoot"), nullptr);
    // The old scene still gets its whole frame, Start included, and is torn down before the new
    // root awakes.
    EXPECT_EQ(log,
              (CallLog{"LoadingScene.Start", "LoadingScene.Update", "LoadingScene.LateUpdate", "LoadingScene.OnDisable",
                       "LoadingScene.OnDestroy", "MainScene.Awake", "MainScene.OnEnable"}));
}

TEST_F(SceneManagerTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    scenes.LoadScene("LoadingScene");
    test.RunFrames(1);
    // Steps of 0.35 give 0.35 and 0.7; the third would reach 1.05 but is held at 0.9 until
    // activation is allowed.
    scenes.SetLoadProgressPerFrame(0.35f);
    auto operation = scenes.LoadSceneAsync("MainScene");
    operation->SetAllowSceneActivation(false);
    int completions = 0;
    // Completion is reported after the swap, so a listener already sees the new scene as active.
    operation->OnCompleted([&](engine::AsyncOperation&) {
        ++completions;
        EXPECT_EQ(scenes.ActiveSceneName(), "MainScene");
    });

    std::vector<float> progress;
    for (int frame = 0; frame < 5; ++frame) {
        test.RunFrames(1);
        progress.push_back(operation->Progress());
    }
    EXPECT_EQ(progress, (std::vector<float>{0.35f, 0.7f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(scenes.ActiveSceneName(), "LoadingScene");

    operation->SetAllowSceneActivation(true);
    test.RunFrames(1);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(scenes.ActiveSceneName(), "MainScene");
}

TEST_F(SceneManagerTest, AnUnknownSceneIsLoggedAndChangesNothing) {
    scenes.LoadScene("LoadingScene");
    test.RunFrames(1);
    engine::LogCapture capture;
    scenes.LoadScene("Nowhere");
    // Even for an unknown name the caller gets an operation, and it finishes, so code waiting on
    // it does not hang.
    auto operation = scenes.LoadSceneAsync("Nowhere");
    test.RunFrames(1);
    EXPECT_TRUE(capture.Contains("no scene named 'Nowhere'"));
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(scenes.ActiveSceneName(), "LoadingScene");
}

TEST_F(SceneManagerTest, StartOfTheNewSceneComesInTheNextFrame) {
    scenes.LoadScene("MainScene");
    test.RunFrames(1);
    EXPECT_EQ(log, (CallLog{"MainScene.Awake", "MainScene.OnEnable"}));
    test.RunFrames(1);
    // Entries 0 and 1 came from the frame that loaded the scene, so index 2 is the first callback
    // of the next one.
    EXPECT_EQ(log[2], "MainScene.Start");
}
