// The sums here are those of the action manager's own stepping (ActionManager.cpp), in the same
// order and one rounding per line, so a node gives the same frames on the lane and off it.
#include "engine/core/ActionLanes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "engine/core/ActionTrackApply.h"

namespace engine::detail {

void ActionLanes::resize(size_t count) {
    elapsed_.resize(count);
    doneFrom_.resize(count);
    perSecond_.resize(count);
    duration_.resize(count);
    runningStart_.resize(count);
    runningDoneFrom_.resize(count);
    runningPerSecond_.resize(count);
    target_.resize(count);
    track_.resize(count);
    kind_.resize(count, TrackKind::None);
}

void ActionLanes::put(size_t i, Node* target, const Timing& timing, const Track& track) {
    elapsed_[i] = timing.elapsed;
    doneFrom_[i] = timing.doneFrom;
    perSecond_[i] = timing.perSecond;
    duration_[i] = timing.duration;
    runningStart_[i] = timing.runningStart;
    runningDoneFrom_[i] = timing.runningDoneFrom;
    runningPerSecond_[i] = timing.runningPerSecond;
    target_[i] = target;
    track_[i] = track.state;
    kind_[i] = track.kind;
}

void ActionLanes::take(size_t i, double& elapsed, Track& track) {
    if (kind_[i] == TrackKind::None) return;
    elapsed = elapsed_[i];
    track.state = track_[i];
    kind_[i] = TrackKind::None;
    // Taken in the middle of a frame: not stepped from here any more.
    if (i >= blockBegin_ && i < blockEnd_) plain_[i - blockBegin_] = TrackKind::None;
}

void ActionLanes::move(size_t from, size_t to) {
    elapsed_[to] = elapsed_[from];
    doneFrom_[to] = doneFrom_[from];
    perSecond_[to] = perSecond_[from];
    duration_[to] = duration_[from];
    runningStart_[to] = runningStart_[from];
    runningDoneFrom_[to] = runningDoneFrom_[from];
    runningPerSecond_[to] = runningPerSecond_[from];
    target_[to] = target_[from];
    track_[to] = track_[from];
    kind_[to] = kind_[from];
    kind_[from] = TrackKind::None;
}

namespace {

// The arrays `time` reads from the block's first entry, and the block's results.
struct Columns {
    const double* elapsed;
    const double* doneFrom;
    const double* perSecond;
    const double* duration;
    const double* runningStart;
    const double* runningDoneFrom;
    const double* runningPerSecond;
    const uint8_t* kind;
    float* local;
    uint8_t* plain;
};

#if defined(__x86_64__) || defined(__i386__)
// Four entries at a time where the processor has 256-bit doubles. Only "avx2" is asked for, not
// "fma": no multiply and add is fused, so the results are those of the loops below. The columns
// come by value, so that the stores of the results are known not to move them.
[[gnu::target("avx2")]] size_t timeFour(const Columns c, size_t i, size_t end, double dt) {
    // The kinds of four entries, each kept where its movemask bit is set.
    static constexpr uint32_t kKeep[16] = {0x00000000, 0x000000ff, 0x0000ff00, 0x0000ffff,
                                           0x00ff0000, 0x00ff00ff, 0x00ffff00, 0x00ffffff,
                                           0xff000000, 0xff0000ff, 0xff00ff00, 0xff00ffff,
                                           0xffff0000, 0xffff00ff, 0xffffff00, 0xffffffff};
    const __m256d step = _mm256_set1_pd(dt);
    const __m128 one = _mm_set1_ps(1.0f);
    for (; i + 4 <= end; i += 4) {
        const __m256d elapsed = _mm256_add_pd(_mm256_loadu_pd(c.elapsed + i), step);
        const __m128 t = _mm256_cvtpd_ps(_mm256_mul_pd(elapsed, _mm256_loadu_pd(c.perSecond + i)));
        const __m256d now = _mm256_mul_pd(_mm256_cvtps_pd(t), _mm256_loadu_pd(c.duration + i));
        const __m128 fraction =
            _mm256_cvtpd_ps(_mm256_mul_pd(_mm256_sub_pd(now, _mm256_loadu_pd(c.runningStart + i)),
                                          _mm256_loadu_pd(c.runningPerSecond + i)));
        _mm_storeu_ps(c.local + i, _mm_blendv_ps(fraction, one, _mm_cmpeq_ps(t, one)));
        const __m256d stays =
            _mm256_and_pd(_mm256_cmp_pd(elapsed, _mm256_loadu_pd(c.doneFrom + i), _CMP_LT_OQ),
                          _mm256_cmp_pd(now, _mm256_loadu_pd(c.runningDoneFrom + i), _CMP_LT_OQ));
        uint32_t kinds;
        std::memcpy(&kinds, c.kind + i, sizeof kinds);
        kinds &= kKeep[_mm256_movemask_pd(stays)];
        std::memcpy(c.plain + i, &kinds, sizeof kinds);
    }
    return i;
}

bool hasFour() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

int timingWidthLimit = 4;

}  // namespace

void ActionLanes::limitTimingWidthForTests(int entries) {
    timingWidthLimit = entries;
}

// Pure: reads the entries and writes only the frame's results, so entries taken off the lane
// later in the frame are simply not stepped from them. Several entries at a time in packed
// doubles where the processor has them; the sums are the same one by one (no fused multiply-add,
// the same order, round to nearest), so every way gives the same bits.
void ActionLanes::time(size_t begin, size_t end, double dt) {
    const Columns c{elapsed_.data() + begin,
                    doneFrom_.data() + begin,
                    perSecond_.data() + begin,
                    duration_.data() + begin,
                    runningStart_.data() + begin,
                    runningDoneFrom_.data() + begin,
                    runningPerSecond_.data() + begin,
                    reinterpret_cast<const uint8_t*>(kind_.data()) + begin,
                    local_.data(),
                    reinterpret_cast<uint8_t*>(plain_.data())};
    const size_t count = end - begin;
    size_t i = 0;
#if defined(__x86_64__) || defined(__i386__)
    if (timingWidthLimit >= 4 && hasFour()) i = timeFour(c, i, count, dt);
#endif
#ifdef __SSE2__
    const __m128d step = _mm_set1_pd(dt);
    const __m128 one = _mm_set1_ps(1.0f);
    for (; timingWidthLimit >= 2 && i + 2 <= count; i += 2) {
        const __m128d elapsed = _mm_add_pd(_mm_loadu_pd(c.elapsed + i), step);
        const __m128 t = _mm_cvtpd_ps(_mm_mul_pd(elapsed, _mm_loadu_pd(c.perSecond + i)));
        const __m128d now = _mm_mul_pd(_mm_cvtps_pd(t), _mm_loadu_pd(c.duration + i));
        const __m128 fraction =
            _mm_cvtpd_ps(_mm_mul_pd(_mm_sub_pd(now, _mm_loadu_pd(c.runningStart + i)),
                                    _mm_loadu_pd(c.runningPerSecond + i)));
        const __m128 atEnd = _mm_cmpeq_ps(t, one);
        _mm_storel_pi(reinterpret_cast<__m64*>(c.local + i),
                      _mm_or_ps(_mm_and_ps(atEnd, one), _mm_andnot_ps(atEnd, fraction)));
        const int stays =
            _mm_movemask_pd(_mm_and_pd(_mm_cmplt_pd(elapsed, _mm_loadu_pd(c.doneFrom + i)),
                                       _mm_cmplt_pd(now, _mm_loadu_pd(c.runningDoneFrom + i))));
        c.plain[i] = static_cast<uint8_t>(c.kind[i] & -(stays & 1));
        c.plain[i + 1] = static_cast<uint8_t>(c.kind[i + 1] & -((stays >> 1) & 1));
    }
#endif
    for (; i < count; ++i) {
        const double elapsed = c.elapsed[i] + dt;
        const float t = static_cast<float>(elapsed * c.perSecond[i]);
        const double now = static_cast<double>(t) * c.duration[i];
        const float fraction =
            static_cast<float>((now - c.runningStart[i]) * c.runningPerSecond[i]);
        // t is 1 before the end only for a last child so long that the fraction rounds up.
        c.local[i] = t != 1 ? fraction : 1.0f;
        const int stays = static_cast<int>(elapsed < c.doneFrom[i]) &
                          static_cast<int>(now < c.runningDoneFrom[i]);
        c.plain[i] = static_cast<uint8_t>(c.kind[i] & -stays);
    }
}

// The arrays are read through local pointers, found again after each call out: the updates
// store bytes into nodes, which could otherwise be the arrays' own pointers for all the compiler
// knows.
void ActionLanes::step(size_t count, double dt, OffLane offLane, void* context) {
    using enum TrackKind;
    for (size_t begin = 0; begin < count; begin += kBlock) {
        const size_t end = std::min(count, begin + kBlock);
        blockBegin_ = begin;
        blockEnd_ = end;
        time(begin, end, dt);
        double* elapsed = elapsed_.data();
        Node* const* target = target_.data();
        TrackState* track = track_.data();
        const float* local = local_.data();
        const TrackKind* plain = plain_.data();
        for (size_t i = begin; i < end; ++i) {
            const float t = local[i - begin];
            switch (plain[i - begin]) {
                case None:
                    offLane(context, i);
                    elapsed = elapsed_.data();
                    target = target_.data();
                    track = track_.data();
                    continue;
                case Idle:
                    break;
                case Move:
                    applyTrackOf<Move>(track[i], *target[i], t);
                    break;
                case Scale:
                    applyTrackOf<Scale>(track[i], *target[i], t);
                    break;
                case Rotate:
                    applyTrackOf<Rotate>(track[i], *target[i], t);
                    break;
                case Fade:
                    applyTrackOf<Fade>(track[i], *target[i], t);
                    break;
                case Tint:
                    applyTrackOf<Tint>(track[i], *target[i], t);
                    break;
            }
            elapsed[i] += dt;
        }
    }
    blockBegin_ = blockEnd_ = 0;
}

}  // namespace engine::detail
