/*
 * Checks guest queues against plain vectors that are changed in step with them. In the random run
 * each join or leave goes to a line and to its vector, and after it the size, place, head and
 * membership answers of both lines are compared for all guests. The clone test then shows that a
 * place belongs to the guest object itself and does not travel with a copy.
 */
#include "floor/GuestLine.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "floor/GuestController.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace {

class GuestLineTest : public testing::Test {
protected:
    GuestLineTest() {
        for (int i = 0; i < kGuests; ++i)
            guests.push_back(&test.GetWorld().CreateGameObject("guest").AddComponent<GuestController>());
    }

    static constexpr int kGuests = 8;
    TestWorld test;
    std::vector<GuestController*> guests;
};

// Gives the model's answer in the terms of PlaceOf: a zero-based index, or -1 for a guest that is
// absent.
int PlaceIn(const std::vector<GuestController*>& line, const GuestController* guest) {
    const auto at = std::ranges::find(line, guest);
    return at == line.end() ? -1 : static_cast<int>(at - line.begin());
}

} // namespace

// Two lines over the same guests, changed at random, a guest at times in both: every answer of each line is its
// own list's, whatever the other line last wrote on the guest's ticket.
TEST_F(GuestLineTest, EachLineAnswersItsOwnPlacesThroughARandomRunOfJoinsAndLeaves) {
    std::array<GuestLine, 2> lines;
    std::array<std::vector<GuestController*>, 2> kept;
    // The fixed seed makes a failing step number mean the same run next time.
    std::minstd_rand draw(3);
    for (int step = 0; step < 600; ++step) {
        const std::size_t which = draw() % 2;
        GuestController* guest = guests[draw() % kGuests];
        std::vector<GuestController*>& model = kept[which];
        // Two draws in three join, so the lines fill up and both repeated joins and leaves of
        // absent guests occur.
        if (draw() % 3 != 0) {
            lines[which].Join(*guest);
            if (PlaceIn(model, guest) < 0) model.push_back(guest);
        } else {
            lines[which].Leave(*guest);
            std::erase(model, guest);
        }
        // Both lines are compared though one changed, so a write that disturbs the other is caught
        // at its own step.
        for (std::size_t l = 0; l < lines.size(); ++l) {
            ASSERT_EQ(lines[l].Size(), kept[l].size()) << "step " << step;
            for (const GuestController* g : guests) {
                const int place = PlaceIn(kept[l], g);
                ASSERT_EQ(lines[l].PlaceOf(*g), place) << "step " << step << ", line " << l;
                ASSERT_EQ(lines[l].Heads(*g), place == 0) << "step " << step << ", line " << l;
                ASSERT_EQ(lines[l].Holds(*g), place >= 0) << "step " << step << ", line " << l;
            }
        }
    }
}

TEST_F(GuestLineTest, ACloneOfAGuestInLineStandsInNoLine) {
    GuestLine line;
    line.Join(*guests[0]);
    line.Join(*guests[1]);
    // Cloned while the original stands at place 1, so state copied with the component would show
    // up below.
    GuestController* copy = test.GetWorld().Instantiate(guests[1]->GetGameObject()).GetComponent<GuestController>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(line.PlaceOf(*copy), -1);
    EXPECT_EQ(line.PlaceOf(*guests[1]), 1);
    // Leaving, the copy takes nobody's place.
    line.Leave(*copy);
    EXPECT_EQ(line.Size(), 2u);
    line.Join(*copy);
    EXPECT_EQ(line.PlaceOf(*copy), 2);
}
