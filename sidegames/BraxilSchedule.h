#pragma once
// BraxilSchedule: the VIP customer's clock, apart from his pictures, so a whole day of it can be played fast.
// - Counting: while he may come (tutorial over, visits left today, nobody on stage) unscaled time adds up to the
//   arrival span, GlobalConfig::BraxilComeTimeSpan (120 s at process start); reaching it asks for the icon.
//   While he may not come the count keeps its value.
// - The icon: showing it sets the count to the span, so the count stands while the icon waits; its ring runs
//   from 1 to 0 in BraxilShowTime seconds and then asks for the icon to leave. The icon leaving restarts the
//   count from 0 and draws the next span from [120, 180).
// - The visit: VisitSeconds of unscaled time; the reward is fixed at its start and each "start" beat of his body
//   is worth reward / 56.25. A body idle for more than IdleSeconds is asked to play again. The visit's end
//   restarts the count from 0 with the span drawn last.
#include "core/BigNumber.h"

namespace engine {
class Random;
}

class BraxilSchedule {
public:
    static constexpr float VisitSeconds = 40;
    static constexpr float IdleSeconds = 1;
    static constexpr double RewardParts = 56.25;
    static constexpr int NextSpanMin = 120;
    static constexpr int NextSpanMax = 180; // excluded

    enum class Step { none, showIcon, iconTimedOut, playHold, visitOver };

    explicit BraxilSchedule(engine::Random& random) : random(random) {}

    // One frame without a VIP on stage: the count and the ring.
    Step Advance(float unscaledDelta, bool mayCome);
    // One frame of a visit.
    Step AdvanceVisit(float unscaledDelta, bool bodyPlaying);

    void IconShown();
    void IconLeft();
    void VisitStarted(const BigNumber& reward);
    void VisitEnded();

    bool IsIconWaiting() const { return iconWaiting; }
    bool IsVisiting() const { return visiting; }
    // The ring's fill, 1 when the icon arrives, 0 when its time is up.
    float RingFill() const;
    // What one "start" beat pays now: nothing outside a visit.
    BigNumber Beat() const { return visiting ? reward_part : BigNumber::Zero; }
    const BigNumber& Reward() const { return reward; }

    float time = 0;
    float time_npc = 0;
    float time_saqian = 0;
    BigNumber reward;
    BigNumber reward_part;

private:
    engine::Random& random;
    bool iconWaiting = false;
    bool visiting = false;
    float ringLeft = 0;
};
