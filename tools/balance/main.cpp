// balance: plays the shipped economy headless with a greedy buyer and prints when each factory opens.
#include "tools/balance/GreedyBuyer.h"

#include "engine/platform/Log.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <exception>
#include <iostream>

namespace {

void Print(const char* title, const std::vector<balance::Opening>& openings) {
    std::cout << title << "\n  factory  opens after  step (min)  purchases\n";
    double previous = 0;
    for (const balance::Opening& opening : openings) {
        std::cout << fmt::format("  {:>7}  {:>9.2f} h  {:>10.1f}  {:>9}\n", opening.factoryId, opening.seconds / 3600,
                                 (opening.seconds - previous) / 60, opening.purchases);
        previous = opening.seconds;
    }
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays the economy with a greedy buyer and prints the minutes to each factory"};
    std::string resources = std::string(KELMAR2_SOURCE_DIR) + "/resources";
    app.add_option("--resources", resources, "the resources folder holding json/");
    // No floors run here: a newest-factory sale drops a star 4 times in 9, one guest every 10 s before any
    // guest-flow bonus (the generator's own assumptions), so about 2.67 stars a minute at the least.
    double starsPerMinute = 60.0 / 10.0 * 4.0 / 9.0;
    app.add_option("--stars-per-minute", starsPerMinute, "stars collected a minute for the hot sales");
    CLI11_PARSE(app, argc, argv);
    engine::Log::SetLevel(engine::LogLevel::Warn);
    try {
        const auto plain = balance::Play(resources, {}).openings;
        const auto boosted = balance::Play(resources, {.doubleTime = true, .sponsorOffers = 5}).openings;
        const auto hot =
            balance::Play(resources, {.doubleTime = true, .sponsorOffers = 5, .starsPerMinute = starsPerMinute})
                .openings;
        Print("Without boosts:", plain);
        Print("With double profit and five sponsor offers per factory:", boosted);
        Print(fmt::format("And hot sales at {} stars a minute:", starsPerMinute).c_str(), hot);
        std::cout << fmt::format("plain_factory10_hours={:.2f}\n", plain.back().seconds / 3600);
        std::cout << fmt::format("no_hot_sale_factory10_hours={:.2f}\n", boosted.back().seconds / 3600);
        std::cout << fmt::format("factory10_hours={:.2f}\n", hot.back().seconds / 3600);
    } catch (const std::exception& error) {
        std::cerr << "balance: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
