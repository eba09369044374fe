#pragma once
// GameFixture: a headless world as a new process of the game has it: every process reset run, the program's
// registrations made, a game context of its own with a store bound to the saves (memory unless given one), a bus
// with an EventLog, small reputation and nickname tables, and the profile and the game manager not yet
// initialised. Going away runs the process resets again.
// - StartGame builds the kept global object (game manager, adverts, analytics into `host`) and enters the main scene
//   with the shipped interface (main screen, pages, toasts, effects); a page without a template opens nothing (see
//   GameUi).
// - The reputation rows: stage 1 is 0..49 (-30 %), stage 2 is 50..99 (-15 %), stage 3 is 100..299 (0 %), stage 4
//   is 300..9999 (+10 %).
#include "core/GameContext.h"
#include "core/GameManager.h"
#include "core/ObserverManager.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/Settings.h"
#include "engine/store/PrefsStore.h"
#include "tests/support/EventLog.h"
#include "tests/support/FakeTableFiles.h"
#include "tests/support/GameUi.h"
#include "tests/support/RecordingHostBridge.h"
#include "tests/support/TestWorld.h"

#include <memory>
#include <string>
#include <vector>

class GuideManager;

class GameFixture {
public:
    static constexpr const char* AdUnitId = "123456789";
    static constexpr const char* AnalyticsKey = "5A6B7C8D9E0F1A2B3C4D5E6F708192A3";

    explicit GameFixture(const engine::LocalDateTime& start = TestWorld::Start(),
                         std::unique_ptr<engine::PrefsStore> store = nullptr);
    ~GameFixture();
    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    // Without entering the main scene the game stays on the loading screen.
    GameManager& StartGame(bool enterMainScene = true);
    // Loads a registered scene ("LoadingScene", "MainScene", "SubScene") and runs the frame that switches.
    void LoadScene(const std::string& name);
    // A sound controller on a recording backend that knows the "diamond" effect.
    // A sound controller over a recording backend that knows the clips named (others play as silence, unrecorded).
    engine::RecordingAudioBackend& AddSoundController(const std::vector<std::string>& clips = {"sound/diamond"});
    engine::PrefsStore& Store() { return *world.Store(); }
    // The scene's tutorial without its template: the sites that tell it move its stage on.
    GuideManager& AddGuideManager();

    // The game's language is Chinese Simplified, whatever the machine's locale.
    engine::Settings settings = engine::Settings::FromJson({{"language", "ChineseSimplified"}});
    GameContext context;
    FakeTableFiles tables;
    // Before the world: the services on the kept global object call it until they are destroyed.
    RecordingHostBridge host;
    TestWorld world;
    ObserverManager bus;
    EventLog events{bus};
    UiTemplates ui;
    // The main screen's coin and diamond counters (the targets of their flights).
    engine::GameObject* coinIcon = nullptr;
    engine::GameObject* diamondIcon = nullptr;
};
