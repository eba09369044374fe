/*
 * Runs a table of texts through TaskUnlock::Read and, for each one accepted, back through Text, so
 * that reading and writing have to agree exactly.
 */
#include "progression/TaskUnlock.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using enum TaskUnlock::Kind;

struct Reading {
    const char* text;
    // No value means that the text is refused, which is not the same as a default TaskUnlock.
    std::optional<TaskUnlock> read;
};

TEST(TaskUnlock, ReadsTheThreeFormsAndNothingElse) {
    // The refusals cover zero, signs, trailing characters, a doubled space, a number beyond a
    // 32-bit int and wrong case.
    const Reading cases[] = {
        {"", TaskUnlock{}},
        {"manager", TaskUnlock{manager}},
        {"factory 4", TaskUnlock{factory, 4}},
        {"factory 1", TaskUnlock{factory, 1}},
        {"factory 12", TaskUnlock{factory, 12}},
        {"factory 0", std::nullopt},
        {"factory -3", std::nullopt},
        {"factory +3", std::nullopt},
        {"factory 4x", std::nullopt},
        {"factory  4", std::nullopt},
        {"factory ", std::nullopt},
        {"factory 99999999999", std::nullopt},
        {"Factory 4", std::nullopt},
        {"managers", std::nullopt},
        {" manager", std::nullopt},
        {"4", std::nullopt},
    };
    for (const Reading& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TaskUnlock::Read(c.text), c.read);
        if (c.read) {
            EXPECT_EQ(c.read->Text(), c.text);
        }
    }
}

} // namespace
