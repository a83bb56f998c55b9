// Cost of stepping actions: 10 000 nodes in a running scene, each running
// Sequence(MoveBy, ScaleTo, FadeTo), advanced one frame per iteration, against a plain loop doing
// the same blends on an array of structs. A third of the nodes is in each step of its sequence.
// The ratios engine / baseline are printed at the end (goal: at most 2).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace {

using namespace engine;

constexpr int kNodes = 10000;  // the case that counts; smaller runs show the cost out of cache
constexpr float kDt = 1.0f / 60;
constexpr float kLong = 1e6f;    // seconds: long enough to stay running for any run
constexpr float kShort = 0.01f;  // over within the warm-up frame
constexpr int kWarmUpFrames = 2;

struct Durations {
    float move, scale, fade;
};

// Spreads the nodes over the three steps of the sequence.
Durations durationsFor(int i) {
    switch (i % 3) {
        case 0:
            return {kLong, kLong, kLong};
        case 1:
            return {kShort, kLong, kLong};
        default:
            return {kShort, kShort, kLong};
    }
}

const Vec2 kStart{10, 20};
const Vec2 kMove{100, 50};
constexpr float kScaleTo = 2;
constexpr uint8_t kFadeTo = 0;

// ---------------------------------------------------------------- engine

// The scene is built once per node count and kept: rebuilding it on a heap full of freed
// blocks scatters the objects and makes the timings depend on the run order.
void buildScene(int count) {
    static int built = 0;
    if (built == count) return;
    built = count;
    Director& director = Director::instance();
    director.reset();
    Scene* scene = Scene::create();
    director.runWithScene(scene);
    director.mainLoop(0);
    for (int i = 0; i < count; ++i) {
        const Durations d = durationsFor(i);
        Node* node = Node::create();
        node->setPosition(kStart);
        scene->addChild(node);
        node->runAction(Sequence::create(MoveBy::create(d.move, kMove),
                                         ScaleTo::create(d.scale, kScaleTo),
                                         FadeTo::create(d.fade, kFadeTo)));
    }
    for (int i = 0; i < kWarmUpFrames; ++i) director.mainLoop(kDt);
}

void BM_EngineMainLoop(benchmark::State& state) {
    buildScene(static_cast<int>(state.range(0)));
    Director& director = Director::instance();
    for (auto _ : state) director.mainLoop(kDt);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_EngineActionManager(benchmark::State& state) {
    buildScene(static_cast<int>(state.range(0)));
    ActionManager& manager = Director::instance().getActionManager();
    for (auto _ : state) manager.update(kDt);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// ---------------------------------------------------------------- baseline

// What a node and its sequence amount to, with nothing in between.
struct PlainNode {
    Vec2 position = kStart;
    float scaleX = 1, scaleY = 1;
    uint8_t opacity = 255;
    double elapsed = 0;
    Durations d;
};

float lerp(float a, float b, float t) {
    return a * (1 - t) + b * t;
}

void stepPlain(PlainNode& n, float dt) {
    n.elapsed += dt;
    double at = n.elapsed;
    if (at < n.d.move) {
        const float t = static_cast<float>(at / n.d.move);
        n.position = {lerp(kStart.x, kStart.x + kMove.x, t), lerp(kStart.y, kStart.y + kMove.y, t)};
        return;
    }
    at -= n.d.move;
    if (at < n.d.scale) {
        const float t = static_cast<float>(at / n.d.scale);
        n.scaleX = n.scaleY = lerp(1, kScaleTo, t);
        return;
    }
    at -= n.d.scale;
    const float t = static_cast<float>(at < n.d.fade ? at / n.d.fade : 1);
    n.opacity = static_cast<uint8_t>(lerp(255, kFadeTo, t) + 0.5f);
}

void BM_Baseline(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<PlainNode> nodes(count);
    for (int i = 0; i < count; ++i) nodes[i].d = durationsFor(i);
    for (int f = 0; f < kWarmUpFrames; ++f) {
        for (PlainNode& n : nodes) stepPlain(n, kDt);
    }
    for (auto _ : state) {
        for (PlainNode& n : nodes) stepPlain(n, kDt);
        benchmark::DoNotOptimize(nodes.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// The engine runs at 10 000 nodes come first, on a heap nothing has been freed into yet.
BENCHMARK(BM_Baseline)->Arg(kNodes)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineMainLoop)->Arg(kNodes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineActionManager)->Arg(kNodes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineMainLoop)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineActionManager)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Remembers each benchmark's time per iteration so that the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions, the median stands for the benchmark.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const std::string name = run.run_name.str();
            if (median || (run.run_type == Run::RT_Iteration && !medians_.contains(name))) {
                nsPerFrame[name] = run.GetAdjustedRealTime();
            }
            if (median) medians_.insert(name);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> nsPerFrame;

private:
    std::set<std::string> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& t = reporter.nsPerFrame;
    for (const char* count : {"/10000", "/1000"}) {
        const std::string baseline = std::string("BM_Baseline") + count;
        if (!t.contains(baseline)) continue;
        for (const char* engine : {"BM_EngineMainLoop", "BM_EngineActionManager"}) {
            const std::string name = engine + std::string(count);
            if (!t.contains(name)) continue;
            std::printf("ratio %s / %s = %.2f%s\n", name.c_str(), baseline.c_str(),
                        t.at(name) / t.at(baseline),
                        count == std::string("/10000") ? " (goal <= 2)" : "");
        }
    }
    benchmark::Shutdown();
    return 0;
}
