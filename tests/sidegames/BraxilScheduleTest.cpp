/*
 * Runs the VIP's clock without a scene, frame by frame, and checks when his icon comes, how long
 * it waits, how many visits fit a day and what they pay. Play takes the part of the schedule's
 * owner: Advance and AdvanceVisit return a step, and the owner answers with IconShown, IconLeft,
 * VisitStarted or VisitEnded. FakeBody supplies the throws, and each throw is paid by one call of
 * Beat. The wait for the next icon is kept in a global, GlobalConfig::BraxilComeTimeSpan, which
 * outlives a schedule, so the tests that depend on it set it first.
 */
#include "sidegames/BraxilSchedule.h"

#include "core/GlobalConfig.h"
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The VIP's body as his figure has it: "hold" plays once for 4 s and throws his money ("start") seven times, in the
// middle of each seventh.
struct FakeBody {
    static constexpr float HoldSeconds = 4;
    static constexpr int Throws = 7;
    bool playing = false;
    float at = 0;

    void Play() {
        playing = true;
        at = 0;
    }
    // The beats this frame.
    int Advance(float delta) {
        if (!playing) return 0;
        const float from = at;
        at += delta;
        // Ends the play but not this call: beats crossed in the last frame are still counted
        // below.
        if (at >= HoldSeconds) playing = false;
        int beats = 0;
        for (int i = 0; i < Throws; ++i) {
            // With 4 s and 7 throws the first beat falls at 0.286 s and the last at 3.714 s.
            const float beat = (i + 0.5f) * HoldSeconds / Throws;
            // Open at the start and closed at the end, so a beat that falls exactly on a frame's
            // edge counts once. A long frame can cross several beats.
            beats += from < beat && at >= beat;
        }
        return beats;
    }
};

enum class Policy { accept, refuse, timeout };

// What happened within one day of the clock. A visit is counted on the day it ends.
struct DayResult {
    int icons = 0;
    int visits = 0;
    int beats = 0;
    BigNumber paid;
    std::vector<double> iconTimes;
    std::vector<double> gaps; // from an icon leaving to the next icon
};

// Plays `days` days of the VIP's clock at a fixed frame, answering every icon the same way: a tap 5 s after it
// came, then the advert 3 s later (accept), or the refusal; or no tap at all (timeout). Visits reset daily.
std::vector<DayResult> Play(Policy policy, int days, float frame, std::uint64_t seed) {
    constexpr double kDay = 24 * 3600.0;
    constexpr float kTapAfter = 5, kAdvertSeconds = 3, kHoldDelay = 0.3f;
    GlobalConfig::BraxilComeTimeSpan = 120;
    engine::Random random(seed);
    BraxilSchedule schedule(random);
    FakeBody body;
    std::vector<DayResult> results(static_cast<std::size_t>(days));
    int visitsLeft = 8;
    // -1 means that the event isn't pending. iconLeft starts at 0, so the first gap is measured
    // from the start of play.
    double iconCame = -1, iconLeft = 0, invited = -1, visitBegan = -1;
    const BigNumber reward(5625); // 100 a beat
    for (double now = 0; now < days * kDay; now += frame) {
        DayResult& today = results[static_cast<std::size_t>(now / kDay)];
        // True on the first frame whose day number differs from that of the frame before.
        if (now > 0 && static_cast<long>(now / kDay) != static_cast<long>((now - frame) / kDay)) visitsLeft = 8;
        if (schedule.IsVisiting()) {
            // Starts the first hold 0.3 s into the visit; later holds start when the schedule asks
            // for them with playHold.
            if (visitBegan >= 0 && now - visitBegan >= kHoldDelay) {
                body.Play();
                visitBegan = -1;
            }
            const BraxilSchedule::Step step = schedule.AdvanceVisit(frame, body.playing);
            if (step == BraxilSchedule::Step::visitOver) {
                schedule.VisitEnded();
                // Stops a hold cut short by the end of the visit, so that it can't run on into the
                // next one.
                body.playing = false;
                ++today.visits;
                iconLeft = now;
                continue;
            }
            if (step == BraxilSchedule::Step::playHold) body.Play();
            for (int beat = body.Advance(frame); beat > 0; --beat) {
                ++today.beats;
                today.paid = today.paid + schedule.Beat();
            }
            continue;
        }
        // The visit begins, and uses up one of the eight, when the advert has ended and not at the
        // tap.
        if (invited >= 0 && now - invited >= kAdvertSeconds) {
            invited = -1;
            --visitsLeft;
            schedule.VisitStarted(reward);
            visitBegan = now;
            continue;
        }
        // With no visits left the schedule is told so, and shows no further icon until the day
        // changes.
        switch (schedule.Advance(frame, visitsLeft > 0)) {
        case BraxilSchedule::Step::showIcon:
            schedule.IconShown();
            ++today.icons;
            today.iconTimes.push_back(now);
            today.gaps.push_back(now - iconLeft);
            iconCame = now;
            break;
        case BraxilSchedule::Step::iconTimedOut:
            schedule.IconLeft();
            iconLeft = now;
            break;
        default:
            break;
        }
        // Under accept, an icon that came at 120 s is tapped at 125 s, the visit starts at 128 s
        // and the first hold at 128.3 s, each to within a frame. Under timeout nothing happens
        // here, and the icon leaves through iconTimedOut above.
        if (schedule.IsIconWaiting() && policy != Policy::timeout && now - iconCame >= kTapAfter) {
            schedule.IconLeft();
            iconLeft = now;
            if (policy == Policy::accept) invited = now;
        }
    }
    return results;
}

} // namespace

TEST(BraxilSchedule, ADayOfAnswersCapsTheVisitsAtEightAndEachIconComesTwoToThreeMinutesAfterTheLast) {
    // Integer division gives the bounds: 467 to 692 icons for refusals and 411 to 577 for
    // timeouts. The added 1 allows for an icon in the unfinished period at the end of a day.
    // Accepting gives exactly 8, because the cap on visits ends the icons long before the day
    // does.
    const struct {
        Policy policy;
        int visitsPerDay;
        int minIcons, maxIcons;
    } cases[] = {
        // 86400 s / (120..180 s + 5 s waiting) and / (120..180 s + 30 s)
        {Policy::accept, 8, 8, 8},
        {Policy::refuse, 0, 86400 / 185, 86400 / 125 + 1},
        {Policy::timeout, 0, 86400 / 210, 86400 / 150 + 1},
    };
    for (const auto& c : cases) {
        // From 60 frames a second down to 4, the counts must stay within the same bounds.
        for (const float frame : {1 / 60.0f, 1 / 30.0f, 0.25f}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.policy)) + " at frame " + std::to_string(frame));
            const std::vector<DayResult> days = Play(c.policy, 2, frame, 7);
            for (const DayResult& day : days) {
                EXPECT_EQ(day.visits, c.visitsPerDay);
                EXPECT_GE(day.icons, c.minIcons);
                EXPECT_LE(day.icons, c.maxIcons);
            }
            EXPECT_NEAR(days[0].iconTimes.front(), 120, frame + 1e-3) << "the first icon after two minutes";
            // Starts at 1 because the first gap has no earlier icon; the check above covers it.
            for (std::size_t i = 1; i < days[0].gaps.size(); ++i) {
                EXPECT_GE(days[0].gaps[i], 120 - frame - 1e-3);
                EXPECT_LT(days[0].gaps[i], 180 + frame + 1e-3);
            }
        }
    }
}

TEST(BraxilSchedule, AVisitOfFortySecondsPaysItsRewardBeatByBeat) {
    // reward 5625, so each beat pays 100: eight plays of seven throws, 56 beats, 5600 a visit.
    for (const float frame : {1 / 60.0f, 1 / 30.0f}) {
        SCOPED_TRACE(frame);
        const std::vector<DayResult> days = Play(Policy::accept, 1, frame, 3);
        const DayResult& day = days[0];
        ASSERT_EQ(day.visits, 8);
        // 8 visits of 56 beats make 448 beats, which at 100 each pay 44800.
        EXPECT_EQ(day.beats, 8 * 56);
        EXPECT_EQ(day.paid.ToString(), (BigNumber(100) * BigNumber(day.beats)).ToString());
    }
}

TEST(BraxilSchedule, FiftySixAndAQuarterBeatsPayTheWholeRewardAndNoBeatPaysOutsideAVisit) {
    engine::Random random(1);
    BraxilSchedule schedule(random);
    EXPECT_EQ(schedule.Beat(), BigNumber::Zero);
    // 900 / 56.25 is 16 a beat, so 225 beats pay 3600, four whole rewards. One visit's worth can't
    // be tested directly, as it ends on a quarter beat.
    schedule.VisitStarted(BigNumber(900));
    BigNumber paid;
    for (int beat = 0; beat < 225; ++beat) // 56.25 beats, four times over
        paid = paid + schedule.Beat();
    EXPECT_EQ(paid.ToString(), BigNumber(3600).ToString());
    schedule.VisitEnded();
    EXPECT_EQ(schedule.Beat(), BigNumber::Zero);
}

TEST(BraxilSchedule, WithoutVisitsLeftNoIconComesAndTheCountKeepsItsValue) {
    GlobalConfig::BraxilComeTimeSpan = 120;
    engine::Random random(1);
    BraxilSchedule schedule(random);
    // Counts 100 of the 120 seconds, leaving the icon 20 s away.
    for (int frame = 0; frame < 60 * 100; ++frame)
        schedule.Advance(1 / 60.0f, true);
    const float counted = schedule.time;
    // An hour without visits left must neither show an icon nor move the count.
    for (int frame = 0; frame < 60 * 3600; ++frame)
        EXPECT_EQ(schedule.Advance(1 / 60.0f, false), BraxilSchedule::Step::none);
    EXPECT_FLOAT_EQ(schedule.time, counted);
    BraxilSchedule::Step step = BraxilSchedule::Step::none;
    // The 20 s still missing plus one second of slack for rounding; a count restarted from zero
    // would need 120 s and fail.
    for (int frame = 0; frame < 60 * 21 && step == BraxilSchedule::Step::none; ++frame)
        step = schedule.Advance(1 / 60.0f, true);
    EXPECT_EQ(step, BraxilSchedule::Step::showIcon) << "the count goes on from where it stood";
}

TEST(BraxilSchedule, TheRingRunsFromFullToEmptyInThirtySecondsThenTheIconLeaves) {
    GlobalConfig::BraxilComeTimeSpan = 120;
    engine::Random random(1);
    BraxilSchedule schedule(random);
    // Called directly to skip the two minutes of waiting.
    schedule.IconShown();
    EXPECT_FLOAT_EQ(schedule.RingFill(), 1);
    for (int frame = 0; frame < 15 * 60; ++frame)
        EXPECT_EQ(schedule.Advance(1 / 60.0f, true), BraxilSchedule::Step::none);
    EXPECT_NEAR(schedule.RingFill(), 0.5f, 1e-3);
    BraxilSchedule::Step step = BraxilSchedule::Step::none;
    int frames = 0;
    // The limit of 20 s makes the test fail rather than hang if the icon stays.
    while (step == BraxilSchedule::Step::none && frames < 60 * 20) {
        step = schedule.Advance(1 / 60.0f, true);
        ++frames;
    }
    EXPECT_EQ(step, BraxilSchedule::Step::iconTimedOut);
    // The other half of the thirty seconds, give or take a frame for the rounding of summed
    // deltas.
    EXPECT_NEAR(frames, 15 * 60, 1);
    // Sets the count back to zero and draws the next wait, from 120 s up to but not including 180
    // s.
    schedule.IconLeft();
    EXPECT_EQ(schedule.time, 0);
    EXPECT_GE(GlobalConfig::BraxilComeTimeSpan, 120);
    EXPECT_LT(GlobalConfig::BraxilComeTimeSpan, 180);
}
