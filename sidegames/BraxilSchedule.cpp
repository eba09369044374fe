/*
 * Answers each frame with one Step, which the caller carries out and reports back through
 * IconShown, IconLeft, VisitStarted and VisitEnded; those four alone change the waiting and
 * visiting flags.
 */
#include "sidegames/BraxilSchedule.h"

#include "core/GlobalConfig.h"
#include "engine/platform/Random.h"

#include <algorithm>

BraxilSchedule::Step BraxilSchedule::Advance(float unscaledDelta, bool mayCome) {
    if (iconWaiting) {
        // Once the ring has run out, each further frame answers iconTimedOut again until IconLeft
        // is called.
        ringLeft -= unscaledDelta;
        return ringLeft <= 0 ? Step::iconTimedOut : Step::none;
    }
    if (!mayCome || time >= GlobalConfig::BraxilComeTimeSpan) return Step::none;
    time += unscaledDelta;
    return time >= GlobalConfig::BraxilComeTimeSpan ? Step::showIcon : Step::none;
}

BraxilSchedule::Step BraxilSchedule::AdvanceVisit(float unscaledDelta, bool bodyPlaying) {
    if (!visiting) return Step::none;
    time_npc += unscaledDelta;
    if (time_npc >= VisitSeconds) return Step::visitOver;
    if (bodyPlaying) return Step::none;
    // Idle time is a running sum that playing does not clear: gaps of 0.6 s and 0.5 s together
    // pass the limit. The end of the visit is tested earlier, so it wins over a replay.
    time_saqian += unscaledDelta;
    if (time_saqian <= IdleSeconds) return Step::none;
    time_saqian = 0;
    return Step::playHold;
}

void BraxilSchedule::IconShown() {
    iconWaiting = true;
    ringLeft = GlobalConfig::BraxilShowTime;
    time = GlobalConfig::BraxilComeTimeSpan;
}

void BraxilSchedule::IconLeft() {
    iconWaiting = false;
    time = 0;
    GlobalConfig::BraxilComeTimeSpan = static_cast<float>(random.Range(NextSpanMin, NextSpanMax));
}

void BraxilSchedule::VisitStarted(const BigNumber& visitReward) {
    visiting = true;
    time_npc = 0;
    time_saqian = 0;
    reward = visitReward;
    // A reward of 5625 makes each beat worth 100.
    reward_part = reward / RewardParts;
}

void BraxilSchedule::VisitEnded() {
    visiting = false;
    time = 0;
}

float BraxilSchedule::RingFill() const {
    if (!iconWaiting) return 0;
    return std::clamp(ringLeft / GlobalConfig::BraxilShowTime, 0.0f, 1.0f);
}
