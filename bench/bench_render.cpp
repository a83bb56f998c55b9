// Render benchmarks, headless on the software renderer.
//
// BM_MovingSprites: 5000 moving, turning, semi-transparent sprites of one texture drawn through
// the engine (scene graph, frame renderer, batching), against the same quads sent straight to
// SDL_RenderGeometry in one call, interleaved frame by frame. "ratio" is engine / direct.
//
// BM_ReadBackAndCount: the transparent-pixel count of a 960 x 640 render texture (one read-back
// and a loop), as the cleaning screens do on release; and the same through newImage() and a
// count over the image, for comparison.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SdlFrameRenderer.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/render/Sprite.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSprites = 5000;
constexpr float kPi = 3.14159265f;

// A software frame with the renderer started, for one benchmark.
class Headless {
public:
    Headless(int w, int h) {
        engine::Director& director = engine::Director::instance();
        director.setFrameSize({static_cast<float>(w), static_cast<float>(h)});
        director.setDesignResolutionSize(960, 640, engine::ResolutionPolicy::SHOW_ALL);
        renderer_ = engine::createSoftwareTarget(w, h, &surface_);
        engine::startRendering(renderer_);
    }
    ~Headless() {
        engine::Director::instance().reset();
        engine::AutoreleasePool::instance().drain();
        engine::stopRendering();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    Headless(const Headless&) = delete;
    Headless& operator=(const Headless&) = delete;
    [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }

private:
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
};

// A 32 x 32 soft disc: opaque in the middle, fading to transparent at the rim.
engine::Texture2D* discTexture() {
    engine::Image image(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const float d = std::hypot(x - 15.5f, y - 15.5f) / 16;
            const auto a = static_cast<uint8_t>(d >= 1 ? 0 : 255 * (1 - d * d));
            image.setPixel(x, y, {240, static_cast<uint8_t>(120 + x * 4), 80, a});
        }
    }
    return engine::Texture2D::createWithImage(image);
}

// Where sprite i is at frame f, and how it is turned; both paths use the same.
struct Pose {
    float x, y, degrees;
};
Pose poseOf(int i, int frame, bool turning) {
    const float t = static_cast<float>(frame) * 0.016f;
    const float x = std::fmod(static_cast<float>(i * 37 % 960) + t * (20 + i % 50), 960.f);
    const float y = std::fmod(static_cast<float>(i * 53 % 640) + t * (15 + i % 30), 640.f);
    return {x, y, turning ? static_cast<float>((i * 13 + frame * 3) % 360) : 0.f};
}

// The direct path: four corners per sprite computed here, one SDL_RenderGeometry call.
class DirectQuads {
public:
    DirectQuads(SDL_Renderer* renderer, SDL_Texture* texture, float scale)
        : renderer_(renderer), texture_(texture), scale_(scale) {
        vertices_.resize(kSprites * 4);
        for (int i = 0; i < kSprites; ++i) {
            const int q[6] = {0, 1, 2, 0, 2, 3};
            for (int k : q) indices_.push_back(i * 4 + k);
        }
    }
    // Returns the milliseconds spent before SDL rasterises (vertices and the queued call).
    double frame(int f, int frameHeight, bool turning) {
        const auto start = Clock::now();
        for (int i = 0; i < kSprites; ++i) place(i, poseOf(i, f, turning), frameHeight);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), kSprites * 4, indices_.data(),
                           kSprites * 6);
        const auto queued = Clock::now();
        SDL_RenderFlush(renderer_);
        return std::chrono::duration<double, std::milli>(queued - start).count();
    }

private:
    void place(int i, Pose p, int frameHeight) {
        const float r = p.degrees * kPi / 180, c = std::cos(r), s = std::sin(r);
        const float corner[4][2] = {{-16, -16}, {16, -16}, {16, 16}, {-16, 16}};
        const float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        for (int k = 0; k < 4; ++k) {
            const float x = corner[k][0] * c + corner[k][1] * s + p.x;
            const float y = -corner[k][0] * s + corner[k][1] * c + p.y;
            vertices_[i * 4 + k] = {{x * scale_, static_cast<float>(frameHeight) - y * scale_},
                                    {255, 255, 255, 180},
                                    {uv[k][0], uv[k][1]}};
        }
    }

    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    float scale_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

// The engine path: a scene of sprites moved through the node API and drawn by the frame renderer.
class EngineSprites {
public:
    EngineSprites(SDL_Renderer* renderer, engine::Texture2D* texture)
        : frameRenderer_(renderer, false), renderer_(renderer) {
        scene_ = engine::Scene::create();
        for (int i = 0; i < kSprites; ++i) {
            engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
            sprite->setOpacity(180);
            scene_->addChild(sprite);
            sprites_.push_back(sprite);
        }
    }
    // Returns the milliseconds spent before SDL rasterises (moving nodes, the scene walk,
    // batching and the queued calls).
    double frame(int f, bool turning) {
        const auto start = Clock::now();
        for (int i = 0; i < kSprites; ++i) {
            const Pose p = poseOf(i, f, turning);
            sprites_[i]->setPosition(p.x, p.y);
            sprites_[i]->setRotation(p.degrees);
        }
        frameRenderer_.beginFrame();
        frameRenderer_.renderFrame(scene_.get());
        const auto queued = Clock::now();
        frameRenderer_.endFrame();
        SDL_RenderFlush(renderer_);
        return std::chrono::duration<double, std::milli>(queued - start).count();
    }
    [[nodiscard]] unsigned calls() const { return frameRenderer_.getLastFrameCalls(); }

private:
    engine::SdlFrameRenderer frameRenderer_;
    SDL_Renderer* renderer_;
    engine::RefPtr<engine::Scene> scene_;
    std::vector<engine::Sprite*> sprites_;
};

double millisecondsOf(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Arguments: frame width, height, and 1 for turning sprites (0: upright, which SDL's software
// renderer copies as rectangles instead of rasterising triangles).
void BM_MovingSprites(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const bool turning = state.range(2) != 0;
    Headless target(w, h);
    engine::RefPtr<engine::Texture2D> texture = discTexture();
    EngineSprites viaEngine(target.renderer(), texture.get());
    DirectQuads direct(target.renderer(), texture->getSdlTexture(),
                       engine::Director::instance().getViewScale());
    double engineMs = 0, directMs = 0, engineQueueMs = 0, directQueueMs = 0;
    int f = 0;
    for (auto _ : state) {
        ++f;
        directMs += millisecondsOf([&] { directQueueMs += direct.frame(f, h, turning); });
        const double ms = millisecondsOf([&] { engineQueueMs += viaEngine.frame(f, turning); });
        engineMs += ms;
        state.SetIterationTime(ms / 1000);
    }
    const double frames = static_cast<double>(f);
    state.counters["engine_ms"] = engineMs / frames;
    state.counters["direct_ms"] = directMs / frames;
    state.counters["ratio"] = engineMs / directMs;
    state.counters["engine_queue_ms"] = engineQueueMs / frames;
    state.counters["direct_queue_ms"] = directQueueMs / frames;
    state.counters["geometry_calls"] = viaEngine.calls();
}
BENCHMARK(BM_MovingSprites)
    ->Args({960, 640, 1})
    ->Args({960, 640, 0})
    ->Args({1920, 1080, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A 960 x 640 cover with a few hundred discs erased, as after some wiping.
engine::RenderTexture* wipedCover() {
    engine::RenderTexture* cover = engine::RenderTexture::create(960, 640);
    cover->beginWithClear(0.5f, 0.4f, 0.3f, 0.8f);
    cover->end();
    engine::DrawNode* brush = engine::DrawNode::create();
    brush->drawSolidCircle({0, 0}, 50, 0, 50, engine::Color4F(0, 0, 0, 0));
    brush->setBlendFunc(engine::BlendFunc::DISABLE);
    cover->begin();
    for (int i = 0; i < 300; ++i) {
        brush->setPosition(static_cast<float>(i * 97 % 960), static_cast<float>(i * 61 % 640));
        cover->render(brush);
    }
    cover->end();
    return cover;
}

void BM_ReadBackAndCount(benchmark::State& state) {
    Headless target(960, 640);
    engine::RefPtr<engine::RenderTexture> cover = wipedCover();
    size_t opaque = 0;
    for (auto _ : state) {
        opaque = cover->countPixelsByAlpha(0).above;
        benchmark::DoNotOptimize(opaque);
    }
    state.counters["opaque_share"] = static_cast<double>(opaque) / (960.0 * 640.0);
}
BENCHMARK(BM_ReadBackAndCount)->Unit(benchmark::kMillisecond);

void BM_NewImageAndCount(benchmark::State& state) {
    Headless target(960, 640);
    engine::RefPtr<engine::RenderTexture> cover = wipedCover();
    for (auto _ : state) {
        std::unique_ptr<engine::Image> image = cover->newImage();
        benchmark::DoNotOptimize(image->countByAlpha(0).above);
    }
}
BENCHMARK(BM_NewImageAndCount)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
