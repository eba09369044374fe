// Big-number throughput side by side with break_infinity.js under node, on the same operands.
// Both sides run one operation over the whole set per pass, folding every result into a checksum, and report
// the median of several timed repetitions. The last line gives our throughput over theirs:
// add=X mul=Y cmp=Z parse=P text=T.
#include "core/BigNumber.h"
#include "core/NumberText.h"
#include "engine/platform/Random.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// More operand pairs than a branch predictor can learn by heart over repeated passes.
constexpr int kOperandCount = 65536;
// Each operand alone fits a double, but a product can reach about 1e600, far past a double's
// largest value of about 1.8e308.
constexpr int kHighestExponent = 300;
constexpr int kRepetitions = 7;
// These names tie three places together: the registered benchmarks, the reporter's rates and the
// keys of the baseline's JSON. A name that differs in one of them ends up as n/a.
const std::vector<std::string> kOperations = {"add", "mul", "cmp", "parse", "text"};

// The plain parts are kept beside the BigNumber built from them, so that the node side can be
// given the same numbers.
struct Operand {
    double mantissa;
    int exponent;
};

// left[i] and right[i] are built from a[i] and b[i]. texts[i] comes from a draw of its own and is
// not the text of either.
struct Operands {
    std::vector<Operand> a, b;
    std::vector<std::string> texts; // table texts, plain below 10^6
    std::vector<BigNumber> left, right;
};

Operand RandomOperand(engine::Random& random) {
    const double mantissa = 1.0 + 9.0 * random.Value01();
    // Rounding can lift the sum to exactly 10, which is no longer a normalised mantissa, so that
    // case becomes 1.
    return {mantissa < 10.0 ? mantissa : 1.0, random.Range(0, kHighestExponent + 1)};
}

// Mantissa 2.5 with exponent 3 is written plainly as 2500 with two decimals; with exponent 40 it
// keeps five decimals and gets "e40" behind it.
std::string TableText(const Operand& o) {
    if (o.exponent < 6) return NumberText::Fixed(o.mantissa * std::pow(10.0, o.exponent), 2);
    return NumberText::Fixed(o.mantissa, 5) + "e" + NumberText::Integer(o.exponent);
}

Operands MakeOperands() {
    // The fixed seed gives the same operands on each run, so results of different runs can be
    // compared. The order of the draws below matters for the same reason.
    engine::Random random(0x6b656c6d61723200ull);
    Operands operands;
    for (int i = 0; i < kOperandCount; ++i) {
        operands.a.push_back(RandomOperand(random));
        operands.b.push_back(RandomOperand(random));
        operands.texts.push_back(TableText(RandomOperand(random)));
        operands.left.emplace_back(operands.a.back().mantissa, operands.a.back().exponent);
        operands.right.emplace_back(operands.b.back().mantissa, operands.b.back().exponent);
    }
    return operands;
}

// Writes one line per index with five fields parted by spaces: a's mantissa and exponent, b's
// mantissa and exponent, then the text. The node script depends on this order.
void WriteOperands(const Operands& operands, const std::filesystem::path& path) {
    std::ofstream out(path);
    for (int i = 0; i < kOperandCount; ++i) {
        out << NumberText::Shortest(operands.a[i].mantissa) << ' ' << operands.a[i].exponent << ' '
            << NumberText::Shortest(operands.b[i].mantissa) << ' ' << operands.b[i].exponent << ' ' << operands.texts[i]
            << '\n';
    }
}

// Each pass runs one operation over the whole set, as the node runner does; the checksum is the only barrier.
template <typename Pass> void Register(const std::string& name, Pass pass) {
    benchmark::RegisterBenchmark(name.c_str(),
                                 [pass](benchmark::State& state) {
                                     for (auto _ : state)
                                         benchmark::DoNotOptimize(pass());
                                     // One iteration is a whole pass, so it counts as 65536 items;
                                     // the library derives items_per_second from this, the figure
                                     // the reporter collects.
                                     state.SetItemsProcessed(state.iterations() * kOperandCount);
                                 })
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);
}

// The passes hold a reference to the operands, which must therefore live until the benchmarks have
// run. Each sum reads something from every result, so no operation can be dropped as unused.
void RegisterAll(const Operands& o) {
    Register("add", [&o] {
        int64_t sum = 0;
        for (int i = 0; i < kOperandCount; ++i)
            sum += (o.left[i] + o.right[i]).level;
        return sum;
    });
    Register("mul", [&o] {
        int64_t sum = 0;
        for (int i = 0; i < kOperandCount; ++i)
            sum += (o.left[i] * o.right[i]).level;
        return sum;
    });
    Register("cmp", [&o] {
        int sum = 0;
        for (int i = 0; i < kOperandCount; ++i)
            sum += o.left[i] < o.right[i] ? 1 : 0;
        return sum;
    });
    Register("parse", [&o] {
        int64_t sum = 0;
        for (int i = 0; i < kOperandCount; ++i)
            sum += BigNumber(o.texts[i]).level;
        return sum;
    });
    Register("text", [&o] {
        size_t sum = 0;
        for (int i = 0; i < kOperandCount; ++i)
            sum += o.left[i].ToString().size();
        return sum;
    });
}

// Prints the usual console table and, on the way, keeps each operation's median rate for the
// comparison in main.
class RateReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            const auto counter = run.counters.find("items_per_second");
            // The runs passed in include other aggregates such as the mean. function_name is the
            // bare registered name without the repetition suffix, so it matches kOperations.
            if (run.aggregate_name == "median" && counter != run.counters.end())
                rates[run.run_name.function_name] = counter->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> rates;
};

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// Runs the node benchmark on the written operands and returns its JSON, or nothing when the
// install, the start, the script or the parsing fails.
std::optional<nlohmann::json> RunBaseline(const std::filesystem::path& operandFile) {
    const std::filesystem::path baseline = std::filesystem::path(KELMAR2_SOURCE_DIR) / "bench" / "baseline";
    if (!std::filesystem::exists(baseline / "node_modules" / "break_infinity.js" / "package.json")) {
        // Runs only while the package is absent. The lockfile install is tried first and the plain
        // one if that fails; their output goes to standard error, which leaves standard output to
        // the results.
        const std::string install = "cd " + Quoted(baseline) +
                                    " && (npm ci --no-audit --no-fund --silent || npm install --no-audit --no-fund "
                                    "--silent) >&2";
        if (std::system(install.c_str()) != 0) return std::nullopt;
    }
    const std::string command = "node " + Quoted(baseline / "bignumber.js") + " " + Quoted(operandFile);
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string output;
    char chunk[256];
    // The pipe is read to its end before it is closed, so the script can't stall on a full pipe.
    while (fgets(chunk, sizeof chunk, pipe) != nullptr)
        output += chunk;
    // A non-zero exit discards the output, even if it would parse.
    if (pclose(pipe) != 0) return std::nullopt;
    auto json = nlohmann::json::parse(output, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

} // namespace

int main(int argc, char** argv) {
    // The library takes its own flags out of the arguments first, so a filter is in place before
    // anything runs.
    benchmark::Initialize(&argc, argv);
    const Operands operands = MakeOperands();
    const auto operandFile = std::filesystem::temp_directory_path() / "kelmar2_bench_bignumber.txt";
    WriteOperands(operands, operandFile);

    RegisterAll(operands);
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // The baseline starts after our benchmarks have finished, so the two don't compete for the
    // processor.
    const auto theirs = RunBaseline(operandFile);
    if (!theirs) {
        std::cout << "baseline unavailable: node, npm or break_infinity.js could not run\n";
        return 1;
    }
    std::string ratios;
    for (const auto& name : kOperations) {
        const auto ours = reporter.rates.find(name);
        const double theirRate = theirs->value(name, 0.0);
        std::string ratio = "n/a";
        // A filter on the command line can leave an operation without a rate of ours; it then
        // stays n/a and prints no detail line.
        if (ours != reporter.rates.end() && theirRate > 0) {
            // At 2e8 operations a second against 1e7 the ratio is 20, shown with 5 ns and 200 M/s
            // for ours, 100 ns and 10 M/s for theirs.
            ratio = NumberText::Fixed(ours->second / theirRate, 1);
            std::cout << name << ": ours " << NumberText::Fixed(1e9 / ours->second, 2) << " ns/op ("
                      << NumberText::Fixed(ours->second / 1e6, 1) << " M/s), break_infinity.js "
                      << NumberText::Fixed(1e9 / theirRate, 2) << " ns/op (" << NumberText::Fixed(theirRate / 1e6, 1)
                      << " M/s)\n";
        }
        ratios += (ratios.empty() ? "" : " ") + name + "=" + ratio;
    }
    std::cout << ratios << '\n';
    return 0;
}
