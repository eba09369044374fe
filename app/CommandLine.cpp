/*
 * Turns the arguments into launch options, or into a line of text and an exit code. CLI11 sorts
 * the flags and checks which may go together; numbers and times arrive as raw strings, which the
 * helpers here read strictly, throwing Refusal when one does not fit. Parse turns both kinds of
 * failure into the same result, and sets options only after the last check, so a caller can test
 * options alone to know whether to run.
 */
#include "app/CommandLine.h"

#include "engine/platform/ProgramExit.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace {

// A value the command line refuses; its text is the whole line shown.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// TooLarge is kept apart from NotANumber so that Decimal can answer 1e400, a number in form, with
// the allowed range.
enum class Reading { Number, TooLarge, NotANumber };

// std::from_chars ignores the locale, skips no spaces and takes no leading plus, so " 5" and "+5"
// are NotANumber. For an unsigned type it takes no minus either.
template <typename Number> Reading Read(const std::string& text, Number& out) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, out);
    // The whole text must be used up, and this is tested before the range: "5s" stops at the s,
    // and "1e400x" is not a number rather than too large.
    if (text.empty() || stop != end) return Reading::NotANumber;
    if (error == std::errc::result_out_of_range) return Reading::TooLarge;
    return error == std::errc() ? Reading::Number : Reading::NotANumber;
}

// A bound as a person writes it: 1000000000, not 1e+09.
std::string Plain(double bound) {
    // A bound equal to its own floor is printed without exponent or fraction, 1000 as "1000";
    // 0.001 is not and keeps its shortest form.
    return bound == std::floor(bound) ? fmt::format("{:.0f}", bound) : fmt::format("{}", bound);
}

// A plain finite decimal number in [min, max].
double Decimal(const char* flag, const std::string& text, double min, double max) {
    double value = 0;
    const Reading reading = Read(text, value);
    // from_chars reads "inf" and "nan" as numbers. NaN must be stopped here, because both
    // comparisons below are false for it and it would pass as in range.
    if (reading == Reading::NotANumber || (reading == Reading::Number && !std::isfinite(value)))
        throw Refusal(fmt::format("{}: \"{}\" is not a number", flag, text));
    // TooLarge has to be asked for by itself: from_chars leaves value at 0 then, and 0 lies inside
    // the range of --seconds.
    if (reading == Reading::TooLarge || value < min || value > max)
        throw Refusal(
            fmt::format("{}: {} is out of range: it must be from {} to {}", flag, text, Plain(min), Plain(max)));
    return value;
}

// Bounds and value share one type, so nothing is narrowed. "1e23" stops at the e and is refused; a
// number past the type's own maximum is caught by Read, since no value could exceed such a max.
template <typename Whole> Whole WholeNumber(const char* flag, const std::string& text, Whole min, Whole max) {
    Whole value{};
    if (Read(text, value) != Reading::Number || value < min || value > max)
        throw Refusal(fmt::format("{}: \"{}\" is not a whole number from {} to {}", flag, text, min, max));
    return value;
}

engine::LocalDateTime ClockStart(const std::string& text) {
    const auto start = engine::LocalDateTime::Parse(text);
    if (!start) throw Refusal(fmt::format("--clock: \"{}\" is not a \"yyyy/MM/dd HH:mm:ss\" time", text));
    return *start;
}

} // namespace

// The pointers kept from add_option tell later whether a flag was given, which an empty string
// could not: "--seed ''" must be refused, while no --seed is fine.
CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    CLI::App cli{"kelmar2: an idle business game"};
    engine::LaunchOptions options;
    std::string seconds, seed, clock, timeScale, frames, resources;
    // A flag takes no value: "--headless=0" would read as a window run that still asks for headless flags.
    auto* headless = cli.add_flag("--headless", options.headless, "Run without a window")->disable_flag_override();
    // needs makes cli.parse throw when --headless is absent, so the code after it need not test
    // the pair again.
    auto* secondsGiven =
        cli.add_option("--seconds", seconds,
                       "Headless: seconds to run, then exit (the run's own: --time-scale speeds the game within them)")
            ->type_name("NUMBER")
            ->needs(headless);
    auto* saveGiven = cli.add_option("--save", options.savePath, "The save file to use")->type_name("FILE");
    auto* resourcesGiven =
        cli.add_option("--resources", resources, "The folder of game data (found beside the program without it)")
            ->type_name("FOLDER");
    auto* settingsGiven = cli.add_option("--settings", options.settingsFile, "A settings file merged over the defaults")
                              ->type_name("FILE");
    auto* seedGiven =
        cli.add_option("--seed", seed, "Seed of the random source, for a run that replays (without it: a new one)")
            ->type_name("N");
    auto* clockGiven =
        cli.add_option("--clock", clock, "Start a manual wall clock at \"yyyy/MM/dd HH:mm:ss\"")->type_name("TIME");
    auto* timeScaleGiven =
        cli.add_option("--time-scale", timeScale,
                       "Headless: the game's time scale, from 0.001 to 1000 (3: the game, its interface, countdowns "
                       "and wall clock run three times as fast as the run's seconds)")
            ->type_name("X")
            ->needs(headless);
    auto* screenshot =
        cli.add_option("--screenshot", options.screenshot, "Save a picture of the window to FILE")->type_name("FILE");
    // As --frames needs --screenshot, this also keeps --frames out of headless runs.
    screenshot->excludes(headless);
    auto* framesGiven =
        cli.add_option("--frames", frames, "Frames to run before the picture")->type_name("N")->needs(screenshot);

    CommandLine result;
    try {
        cli.parse(argc, argv);
        // An empty name must not slip through: an empty savePath later means the default save, and
        // an empty screenshot means no picture.
        for (auto* named : {saveGiven, resourcesGiven, settingsGiven, screenshot}) {
            if (named->count() && named->as<std::string>().empty())
                throw Refusal(fmt::format("{}: the name is empty", named->get_name()));
        }
        if (secondsGiven->count()) options.seconds = Decimal("--seconds", seconds, 0, MaxSeconds);
        if (timeScaleGiven->count()) options.timeScale = Decimal("--time-scale", timeScale, MinTimeScale, MaxTimeScale);
        if (seedGiven->count())
            options.seed = WholeNumber<std::uint64_t>("--seed", seed, 0, std::numeric_limits<std::uint64_t>::max());
        if (framesGiven->count())
            options.screenshotFrames = WholeNumber<int>("--frames", frames, 1, std::numeric_limits<int>::max());
        if (clockGiven->count()) options.clock = ClockStart(clock);
        options.resourcesDir = resources;
        // Last on purpose: a throw from any line above leaves result.options empty.
        result.options = options;
    } catch (const CLI::Success&) {
        // CLI11 derives Success from ParseError, so this handler must stand before that one, or
        // --help would exit as a refusal. The exit code keeps its 0.
        result.text = cli.help();
    } catch (const CLI::ArgumentMismatch& error) {
        // The library's own words for a value on the flag name no flag a player would write.
        const bool flagValue = std::string_view(error.what()).ends_with("disallowed flag override");
        result.text = flagValue ? "--headless takes no value: write --headless alone" : error.what();
        result.exitCode = engine::ProgramExit::Refused;
    } catch (const CLI::ParseError& error) {
        result.text = error.what();
        result.exitCode = engine::ProgramExit::Refused;
    } catch (const Refusal& refusal) {
        result.text = refusal.what();
        result.exitCode = engine::ProgramExit::Refused;
    }
    return result;
}
