// gen-tables: writes the economy tables from the balance parameters, checks the shipped ones,
// validates every table, estimates how long the factories take to open and checks that the floors earn what
// the screen shows at the levels the players hold.
#include "tools/earnings/EarningsRows.h"
#include "tools/earnings/EarningsTable.h"
#include "tools/gen-tables/EconomyTables.h"
#include "tools/gen-tables/Parameters.h"
#include "tools/gen-tables/ProgressReport.h"
#include "tools/gen-tables/TableFiles.h"
#include "tools/gen-tables/TableValidator.h"

#include "engine/platform/Log.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

// WriteTables' answer becomes the exit code: 0 for true, 1 for false. The tables come from the
// same default parameters that Check builds from.
int Write(const std::string& root) {
    return gentables::WriteTables(root, gentables::BuildEconomyTables(gentables::DefaultParameters())) ? 0 : 1;
}

int Check(const std::string& root) {
    // The tables are built afresh and compared with the folder, so after a change to the
    // parameters the tables it touches are listed here until they are written again.
    const auto differing =
        gentables::DifferingTables(root, gentables::BuildEconomyTables(gentables::DefaultParameters()));
    for (const auto& name : differing)
        std::cout << "differs from a fresh run: " << name << "\n";
    return differing.empty() ? 0 : 1;
}

int Validate(const std::string& root) {
    std::vector<std::string> errors;
    const auto tables = gentables::ReadTables(root, errors);
    // Rule violations are appended to whatever ReadTables put in the list, so one entry from
    // either step makes the exit code 1.
    for (const auto& error : gentables::ValidateTables(tables))
        errors.push_back(error);
    for (const auto& error : errors)
        std::cout << error << "\n";
    return errors.empty() ? 0 : 1;
}

int Report() {
    // One parameters object feeds both the build and the report, so the estimate belongs to the
    // tables it is printed for. The exit code is 0 whatever the estimate says.
    const auto& parameters = gentables::DefaultParameters();
    std::cout << gentables::ProgressReport(gentables::BuildEconomyTables(parameters), parameters);
    return 0;
}

// The players' paths and the grid around them, each row's floor an hour (awake as the shown one) against its rate.
int Earnings(const std::string& root, int jobs) {
    auto rows = earnings::PathRows(root);
    // The grid is derived from the path rows alone, so it has to be computed before it is appended
    // to them. Measure and the printed table then take the same joined list.
    const auto grid = earnings::GridAround(rows);
    rows.insert(rows.end(), grid.begin(), grid.end());
    const auto figures = earnings::Measure(rows, {.resourcesRoot = root, .jobs = jobs});
    std::cout << earnings::EarningsTableText(rows, figures);
    return earnings::AllInBand(figures) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Economy table generator and table validator"};
    std::string out;
    std::string check;
    std::string validate;
    bool report = false;
    std::string earningsRoot;
    int jobs = 6;
    auto* outOption = app.add_option("--out", out, "write the generated tables under DIR/json");
    auto* checkOption = app.add_option("--check", check, "list the generated tables under DIR/json that differ");
    auto* validateOption = app.add_option("--validate", validate, "check every table under DIR against its rules");
    auto* reportOption = app.add_flag("--report", report, "print the estimated time to open each factory");
    auto* earningsOption = app.add_option(
        "--earnings", earningsRoot, "play the floors of DIR at the players' levels; fail where one earns off its rate");
    // A count outside 1 to 64 is rejected while parsing, and so is --jobs without --earnings.
    app.add_option("--jobs", jobs, "games played at once for --earnings")
        ->check(CLI::Range(1, 64))
        ->needs(earningsOption);
    // The upper limit is 2 because --jobs comes as a second option beside --earnings. Two modes
    // together are ruled out by the exclusions below, which name each pair once since CLI11
    // applies an exclusion both ways.
    app.require_option(1, 2);
    outOption->excludes(checkOption, validateOption, reportOption, earningsOption);
    checkOption->excludes(validateOption, reportOption, earningsOption);
    validateOption->excludes(reportOption, earningsOption);
    reportOption->excludes(earningsOption);
    CLI11_PARSE(app, argc, argv);
    // At most one of these strings can be filled after the exclusions above, so the order of the
    // tests does not matter.
    if (!out.empty()) return Write(out);
    if (!check.empty()) return Check(check);
    if (!validate.empty()) return Validate(validate);
    if (!earningsRoot.empty()) {
        // Playing many games would otherwise mix their lower log levels into the run's output.
        engine::Log::SetLevel(engine::LogLevel::Error);
        try {
            return Earnings(earningsRoot, jobs);
        } catch (const std::exception& error) {
            std::cerr << "gen-tables: " << error.what() << "\n";
            // Exit code 2 tells a measurement that broke off from 1, a finished one with a floor
            // out of its band.
            return 2;
        }
    }
    return Report();
}
