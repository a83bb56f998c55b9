// Frame cost of the hall at its fullest, in the program itself: the café on the build tree's
// resources with eight customers in the room (four seated, four waiting at the bar; the room is
// wider than the window, which shows the bar and the first table), one frame after another at
// 1/60 s, either updated only or updated and drawn (OpenGL ES 2 on the offscreen video driver, as
// the game draws headless; the software renderer when that cannot open).
//
// BM_HallFrame reports "drawn_ms" and "undrawn_ms" per frame, "ratio" (drawn over undrawn) and
// "realtime_factor" (1/60 s over the undrawn frame's cost: how many times faster than real time
// the hall updates when nothing is drawn).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <memory>

#include "Entity/RoleList.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/platform/GlesOffscreen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlFrameRenderer.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/ui/Widget.h"
#include "frame/GameScene.h"
#include "frame/ScreenMetrics.h"
#include "hall/HallForm.h"
#include "hall/RoleArmature.h"

#include "bench/BenchProcess.h"
#include "tests/support/CafeServices.h"
#include "tests/support/TempDir.h"

namespace {

using bench::buildRoot;

using Clock = std::chrono::steady_clock;
using engine::ui::Widget;

constexpr float kFrame = 1.0f / 60;
constexpr int kFrames = 120;

void frame(float dt = kFrame) {
    engine::Director::instance().mainLoop(dt);
}

// The café's set-up the tests have (tests/support/CafeServices.h): sounds and the host recorded,
// saved state in a fresh folder; the frame of that size with its design area, on the build tree's
// resources.
class Cafe {
public:
    Cafe(int w, int h) : services_(data_.path()) {
        engine::Director& director = engine::Director::instance();
        director.reset();
        const engine::Size pixels{static_cast<float>(w), static_cast<float>(h)};
        const ScreenMetrics metrics = computeScreenMetrics(pixels);
        publishScreenMetrics(metrics);
        director.setFrameSize(pixels);
        director.setDesignResolutionSize(metrics.design.width, metrics.design.height,
                                         engine::ResolutionPolicy::SHOW_ALL);
        renderer_ =
            gles_.open(pixels) ? gles_.renderer() : engine::createSoftwareTarget(w, h, &surface_);
        if (!renderer_) return;
        engine::startRendering(renderer_);
        frameRenderer_ = std::make_unique<engine::SdlFrameRenderer>(renderer_, false);
        hall_ = testing_support::CafeScreens::hallOf(testing_support::CafeScreens::openCafe(2));
    }
    ~Cafe() {
        engine::Director::instance().reset();
        frameRenderer_.reset();
        engine::SkeletonCache::instance().clear();  // its textures belong to this renderer
        engine::stopRendering();
        if (surface_) {
            SDL_DestroyRenderer(renderer_);
            SDL_FreeSurface(surface_);
        }
    }
    Cafe(const Cafe&) = delete;
    Cafe& operator=(const Cafe&) = delete;

    [[nodiscard]] HallForm* hall() const { return hall_; }

    // Eight customers in the room: the first four walk in, are sent on from the bar and stand
    // at their seats; the last four stay at the bar. Their number, or 0 when one is not where
    // it should be.
    int seatEight() {
        engine::Node* layer = Widget::seekWidgetByName(hall_, "Panel_Game");
        if (!layer) return 0;
        // past the morning's check-in card, the shop open; the day's own customers leave
        // the room to the eight
        for (int i = 0; i < 96; ++i) frame();
        hall_->shopOpened();
        hall_->unschedule("HallForm::spawn");
        frame();
        for (RoleArmature* own : hall_->getCustomers()) own->removeFromParentAndCleanup(true);
        int placed = 0;
        for (int seat = 1; seat <= HallForm::kSeats; ++seat) {
            RoleArmature* role = RoleArmature::create(
                RoleList::getInstance()->getRoleByID((seat - 1) % 4 + 1), 0.7f);
            if (!role) return 0;
            role->goPathId = 2 * seat - 1;
            role->backPathId = 2 * seat;
            role->barTag = (seat - 1) % HallForm::kBarSlots + 1;
            role->seatNo = seat;
            role->wantedSnack = 1;
            layer->addChild(role, -3);
            role->startGo();
            role->finishWalkInstance();
            for (int i = 0; i < 30; ++i) frame();  // the tip bubble pops up
            if (role->getRoleStatus() != ROLE_STATUS_AT_BAR) return 0;
            if (seat <= HallForm::kSeats / 2) {
                Widget* tip = Widget::seekWidgetByName(role, "Image_Tip");
                if (!tip) return 0;
                // the menu bar may cover a bubble at first: the room scrolls it into view
                for (int attempt = 0; attempt < 3 && !role->hasPassedBar(); ++attempt) {
                    hall_->moveToScreenCenter(tip);
                    for (int i = 0; i < 30; ++i) frame();
                    testing_support::tapInTheMiddle(tip);
                }
                role->finishWalkInstance();
                if (role->getRoleStatus() != ROLE_STATUS_SEATED) return 0;
            }
            ++placed;
        }
        return placed;
    }

    // One frame of the café, drawn or not; drawing waits for the picture to be finished.
    void play(bool drawn) {
        frame();
        if (!drawn) return;
        frameRenderer_->beginFrame();
        frameRenderer_->renderFrame(engine::Director::instance().getRunningScene());
        frameRenderer_->endFrame();
        const SDL_Rect one{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }

private:
    // Before the services: they read the game's tables.
    struct BuildTreeResources {
        BuildTreeResources() {
            engine::FileUtils& files = engine::FileUtils::instance();
            files.setResourceRoot(buildRoot().string());
            files.setSearchPaths({"res"});
        }
    };
    BuildTreeResources resources_;
    testing_support::TempDir data_;
    testing_support::RecordedServices services_;
    testing_support::CafeScreens screens_;
    engine::detail::GlesOffscreen gles_;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<engine::SdlFrameRenderer> frameRenderer_;
    HallForm* hall_ = nullptr;
};

// Milliseconds a frame over kFrames frames.
double frameMs(Cafe& cafe, bool drawn) {
    const auto start = Clock::now();
    for (int i = 0; i < kFrames; ++i) cafe.play(drawn);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kFrames;
}

// Arguments: frame width and height.
void BM_HallFrame(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Cafe cafe(w, h);
    if (!cafe.hall()) {
        state.SkipWithError("the café did not open");
        return;
    }
    const int customers = cafe.seatEight();
    if (customers != HallForm::kSeats) {
        state.SkipWithError("the eight customers did not take their places");
        return;
    }
    double drawn = 0, undrawn = 0;
    for (auto _ : state) {
        drawn = frameMs(cafe, true);
        undrawn = frameMs(cafe, false);
    }
    state.counters["customers"] = customers;
    state.counters["drawn_ms"] = drawn;
    state.counters["undrawn_ms"] = undrawn;
    state.counters["ratio"] = drawn / undrawn;
    state.counters["realtime_factor"] = 1000.0 / 60 / undrawn;
}
BENCHMARK(BM_HallFrame)
    ->Args({960, 640})
    ->Args({1920, 1080})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
