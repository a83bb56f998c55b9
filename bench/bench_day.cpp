// How fast the game plays its days when nothing is drawn: the built game plays itself headless
// (--autoplay, by touches only, from a new data folder) for three days and reports the frames
// of each day and the wall time they took.
//
// "realtime_factor" is the game seconds of the days (frames / 60) over the wall seconds they
// took (goal: at least 1000); "run_factor" is the whole run's game seconds over its wall
// seconds, start-up included.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>

#include "bench/BenchProcess.h"

namespace {

using bench::buildRoot;
using bench::run;

namespace fs = std::filesystem;

constexpr int kDays = 3;

std::optional<double> numberAfter(const std::string& text, const std::string& pattern, int group) {
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(pattern))) return std::nullopt;
    return std::stod(m[group].str());
}

void BM_DaysUndrawn(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / "snack_bench_day_data";
    double factor = 0, runFactor = 0, frames = 0;
    for (auto _ : state) {
        fs::remove_all(data);
        const std::string output = run("'" + (buildRoot() / "app" / "snackcafe").string() +
                                       "' --headless --clock 1767252600 --seed 3 --data '" +
                                       data.string() + "' --autoplay " + std::to_string(kDays));
        const std::string days =
            "autoplay: " + std::to_string(kDays) + " days:.*frames ([0-9]+), wall time ([0-9.]+) s";
        const auto played = numberAfter(output, days, 1);
        const auto wall = numberAfter(output, days, 2);
        const auto game = numberAfter(output, "([0-9.]+) s of game time in ([0-9.]+) s", 1);
        const auto runWall = numberAfter(output, "([0-9.]+) s of game time in ([0-9.]+) s", 2);
        if (!played || !wall || *wall <= 0 || !game || !runWall || *runWall <= 0) {
            state.SkipWithError(("no day figures from the game:\n" + output).c_str());
            return;
        }
        frames = *played;
        factor = *played / 60 / *wall;
        runFactor = *game / *runWall;
    }
    state.counters["frames"] = frames;
    state.counters["realtime_factor"] = factor;
    state.counters["run_factor"] = runFactor;
}
BENCHMARK(BM_DaysUndrawn)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
