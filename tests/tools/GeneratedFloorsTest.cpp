/*
 * Checks the three modes of gen-floors against each other: --check compares files with what a
 * fresh run would write, --out writes them, and --validate tests the written floors against the
 * rules. The tests that change or write files do so in a copy.
 */
#include "tests/tools/ToolProcess.h"

#include <gtest/gtest.h>

#include <fstream>

using tooltest::Quoted;

namespace {

tooltest::ToolRun Floors(const std::string& arguments) {
    return tooltest::RunTool(arguments, "gen-floors");
}

} // namespace

TEST(GeneratedFloors, ShippedFloorsEqualAFreshRun) {
    const auto run = Floors("--check " + Quoted(tooltest::ShippedResources()));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "");
}

TEST(GeneratedFloors, CheckNamesEveryFloorFileThatDiffersOrIsMissing) {
    const tooltest::TableCopy copy("floor-check", {"json", "Prefab", "atlas"});
    // One trailing space leaves the JSON's meaning unchanged, so being reported shows that the
    // text itself is compared.
    std::ofstream(copy.Root() / "Prefab" / "Floor" / "Factory_4.json", std::ios::app) << " ";
    std::filesystem::remove(copy.Root() / "atlas" / "floors.json");
    const auto run = Floors("--check " + Quoted(copy.Root()));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, "differs from a fresh run: Prefab/Floor/Factory_4.json\n"
                          "differs from a fresh run: atlas/floors.json\n");
}

TEST(GeneratedFloors, WrittenFloorsPassTheValidator) {
    // Only the json tables are copied, so the floors validated below come from the --out run.
    const tooltest::TableCopy copy("floor-write", {"json"});
    ASSERT_EQ(Floors("--out " + Quoted(copy.Root())).exitCode, 0);
    const auto run = Floors("--validate " + Quoted(copy.Root()));
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

// The replacement table gives factory 1 a single unit, one short of two more stations.
TEST(GeneratedFloors, AFactoryWithoutThreeUnitsIsRefused) {
    const tooltest::TableCopy copy("floor-units", {"json"});
    std::ofstream(copy.Root() / "json" / "sceneUnit.json") << R"({"itemList": [{"sceneId": 1, "id": 1}]})";
    const auto run = Floors("--out " + Quoted(copy.Root()));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("json/sceneUnit.json: factory 1 has 1 units; a floor has three stations"),
              std::string::npos)
        << run.output;
}
