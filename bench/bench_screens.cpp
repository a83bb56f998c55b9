// Frame cost of the game's busiest screens, headless, against plain SDL drawing.
//
// BM_Screen: the built game plays the project's first-morning script headless (OpenGL ES 2 on
// the offscreen video driver, the default), drawing every frame from the moment the screen is
// up (--draw-from), and reports how long its last frames took to draw and how many full-frame
// layers they covered. In the same run, plain SDL draws that many frame-sized blended layers a
// frame on the same kind of frame; "ratio" is the game's milliseconds over plain SDL's. Screens:
// the title, the hall with its customers, the window being washed, the order list over the hall.
//
// BM_FirstMorningUndrawn: the first-morning script with no frame drawn but its shots;
// "realtime_factor" is game seconds over the wall seconds of the whole program, start-up and
// shots included (the goal is 100 or more); "loop_factor" leaves out what comes before the
// first frame (loading libraries, opening the off-screen frame).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/GlesOffscreen.h"
#include "engine/render/SoftwareTarget.h"

#include "bench/BenchProcess.h"

namespace {

using bench::buildRoot;
using bench::run;
using bench::sourceRoot;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Screen {
    const char* name;
    const char* script;      // under the source tree
    const char* extraLines;  // played after the script
    double drawFrom;         // game seconds
    double stopAt;           // game seconds; 0: when the script ends
};

// In the first-morning script the window is washed from 32 s to 44 s and the first customer
// walks in and sits from 58 s to 80 s; the title script keeps the title up from 5 s on.
constexpr const char* kMorning = "tests/scenarios/scripts/first_morning.script";
const Screen kScreens[] = {
    {"title", "bench/scripts/title.script", "", 6, 0},
    {"hall", kMorning, "", 65, 0},
    {"window", kMorning, "", 33, 38},
    {"order_list", kMorning, "tap Image_Dialog\nwait 6\n", 82, 0},
};

std::string scriptWith(const std::string& script, const std::string& extraLines) {
    std::ifstream in(sourceRoot() / script);
    std::ostringstream text;
    text << in.rdbuf() << extraLines;
    const fs::path path = fs::temp_directory_path() / "snack_bench_screen.script";
    std::ofstream(path) << text.str();
    return path.string();
}

// Plays the script headless; the output.
std::string playGame(const std::string& size, const std::string& script, const std::string& flags) {
    const fs::path data = fs::temp_directory_path() / "snack_bench_data";
    fs::remove_all(data);
    const fs::path shots = fs::temp_directory_path() / "snack_bench_shots";
    fs::create_directories(shots);
    return run("cd '" + shots.string() + "' && '" + (buildRoot() / "app" / "snackcafe").string() +
               "' --headless --clock 1767252600 --seed 3 --size " + size + " --data '" +
               data.string() + "' --script '" + script + "' " + flags);
}

std::optional<double> numberAfter(const std::string& text, const std::string& pattern, int group) {
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(pattern))) return std::nullopt;
    return std::stod(m[group].str());
}

// Plain SDL on the same kind of frame: `layers` frame-sized half-transparent pictures a frame
// (the last one only partly), each frame waited for; milliseconds a frame.
double plainFrameMs(int w, int h, double layers) {
    engine::detail::GlesOffscreen gles;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = gles.open({static_cast<float>(w), static_cast<float>(h)})
                                 ? gles.renderer()
                                 : engine::createSoftwareTarget(w, h, &surface);
    SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 640; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(art->pixels) + y * art->pitch);
        for (int x = 0; x < 960; ++x) row[x] = 0xC0000000u | static_cast<Uint32>(x * 7 + y * 3);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, art);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const int whole = static_cast<int>(layers);
    const double part = layers - whole;
    const int frames = 60;
    const auto start = Clock::now();
    for (int f = 0; f < frames; ++f) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < whole; ++i) SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        const SDL_Rect partRect{0, 0, static_cast<int>(w * part), h};
        if (partRect.w > 0) SDL_RenderCopy(renderer, texture, nullptr, &partRect);
        const SDL_Rect one{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(art);
    if (surface) {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    return ms / frames;
}

// Arguments: the screen's index, frame width and height.
void BM_Screen(benchmark::State& state) {
    const Screen& screen = kScreens[state.range(0)];
    const int w = static_cast<int>(state.range(1)), h = static_cast<int>(state.range(2));
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    const std::string script = scriptWith(screen.script, screen.extraLines);
    std::string flags = "--draw-from " + std::to_string(screen.drawFrom);
    if (screen.stopAt > 0) flags += " --seconds " + std::to_string(screen.stopAt);
    double gameMs = 0, layers = 0;
    for (auto _ : state) {
        const std::string output = playGame(size, script, flags);
        const auto ms = numberAfter(output, "drew ([0-9.]+) frame-sized layers in ([0-9.]+) ms", 2);
        const auto covered = numberAfter(output, "drew ([0-9.]+) frame-sized layers", 1);
        if (!ms || !covered) {
            state.SkipWithError(("no drawing figures from the game:\n" + output).c_str());
            return;
        }
        gameMs = *ms;
        layers = *covered;
    }
    const double plainMs = plainFrameMs(w, h, layers);
    state.SetLabel(screen.name);
    state.counters["game_ms"] = gameMs;
    state.counters["plain_ms"] = plainMs;
    state.counters["layers"] = layers;
    state.counters["ratio"] = gameMs / plainMs;
}

void screenArguments(benchmark::internal::Benchmark* b) {
    for (int screen = 0; screen < static_cast<int>(std::size(kScreens)); ++screen) {
        b->Args({screen, 960, 640});
        b->Args({screen, 1920, 1080});
    }
}
BENCHMARK(BM_Screen)->Apply(screenArguments)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FirstMorningUndrawn(benchmark::State& state) {
    const std::string script = scriptWith(kMorning, "");
    double factor = 0, loopFactor = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const std::string output = playGame("960x640", script, "");
        const double whole = std::chrono::duration<double>(Clock::now() - start).count();
        const auto game = numberAfter(output, "([0-9.]+) s of game time in ([0-9.]+) s", 1);
        const auto wall = numberAfter(output, "([0-9.]+) s of game time in ([0-9.]+) s", 2);
        if (!game || !wall || *wall <= 0) {
            state.SkipWithError(("no timing from the game:\n" + output).c_str());
            return;
        }
        factor = std::max(factor, *game / whole);  // the best run: the least disturbed
        loopFactor = std::max(loopFactor, *game / *wall);
    }
    state.counters["realtime_factor"] = factor;
    state.counters["loop_factor"] = loopFactor;
}
BENCHMARK(BM_FirstMorningUndrawn)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
