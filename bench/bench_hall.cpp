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
#include <filesystem>
#include <memory>

#include "Entity/RoleList.h"
#include "Entity/SoundList.h"
#include "bridge/HostActivity.h"
#include "bridge/RecordingHost.h"
#include "bridge/SoundManage.h"
#include "data/Player.h"
#include "data/SaveManage.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/platform/GlesOffscreen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlFrameRenderer.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/ui/Widget.h"
#include "frame/ContentForms.h"
#include "frame/GameScene.h"
#include "frame/ScreenMetrics.h"
#include "frame/UIGuideForm.h"
#include "hall/HallForm.h"
#include "hall/NavMenuForm.h"
#include "hall/RoleArmature.h"

#include "bench/BenchProcess.h"

namespace {

using bench::buildRoot;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using engine::ui::Widget;

constexpr float kFrame = 1.0f / 60;
constexpr int kFrames = 120;

void frame(float dt = kFrame) {
    engine::Director::instance().mainLoop(dt);
}

// A finger down and up on the middle of the widget, a frame apart, as a player taps.
void tap(Widget* widget) {
    const engine::Rect rect = widget->getWorldRect();
    const engine::Vec2 at{rect.getMidX(), rect.getMidY()};
    auto& events = engine::Director::instance().getEventDispatcher();
    events.dispatchTouchBegan(0, at);
    frame();
    events.dispatchTouchEnded(0, at);
    frame();
}

// The café's services as the game has them headless, but sounds and the host recorded, and
// saved state in a fresh folder; the frame of that size with its design area.
class Cafe {
public:
    Cafe(int w, int h) {
        data_ = fs::temp_directory_path() / "snack_bench_hall_data";
        fs::remove_all(data_);
        fs::create_directories(data_);
        engine::FileUtils& files = engine::FileUtils::instance();
        files.setResourceRoot(buildRoot().string());
        files.setSearchPaths({"res"});
        files.setWritablePath(data_.string());
        engine::UserDefault::instance().resetForTests();
        engine::AudioEngine::install(std::make_unique<engine::RecordingAudio>());
        SoundManage::instance()->resetForTests(SoundList::getInstance());
        snack::HostActivity::install(std::make_unique<snack::RecordingHost>());
        Player::getInstance()->reset();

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

        snack::ContentForms::registerMaker(WINDOW_ID_HALL, [] { return HallForm::createInst(); });
        snack::ContentForms::registerMaker(WINDOW_ID_GUIDE,
                                           [] { return UIGuideForm::createInst(); });
        snack::ContentForms::registerMaker(WINDOW_ID_NAV_MENU,
                                           [] { return NavMenuForm::createInst(); });
        SaveManage::instance()->setIntSave(SAVE_ID_INT_GAME_DAYS, 2);
        director.replaceScene(GameScene::create());
        frame(0);
        auto* scene = dynamic_cast<GameScene*>(director.getRunningScene());
        hall_ = scene ? dynamic_cast<HallForm*>(scene->getHallForm()) : nullptr;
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
        for (WINDOW_ID id : {WINDOW_ID_HALL, WINDOW_ID_GUIDE, WINDOW_ID_NAV_MENU}) {
            snack::ContentForms::unregisterMaker(id);
        }
        snack::HostActivity::install(nullptr);
        engine::AudioEngine::end();
        Player::getInstance()->reset();
        fs::remove_all(data_);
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
                    tap(tip);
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
    fs::path data_;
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
