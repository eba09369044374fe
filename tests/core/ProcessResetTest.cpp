/*
 * Runs one table over the holders of global state. For each row it changes the state, calls
 * ResetAll and asks whether the starting values are back. The state is static and shared by the
 * whole process, so anything ResetAll misses would carry over into whatever runs next. A new
 * holder, or a new field in one, needs its own entry here to be covered.
 */
#include "core/ProcessReset.h"

#include "core/GameContext.h"
#include "core/GameManager.h"
#include "core/GeneralUtils.h"
#include "core/GlobalConfig.h"
#include "core/GlobalData.h"
#include "core/LocalSave.h"
#include "core/PageLoading.h"
#include "core/SceneSwitchManager.h"
#include "core/ZarnObjectPool.h"
#include "engine/platform/Log.h"
#include "engine/store/MemoryPrefsStore.h"
#include "services/AnnouncementManager.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every holder of process-wide state is back as a new process has it after one ResetAll.
TEST(ProcessReset, ResetAllPutsBackEveryHolderOfProcessWideState) {
    // The values set by dirty must differ from those isNew expects, or the row passes without any
    // reset: StarMaxNum goes to 20 because its starting value is 10. The holder's name labels a
    // failure.
    struct Case {
        const char* holder;
        std::function<void()> dirty;
        std::function<bool()> isNew;
    };
    // Declared outside the table because the last row binds its address, and it has to outlive
    // that binding.
    engine::MemoryPrefsStore store;
    const Case cases[] = {
        {"GlobalData",
         [] {
             GlobalData::IsInit = true;
             GlobalData::StarMaxNum = 20;
             GlobalData::DailyMaxTaskNum = 9;
         },
         [] { return !GlobalData::IsInit && GlobalData::StarMaxNum == 10 && GlobalData::DailyMaxTaskNum == 4; }},
        {"GameManager",
         [] {
             // Flags are set to the opposite of their starting value, and the scene name to one
             // other than MainScene.
             GameManager::IsBack = true;
             GameManager::IsCrizying = true;
             GameManager::TargetGameScene = "SubScene";
         },
         [] {
             return !GameManager::IsBack && !GameManager::IsCrizying && GameManager::TargetGameScene == "MainScene";
         }},
        {"GlobalConfig",
         [] {
             GlobalConfig::isStopNoInScreenFactory = false;
             // One changed entry stands for the array: 1 must go back to 1800.
             GlobalConfig::TousuShowTimeSpan[2] = 1;
             GlobalConfig::BraxilComeTimeSpan = 1.0f;
             GlobalConfig::IsLoadedGlobal = true;
         },
         [] {
             return GlobalConfig::isStopNoInScreenFactory && GlobalConfig::TousuShowTimeSpan[2] == 1800 &&
                    GlobalConfig::BraxilComeTimeSpan == 120.0f && !GlobalConfig::IsLoadedGlobal;
         }},
        {"PageLoading", [] { PageLoading::isTrack_GameBegin = true; }, [] { return !PageLoading::isTrack_GameBegin; }},
        {"SceneSwitchManager",
         [] {
             // This flag starts as true, so making it dirty means clearing it.
             SceneSwitchManager::IsBeginGame = false;
             SceneSwitchManager::CurrentGameScene = EnGameSceneType::MainScene;
         },
         [] {
             return SceneSwitchManager::IsBeginGame &&
                    SceneSwitchManager::CurrentGameScene == EnGameSceneType::LoadingScene;
         }},
        {"AnnouncementManager",
         [] {
             AnnouncementManager::AnnouncementMsg = "news";
             AnnouncementManager::FCMIsOpen = false;
         },
         [] { return AnnouncementManager::AnnouncementMsg.empty() && AnnouncementManager::FCMIsOpen; }},
        {"GeneralUtils", [] { GeneralUtils::SetSystemLanguage(SystemLanguage::English); },
         [] { return GeneralUtils::GetSystemLanguage() == SystemLanguage::ChineseSimplified; }},
        {"ZarnObjectPool", [] { ZarnObjectPool::SharedPools["coins"]; },
         [] { return ZarnObjectPool::SharedPools.empty(); }},
        {"the unbound game context",
         [&store] {
             LocalSave::SetStore(&store);
             // Saved through the bound store. Once the context is unbound, a read must give the
             // default 0 and not this 1.
             LocalSave::SaveData_int("key", 1);
         },
         [] {
             engine::LogCapture log; // the unbound store's own line
             return LocalSave::LoadData_int("key", 0) == 0;
         }},
    };
    for (const Case& c : cases) {
        c.dirty();
        // Called once per row, right after that row's change, so a failure points to a single
        // holder.
        ProcessReset::ResetAll();
        EXPECT_TRUE(c.isNew()) << c.holder;
    }
}

} // namespace
