// earnings: plays factory floors headless at given levels and sets what each floor earns on screen against the
// rate the game shows for it (the income pill's, what the offline page pays).
#include "tools/common/DocumentFiles.h"
#include "tools/earnings/EarningsRows.h"
#include "tools/earnings/EarningsTable.h"
#include "tools/earnings/FloorEarnings.h"

#include "engine/platform/Log.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>

// Takes the rows from one source, measures them and prints their table. The exit code is 0 when
// AllInBand accepts the figures, 1 when it does not and 2 when an exception ended the run.
int main(int argc, char** argv) {
    CLI::App app{"Sets each factory floor's earnings on screen against the rate the game shows for it"};
    earnings::MeasureOptions options;
    // Set before parsing, so it holds unless --resources replaces it.
    options.resourcesRoot = std::string(KELMAR2_SOURCE_DIR) + "/resources";
    std::string save, mixes;
    bool grid = false;
    app.add_option("--resources", options.resourcesRoot, "the game data folder");
    app.add_option("--save", save, "measure the open factories of this save file");
    app.add_option("--mixes", mixes, "measure the rows of this file: \"factory units guest/waiter/chef\" a line");
    app.add_flag("--grid", grid, "with the players' paths: the mixes around each of their rows too");
    app.add_flag("--alone", options.alone, "each row in a game of its own, its floor on screen");
    app.add_option("--seconds", options.seconds, "game seconds measured per row")->check(CLI::PositiveNumber);
    app.add_option("--warm-up", options.warmUpSeconds, "game seconds before measuring")->check(CLI::NonNegativeNumber);
    app.add_option("--seed", options.seed, "the random source's seed");
    app.add_option("--jobs", options.jobs, "games played at once, each in a process of its own")
        ->check(CLI::Range(1, 64));
    // Returns from main here on a bad argument or --help, before anything is measured.
    CLI11_PARSE(app, argc, argv);
    engine::Log::SetLevel(engine::LogLevel::Error);
    try {
        std::vector<earnings::EarningsRow> rows;
        // --save goes before --mixes, and either one before the players' paths; --grid counts only
        // with the paths and is ignored otherwise.
        if (!save.empty()) {
            rows = earnings::SavedRows(save);
        } else if (!mixes.empty()) {
            const auto text = tooldocs::FileText(mixes);
            if (!text) throw std::runtime_error("cannot read " + mixes);
            rows = earnings::ListedRows(*text);
        } else {
            rows = earnings::PathRows(options.resourcesRoot.string());
            if (grid) {
                // Built in full before it is added, as inserting into rows can move the elements
                // GridAround reads.
                const auto around = earnings::GridAround(rows);
                rows.insert(rows.end(), around.begin(), around.end());
            }
        }
        // The figures come back in the order and number of the rows, so figures[i] belongs to
        // rows[i].
        const auto figures = earnings::Measure(rows, options);
        std::cout << earnings::EarningsTableText(rows, figures);
        return earnings::AllInBand(figures) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "earnings: " << error.what() << "\n";
        return 2;
    }
}
