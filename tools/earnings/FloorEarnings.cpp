/*
 * Plays factory floors in headless games and turns what happens on them into one RowFigures per
 * input row. Measure has Pack split the rows into games and plays each with PlayGame, in this
 * process or in children that Workers forks and that send their figures back as text. A game is
 * warmed up first, then its floors are looked at frame by frame, while income is the growth of a
 * running total between the two ends. Each result carries its row's index, so games may end in any
 * order.
 */
#include "tools/earnings/FloorEarnings.h"

#include "core/GameManager.h"
#include "core/ObserverConfig.h"
#include "economy/FactoryData.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryProfit.h"
#include "economy/FactoryUnitManager.h"
#include "floor/GuestController.h"
#include "tools/soak/SoakGame.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace earnings {

namespace {

constexpr int kOfferSeconds = 2 * 3600;

double AsDouble(const BigNumber& value) {
    return value.number * std::pow(10.0, value.level);
}

// The rows one game plays, by index, and how many factories it opens.
struct GameSpec {
    std::vector<std::size_t> rows;
    int open = FactoryTable::FactoryCount;
};

// Alone, each row becomes a game opened up to its own factory. Otherwise a row goes into the first
// game that has none for its factory yet, as a game has one floor per factory. Factories 1, 2, 1,
// 3 give two games: rows 0, 1 and 3, then row 2.
std::vector<GameSpec> Pack(const std::vector<EarningsRow>& rows, bool alone) {
    std::vector<GameSpec> games;
    // Grows in step with games; taken[g][fid] is set once game g has a row for factory fid. Ids
    // count from 1, so entry 0 stays unused.
    std::vector<std::vector<bool>> taken;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int fid = rows[i].levels.factoryId;
        if (alone) {
            games.push_back({{i}, fid});
            continue;
        }
        std::size_t game = 0;
        while (game < games.size() && taken[game][static_cast<std::size_t>(fid)])
            ++game;
        if (game == games.size()) {
            games.emplace_back();
            taken.emplace_back(FactoryTable::FactoryCount + 1, false);
        }
        games[game].rows.push_back(i);
        taken[game][static_cast<std::size_t>(fid)] = true;
    }
    return games;
}

soak::FactoryLevels FloorLevelsOf(const balance::HeldLevels& held) {
    soak::FactoryLevels levels;
    std::copy(held.units.begin(), held.units.end(), levels.units);
    levels.guest = held.guest;
    levels.waiter = held.waiter;
    levels.chef = held.chef;
    return levels;
}

// Every factory below the last open one at the top of each line, as a player leaves it.
soak::FloorLevels SaveOf(const GameSpec& spec, const std::vector<EarningsRow>& rows) {
    constexpr int top = soak::FloorLevels::MaxUnitLevel, staffTop = soak::FloorLevels::MaxStaffLevel;
    // Starts with each factory at the top levels, and the loop then overwrites those being
    // measured. Factories of a shared game that have no row in it therefore play at the top too.
    std::vector<soak::FactoryLevels> levels(FactoryTable::FactoryCount,
                                            soak::FactoryLevels{{top, top, top}, staffTop, staffTop, staffTop});
    for (const std::size_t i : spec.rows)
        levels[static_cast<std::size_t>(rows[i].levels.factoryId - 1)] = FloorLevelsOf(rows[i].levels);
    return soak::FloorLevels::Given(levels, spec.open);
}

// Guests who came onto one floor, and those who left it angry (a guest seen angry and then disappointed; one
// that a waiter soothes in time goes on to wait for its order instead), since the last look.
class FloorWatch {
public:
    void Look(const FactoryItem& floor, RowFigures& figures) {
        guestsNow.clear();
        angryNow.clear();
        for (const auto& ref : floor.guestList) {
            const GuestController* guest = ref.Get();
            if (!guest) continue;
            guestsNow.push_back(guest);
            if (std::ranges::find(guests, guest) == guests.end()) ++figures.arrivals;
            const bool wasAngry = std::ranges::find(angry, guest) != angry.end();
            // An angry guest stays listed through other moods until it turns to disappoint or
            // wait. Only disappoint counts, and once: the guest is then off the list, so the next
            // look finds wasAngry false.
            if (guest->curGuestMood == EnGuestMood::angry ||
                (wasAngry && guest->curGuestMood != EnGuestMood::disappoint &&
                 guest->curGuestMood != EnGuestMood::wait)) {
                angryNow.push_back(guest);
            } else if (wasAngry && guest->curGuestMood == EnGuestMood::disappoint) {
                ++figures.angry;
            }
        }
        guests.swap(guestsNow);
        angry.swap(angryNow);
    }

private:
    // guests and angry hold the last look; the other two are filled during a look and swapped in.
    // Old pointers are only compared, never followed, as their guests may be gone.
    std::vector<const GuestController*> guests, guestsNow, angry, angryNow;
};

using GameResult = std::vector<std::pair<std::size_t, RowFigures>>;

GameResult PlayGame(const GameSpec& spec, const std::vector<EarningsRow>& rows, const MeasureOptions& options) {
    soak::SoakGame game(options.resourcesRoot, SaveOf(spec, rows), options.seed, options.fps, !options.alone);
    game.PlayToMainScene();
    const FactoryUnitManager* units = FactoryUnitManager::Instance();
    FactoryManager* factories = FactoryManager::Instance();
    if (!units || !factories) throw std::runtime_error("the main scene has no factories");

    struct Watched {
        std::size_t row;
        FactoryItem* floor;
        RowFigures figures;
        FloorWatch watch;
        BigNumber totalBefore;
    };
    std::vector<Watched> watched;
    const std::vector<FactoryItem*> floors = game.Floors();
    for (const std::size_t i : spec.rows) {
        const int fid = rows[i].levels.factoryId;
        const auto floor = std::ranges::find(floors, fid, &FactoryItem::factoryID);
        if (floor == floors.end()) throw std::runtime_error(fmt::format("the main scene has no floor {}", fid));
        Watched w{i, *floor, {}, {}, {}};
        // Read before the warm-up is played, so the rate is that of the save's levels. A minute
        // profit of 600 shows as 10 a second.
        w.figures.shownPerSecond = AsDouble(FactoryProfit::CountMinuteProfit(*units, *(*floor)->FData())) / 60;
        watched.push_back(std::move(w));
    }
    const GameSceneData* scene = GameManager::CurGameSceneData;
    if (options.alone && (!scene || scene->CurShowFactoryID() != spec.open))
        throw std::runtime_error(fmt::format("factory {} is not the one on screen", spec.open));

    std::map<int, int> sales;
    bool measuring = false;
    engine::Connection boarded =
        game.Bus().AddListener(ObserverConfig::shangChe, [&](const int& fid, const int&, GuestController* const&) {
            if (measuring) ++sales[fid];
        });
    const auto play = [&](double seconds) {
        const auto frames = static_cast<long>(std::lround(seconds / game.FrameSeconds()));
        for (long frame = 0; frame < frames; ++frame) {
            game.Frame();
            if (!measuring) continue;
            for (Watched& w : watched) {
                w.watch.Look(*w.floor, w.figures);
                w.figures.queue += static_cast<double>(w.floor->EnterLine().Size());
            }
        }
        return frames;
    };
    play(options.warmUpSeconds);
    // The total has to be read between the two stretches, or warm-up income would count as
    // measured.
    for (Watched& w : watched)
        w.totalBefore = w.floor->FData()->TotalFactoryCoin();
    measuring = true;
    const long frames = play(options.seconds);

    GameResult result;
    for (Watched& w : watched) {
        RowFigures& figures = w.figures;
        figures.measuredSeconds = options.seconds;
        figures.sales = sales[w.floor->factoryID];
        // The sum of one sample a frame becomes an average. A stretch under half a frame rounds to
        // 0 frames, and the lower bound of 1 avoids dividing by zero.
        figures.queue /= static_cast<double>(std::max(frames, 1L));
        figures.livePerSecond = AsDouble(w.floor->FData()->TotalFactoryCoin() - w.totalBefore) / options.seconds;
        // With only factory 1 open the offer has no other factory's profit in it; other rows keep
        // 0.
        if (options.alone && spec.open == 1)
            figures.offerPerSecond = AsDouble(factories->GetOfflineProfit(kOfferSeconds, 0)) / kOfferSeconds;
        result.emplace_back(w.row, figures);
    }
    return result;
}

// Writes a line of nine fields per row in the order Parsed reads them, so change both together.
// Seventeen significant digits bring a double back exactly.
std::string Serialised(const GameResult& result) {
    std::string text;
    for (const auto& [row, f] : result)
        text += fmt::format("{} {} {} {} {:.17g} {:.17g} {:.17g} {:.17g} {:.17g}\n", row, f.arrivals, f.sales, f.angry,
                            f.queue, f.livePerSecond, f.shownPerSecond, f.offerPerSecond, f.measuredSeconds);
    return text;
}

GameResult Parsed(const std::string& text) {
    GameResult result;
    std::istringstream lines(text);
    std::size_t row = 0;
    RowFigures f;
    while (lines >> row >> f.arrivals >> f.sales >> f.angry >> f.queue >> f.livePerSecond >> f.shownPerSecond >>
           f.offerPerSecond >> f.measuredSeconds)
        result.emplace_back(row, f);
    return result;
}

// A child process per game, `jobs` at a time; each writes its rows' figures down a pipe before it ends.
class Workers {
public:
    explicit Workers(int jobs) : jobs(jobs) {}

    void Start(const GameSpec& spec, const std::vector<EarningsRow>& rows, const MeasureOptions& options) {
        while (static_cast<int>(running.size()) >= jobs)
            ReapOne();
        int ends[2];
        if (::pipe(ends) != 0) throw std::runtime_error("no pipe for a worker");
        // Text still buffered here would be copied into the child and could be printed twice.
        std::cout.flush();
        std::cerr.flush();
        const pid_t pid = ::fork();
        if (pid < 0) throw std::runtime_error("no worker process");
        // The child leaves by _exit, so the exit handlers and static destructors inherited from
        // the parent do not run in it.
        if (pid == 0) {
            ::close(ends[0]);
            int code = 0;
            std::string text;
            try {
                text = Serialised(PlayGame(spec, rows, options));
            } catch (const std::exception& error) {
                // The reason goes down the same pipe; exit code 1 tells ReapOne to quote it
                // instead of parsing it.
                text = std::string("error ") + error.what() + "\n";
                code = 1;
            }
            for (std::size_t at = 0; at < text.size();) {
                const ssize_t wrote = ::write(ends[1], text.data() + at, text.size() - at);
                if (wrote <= 0) break;
                at += static_cast<std::size_t>(wrote);
            }
            ::_exit(code);
        }
        ::close(ends[1]);
        // The parent's write end is closed by now; left open, it would keep the read in ReapOne
        // from ever reaching end of file.
        running[pid] = ends[0];
    }

    GameResult Finish() {
        while (!running.empty())
            ReapOne();
        return std::move(results);
    }

private:
    // Takes whichever child ends first and finds its pipe by pid. The text is read only after the
    // child has ended, so it must fit the pipe's buffer; a game's few short lines do.
    void ReapOne() {
        int status = 0;
        const pid_t pid = ::wait(&status);
        const auto it = running.find(pid);
        if (it == running.end()) throw std::runtime_error("a worker went missing");
        std::string text;
        char buffer[4096];
        for (ssize_t got; (got = ::read(it->second, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(got));
        ::close(it->second);
        running.erase(it);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error("a game failed: " + text.substr(0, text.find('\n')));
        for (auto& entry : Parsed(text))
            results.push_back(entry);
    }

    int jobs;
    std::map<pid_t, int> running;
    GameResult results;
};

} // namespace

std::vector<RowFigures> Measure(const std::vector<EarningsRow>& rows, const MeasureOptions& options) {
    const std::vector<GameSpec> games = Pack(rows, options.alone);
    GameResult all;
    if (options.jobs <= 1) {
        for (const GameSpec& spec : games)
            for (auto& entry : PlayGame(spec, rows, options))
                all.push_back(entry);
    } else {
        Workers workers(options.jobs);
        for (const GameSpec& spec : games)
            workers.Start(spec, rows, options);
        all = workers.Finish();
    }
    std::vector<RowFigures> figures(rows.size());
    // Pack puts each row in exactly one game, so each slot is filled once.
    for (const auto& [row, f] : all)
        figures.at(row) = f;
    return figures;
}

} // namespace earnings
