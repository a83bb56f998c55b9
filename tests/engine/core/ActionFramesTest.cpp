// [core][Action] every frame of a table of actions, compared bit for bit with a recorded table.
//
// Each case builds a few nodes, runs actions on them (some stopped, removed or paused while they
// run) and plays a fixed run of frames. After every frame the state of every node of the case
// (position, scale, rotation, opacity, colour, visibility, parent, running actions) and the calls
// noted in that frame are folded into a running hash; the table holds the running hash of each
// frame. The table was recorded from the object-by-object stepping the action manager started
// with, so any change to how actions are stored or stepped must leave every frame as it was.
//
// To record the table again (only when a change of behaviour is meant), run
// the test with SNACK_WRITE_ACTION_FRAMES set to the path of ActionFramesTable.inc and
// --gtest_filter='*ActionFrames*'.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/ActionLanes.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "support/RunningScene.h"

namespace {

using namespace engine;

struct RecordedCase {
    const char* name;
    const char* frames;  // four hex digits per frame: the low bits of the running hash
    uint64_t total;      // the running hash after the last frame
};

const RecordedCase kRecorded[] = {
#include "engine/core/ActionFramesTable.inc"
};

// What a case works with: its nodes, a log of calls and the frame being played.
class Rig {
public:
    explicit Rig(Scene* scene) : scene_(scene) {}
    // Node i of the case, made (and added to the scene) on first use.
    Node* node(size_t i) {
        while (nodes_.size() <= i) {
            Node* n = Node::create();
            n->setPosition(10.0f * static_cast<float>(nodes_.size()), 20);
            scene_->addChild(n);
            nodes_.emplace_back(n);
        }
        return nodes_[i].get();
    }
    // A node that is not in the scene yet.
    Node* loose(size_t i) {
        Node* n = node(i);
        n->removeFromParentAndCleanup(false);
        return n;
    }
    [[nodiscard]] Scene* scene() const { return scene_; }
    CallFunc* note(const std::string& what) {
        return CallFunc::create([this, what] { noted_ += what + ";"; });
    }
    [[nodiscard]] int frameNo() const { return frameNo_; }

    // Plays the frames; the running hash after each.
    std::vector<uint64_t> play(int frames, const std::vector<float>& dts,
                               const std::function<void(Rig&, int)>& before) {
        std::vector<uint64_t> hashes;
        uint64_t h = 1469598103934665603ull;
        for (frameNo_ = 1; frameNo_ <= frames; ++frameNo_) {
            if (before) before(*this, frameNo_);
            Director::instance().mainLoop(dts[static_cast<size_t>(frameNo_) % dts.size()]);
            for (const auto& n : nodes_) h = fold(h, *n);
            h = fold(h, noted_);
            noted_.clear();
            hashes.push_back(h);
        }
        return hashes;
    }

private:
    static uint64_t mix(uint64_t h, uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xff;
            h *= 1099511628211ull;
        }
        return h;
    }
    static uint64_t fold(uint64_t h, float v) { return mix(h, std::bit_cast<uint32_t>(v)); }
    static uint64_t fold(uint64_t h, const std::string& s) {
        for (char c : s) h = mix(h, static_cast<unsigned char>(c));
        return mix(h, s.size());
    }
    static uint64_t fold(uint64_t h, const Node& n) {
        h = fold(h, n.getPositionX());
        h = fold(h, n.getPositionY());
        h = fold(h, n.getScaleX());
        h = fold(h, n.getScaleY());
        h = fold(h, n.getRotation());
        const Color3B c = n.getColor();
        h = mix(h, n.getOpacity() | c.r << 8 | c.g << 16 | uint64_t{c.b} << 24 |
                       uint64_t{n.isVisible()} << 32 | uint64_t{n.getParent() != nullptr} << 33);
        return mix(h, n.getNumberOfRunningActions());
    }

    Scene* scene_;
    std::vector<RefPtr<Node>> nodes_;
    std::string noted_;
    int frameNo_ = 0;
};

const std::vector<float> kSteady{1.0f / 60};
// Frame times that do not add up to round durations, a long frame and a zero frame among them.
const std::vector<float> kUneven{0.013f, 0.021f, 1.0f / 60, 0.007f, 0.0f, 0.031f, 0.25f, 0.017f};

struct FrameCase {
    const char* name;
    std::function<void(Rig&)> start;
    std::function<void(Rig&, int)> before = {};  // called before each frame, with its number
    std::vector<float> dts = kSteady;
    int frames = 75;
    float timeScale = 1;
};

const BezierConfig kArc{{0, 100}, {100, 100}, {100, 0}};

// One node per easing, each on a move of its own.
void everyEasing(Rig& r, float duration) {
    const std::vector<std::function<ActionInterval*(ActionInterval*)>> eases = {
        [](ActionInterval* a) { return EaseIn::create(a); },
        [](ActionInterval* a) { return EaseOut::create(a, 3); },
        [](ActionInterval* a) { return EaseInOut::create(a, 2.5f); },
        [](ActionInterval* a) { return EaseSineIn::create(a); },
        [](ActionInterval* a) { return EaseSineOut::create(a); },
        [](ActionInterval* a) { return EaseSineInOut::create(a); },
        [](ActionInterval* a) { return EaseQuadIn::create(a); },
        [](ActionInterval* a) { return EaseQuadOut::create(a); },
        [](ActionInterval* a) { return EaseQuadInOut::create(a); },
        [](ActionInterval* a) { return EaseExponentialIn::create(a); },
        [](ActionInterval* a) { return EaseExponentialOut::create(a); },
        [](ActionInterval* a) { return EaseExponentialInOut::create(a); },
        [](ActionInterval* a) { return EaseBackIn::create(a); },
        [](ActionInterval* a) { return EaseBackOut::create(a); },
        [](ActionInterval* a) { return EaseBackInOut::create(a); },
        [](ActionInterval* a) { return EaseElasticIn::create(a); },
        [](ActionInterval* a) { return EaseElasticOut::create(a, 0.45f); },
        [](ActionInterval* a) { return EaseElasticInOut::create(a); },
        [](ActionInterval* a) { return EaseBounceIn::create(a); },
        [](ActionInterval* a) { return EaseBounceOut::create(a); },
        [](ActionInterval* a) { return EaseBounceInOut::create(a); },
    };
    for (size_t i = 0; i < eases.size(); ++i) {
        r.node(i)->runAction(eases[i](MoveBy::create(duration, {100, 40})));
        r.node(i)->runAction(eases[i](ScaleTo::create(duration * 0.8f, 2, 0.5f)));
        r.node(i)->runAction(eases[i](FadeTo::create(duration, 30)));
    }
}

// The benchmark's sequence on nodes spread over its three steps.
void benchSequences(Rig& r) {
    for (size_t i = 0; i < 9; ++i) {
        const float shortOne = 0.01f + 0.1f * static_cast<float>(i % 3);
        r.node(i)->runAction(Sequence::create(MoveBy::create(shortOne, {100, 50}),
                                              ScaleTo::create(0.3f + shortOne, 2),
                                              FadeTo::create(0.4f, 0)));
    }
}

// More nodes than the manager times in one go, and a count that is not a multiple of four: every
// kind of plain action, alone and in sequences, with calls in the middle of the frame that pause,
// resume, stop, run and remove nodes before and after their own, and bring in new nodes.
constexpr size_t kCrowd = 301;

// The calls of crowd node i, which touch nodes stepped before and after it in the frame.
Sequence* crowdCalls(Rig& r, size_t i) {
    Node* later = r.node((i + 3) % kCrowd);
    Node* earlier = r.node(i - 5);
    Node* gone = r.node((i + 6) % kCrowd);
    const size_t extra = kCrowd + i / 8;
    return Sequence::create(DelayTime::create(0.05f * static_cast<float>(i % 5)),
                            CallFunc::create([=] {
                                later->pause();
                                earlier->runAction(MoveBy::create(0.2f, {1, 1}));
                            }),
                            MoveBy::create(0.1f, {2, 0}), CallFunc::create([=] {
                                later->resume();
                                later->runAction(ScaleBy::create(0.3f, 1.2f));
                            }),
                            DelayTime::create(0.1f), CallFunc::create([=, &r] {
                                earlier->stopAllActions();
                                earlier->runAction(FadeTo::create(0.1f, 7));
                                gone->removeFromParent();
                                r.node(extra)->runAction(RotateBy::create(0.2f, 9));
                            }),
                            FadeTo::create(0.2f, 100));
}

void crowd(Rig& r, bool withCalls) {
    for (size_t i = 0; i < kCrowd; ++i) r.node(i);
    for (size_t i = 0; i < kCrowd; ++i) {
        Node* n = r.node(i);
        const float d = 0.2f + 0.05f * static_cast<float>(i % 7);
        switch (i % 8) {
            case 0:
                n->runAction(MoveBy::create(d, {10, 5}));
                break;
            case 1:
                n->runAction(ScaleTo::create(d, 1.5f, 0.5f));
                break;
            case 2:
                n->runAction(RotateBy::create(d, 30));
                break;
            case 3:
                n->runAction(FadeTo::create(d, 20));
                break;
            case 4:
                n->runAction(TintTo::create(d, 10, 200, 30));
                break;
            case 5:
                n->runAction(Sequence::create(DelayTime::create(d), MoveBy::create(d, {0, 9}),
                                              FadeOut::create(d)));
                break;
            case 6:
                n->runAction(Sequence::create(MoveBy::create(d, {3, 3}), ScaleTo::create(d, 2),
                                              RotateTo::create(d, 45)));
                break;
            default:
                if (withCalls) n->runAction(crowdCalls(r, i));
                break;
        }
    }
}

// The same nodes changed between frames: paused and resumed across the middle of the crowd,
// stopped and run again, moved by hand while they move.
void changeCrowd(Rig& r, int frame) {
    for (size_t i = 100; i < 140; ++i) {
        if (frame == 3) r.node(i)->pause();
        if (frame == 8) r.node(i)->resume();
    }
    for (size_t i = 0; i < kCrowd; i += 10) {
        if (frame == 5) r.node(i)->stopAllActions();
        if (frame == 6) r.node(i)->runAction(MoveBy::create(0.3f, {0, -4}));
        if (frame == 9) r.node(i)->setPositionY(r.node(i)->getPositionY() + 1);
    }
}

const FrameCase kCases[] = {
    // ---------------------------------------------------------------- single actions
    {"move_by",
     [](Rig& r) {
         r.node(0)->runAction(MoveBy::create(0.5f, {60, -30}));
     }},
    {"move_to",
     [](Rig& r) {
         r.node(0)->runAction(MoveTo::create(0.7f, {-60, 30}));
     }},
    {"zero_duration",
     [](Rig& r) {
         r.node(0)->runAction(MoveTo::create(0, {7, 8}));
         r.node(1)->runAction(ScaleTo::create(0, 3));
         r.node(2)->runAction(DelayTime::create(0));
     }},
    {"jump_by",
     [](Rig& r) {
         r.node(0)->runAction(JumpBy::create(0.8f, {80, 0}, 40, 3));
     }},
    {"jump_to",
     [](Rig& r) {
         r.node(0)->runAction(JumpTo::create(0.6f, {-20, 60}, 25, 2));
     }},
    {"bezier_by", [](Rig& r) { r.node(0)->runAction(BezierBy::create(0.9f, kArc)); }},
    {"bezier_to", [](Rig& r) { r.node(0)->runAction(BezierTo::create(0.5f, kArc)); }},
    {"scale_to", [](Rig& r) { r.node(0)->runAction(ScaleTo::create(0.6f, 2, 3)); }},
    {"scale_by",
     [](Rig& r) {
         r.node(0)->setScale(2);
         r.node(0)->runAction(ScaleBy::create(0.6f, 3, 0.5f));
     }},
    {"rotate_to",
     [](Rig& r) {
         r.node(0)->setRotation(180);
         r.node(0)->runAction(RotateTo::create(0.5f, 90));
         r.node(1)->runAction(RotateTo::create(0.9f, 3690));
     }},
    {"rotate_by", [](Rig& r) { r.node(0)->runAction(RotateBy::create(1, -720)); }},
    {"fades",
     [](Rig& r) {
         r.node(0)->runAction(FadeTo::create(0.8f, 55));
         r.node(1)->runAction(FadeOut::create(0.5f));
         r.node(2)->setOpacity(0);
         r.node(2)->runAction(FadeIn::create(0.7f));
     }},
    {"tints",
     [](Rig& r) {
         r.node(0)->runAction(TintTo::create(0.6f, 10, 200, 30));
         r.node(1)->setColor({100, 100, 100});
         r.node(1)->runAction(TintBy::create(0.7f, -50, 200, 20));
     }},
    {"blink", [](Rig& r) { r.node(0)->runAction(Blink::create(1, 5)); }},
    {"blink_stopped", [](Rig& r) { r.node(0)->runAction(Blink::create(1, 4))->setTag(3); },
     [](Rig& r, int f) {
         if (f == 11) r.node(0)->stopActionByTag(3);
     }},
    {"instants",
     [](Rig& r) {
         r.node(0)->runAction(Hide::create());
         r.node(1)->runAction(Sequence::create(
             Hide::create(), DelayTime::create(0.2f), Show::create(), DelayTime::create(0.1f),
             ToggleVisibility::create(), PlaceAt::create({5, 6}), r.note("placed")));
         r.node(2)->runAction(CallFuncN::create([](Node* n) { n->setRotation(33); }));
     }},
    {"reverses",
     [](Rig& r) {
         r.node(0)->runAction(Sequence::create(MoveBy::create(0.3f, {30, 10}),
                                               MoveBy::create(0.3f, {30, 10})->reverse()));
         r.node(1)->runAction(Sequence::create(JumpBy::create(0.2f, {10, 0}, 5, 1),
                                               ScaleBy::create(0.2f, 2),
                                               BezierBy::create(0.2f, kArc))
                                  ->reverse());
         r.node(2)->runAction(Spawn::create(MoveBy::create(0.2f, {20, 0}),
                                            RotateBy::create(0.5f, 90),
                                            TintBy::create(0.3f, -9, 9, 0))
                                  ->reverse());
         r.node(3)->runAction(EaseBackOut::create(MoveBy::create(0.4f, {0, 40}))->reverse());
     }},
    {"clones",
     [](Rig& r) {
         Sequence* s = Sequence::create(MoveBy::create(0.2f, {10, 0}), FadeOut::create(0.2f));
         r.node(0)->runAction(s);
         r.node(1)->runAction(s->clone());
         r.node(2)->runAction(RepeatForever::create(RotateBy::create(0.3f, 40))->clone());
     }},

    {"leaves_on_tenths",
     [](Rig& r) {
         r.node(0)->runAction(MoveBy::create(0.3f, {30, 3}));
         r.node(1)->runAction(ScaleTo::create(0.7f, 0.5f));
         r.node(2)->runAction(RotateBy::create(0.2f, 20));
         r.node(3)->runAction(FadeTo::create(0.5f, 1));
         r.node(4)->runAction(TintTo::create(0.4f, 9, 8, 7));
         r.node(5)->runAction(Sequence::create(DelayTime::create(0.3f), r.note("waited")));
         r.node(6)->runAction(Sequence::create(MoveBy::create(0.1f, {1, 0}),
                                               ScaleTo::create(0.2f, 2), FadeTo::create(0.3f, 0),
                                               RotateTo::create(0.1f, 9)));
     },
     {},
     {0.1f},
     12},
    // ---------------------------------------------------------------- sequences
    {"bench_sequence", benchSequences},
    {"bench_sequence_uneven", benchSequences, {}, kUneven, 60},
    {"sequence_with_calls",
     [](Rig& r) {
         r.node(0)->runAction(Sequence::create(DelayTime::create(0.5f), r.note("a"), r.note("b"),
                                               MoveBy::create(0.1f, {10, 0}), r.note("c"),
                                               nullptr));
     }},
    {"sequence_of_instants_only",
     [](Rig& r) {
         r.node(0)->runAction(Sequence::create());
         r.node(0)->runAction(Sequence::create(r.note("x"), Hide::create(), r.note("y")));
     }},
    {"sequence_with_zero_children",
     [](Rig& r) {
         r.node(0)->runAction(Sequence::create(
             MoveBy::create(0, {5, 5}), ScaleTo::create(0.2f, 2), FadeTo::create(0, 100),
             RotateBy::create(0, 45), MoveBy::create(0.3f, {-5, 0}), DelayTime::create(0)));
     }},
    {"sequence_of_one",
     [](Rig& r) { r.node(0)->runAction(Sequence::create(FadeTo::create(0.3f, 9))); }},
    {"sequence_nested",
     [](Rig& r) {
         r.node(0)->runAction(Sequence::create(
             Sequence::create(MoveBy::create(0.1f, {10, 0}), RotateTo::create(0.2f, 30)),
             Spawn::create(
                 ScaleTo::create(0.3f, 2),
                 Sequence::create(DelayTime::create(0.1f), TintTo::create(0.1f, 0, 0, 0))),
             EaseSineInOut::create(MoveTo::create(0.3f, {0, 0})), r.note("end")));
     }},
    {"sequence_long_frames",
     [](Rig& r) {
         r.node(0)->runAction(Sequence::create(MoveBy::create(0.1f, {10, 0}), r.note("1"),
                                               MoveBy::create(0.05f, {0, 10}), r.note("2"),
                                               ScaleTo::create(0.3f, 3), r.note("3"),
                                               FadeTo::create(0.6f, 0), r.note("4")));
     },
     {},
     {0.35f, 0.2f, 0.01f, 0.5f},
     8},
    {"sequence_runs_more_from_a_call",
     [](Rig& r) {
         Node* first = r.node(0);
         Node* second = r.node(1);
         second->runAction(MoveBy::create(2, {0, 10}));
         first->runAction(Sequence::create(DelayTime::create(0.1f),
                                           CallFuncN::create([second](Node* n) {
                                               n->runAction(MoveBy::create(0.5f, {60, 0}));
                                               second->runAction(ScaleTo::create(0.5f, 2));
                                               n->getParent()->addChild(Node::create());
                                           }),
                                           MoveBy::create(0.3f, {0, 30})));
     }},
    {"sequence_runs_on_an_earlier_node",
     [](Rig& r) {
         Node* first = r.node(0);
         first->runAction(MoveBy::create(2, {0, 10}));
         r.node(1)->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([first] {
                                                   first->runAction(FadeOut::create(0.2f));
                                               })));
     }},
    {"sequence_runs_on_a_later_node",
     [](Rig& r) {
         Node* second = r.node(1);
         r.node(0)->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([second] {
                                                   second->runAction(MoveBy::create(0.5f, {40, 0}));
                                                   second->runAction(Hide::create());
                                               })));
         second->runAction(MoveBy::create(2, {0, 10}));
     }},
    {"sequence_with_object_children",
     [](Rig& r) {
         r.node(0)->runAction(Sequence::create(
             EaseSineOut::create(MoveBy::create(0.2f, {20, 0})), Blink::create(0.3f, 3),
             Spawn::create(ScaleTo::create(0.2f, 2), RotateBy::create(0.1f, 10)),
             Repeat::create(MoveBy::create(0.05f, {0, 2}), 3), JumpBy::create(0.2f, {5, 0}, 9, 1),
             BezierTo::create(0.2f, kArc), TintBy::create(0.1f, 5, 5, 5)));
     },
     {},
     kUneven,
     60},
    {"sequence_stopped_from_a_nested_call",
     [](Rig& r) {
         Node* n = r.node(0);
         n->runAction(Sequence::create(
                          MoveBy::create(0.1f, {5, 0}),
                          Sequence::create(DelayTime::create(0.1f), CallFuncN::create([](Node* m) {
                                               m->stopActionByTag(6);
                                           }),
                                           r.note("never")),
                          MoveBy::create(0.1f, {0, 5})))
             ->setTag(6);
     }},
    {"paused_by_its_own_call",
     [](Rig& r) {
         Node* n = r.node(0);
         n->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(false),
                                       ScaleTo::create(0.2f, 2)));
         n->runAction(MoveBy::create(1, {60, 0}));
     },
     [](Rig& r, int f) {
         if (f == 20) r.scene()->addChild(r.node(0));
     }},
    {"sequence_stops_itself",
     [](Rig& r) {
         Node* n = r.node(0);
         Action* s = Sequence::create(MoveBy::create(0.2f, {20, 0}),
                                      CallFuncN::create([](Node* m) { m->stopActionByTag(4); }),
                                      r.note("never"), MoveBy::create(0.2f, {0, 20}));
         s->setTag(4);
         n->runAction(s);
         n->runAction(RotateBy::create(1, 90));
     }},
    {"sequence_stops_all",
     [](Rig& r) {
         Node* n = r.node(0);
         n->runAction(MoveBy::create(1, {30, 0}));
         n->runAction(Sequence::create(DelayTime::create(0.25f),
                                       CallFuncN::create([](Node* m) { m->stopAllActions(); }),
                                       r.note("never")));
         n->runAction(FadeOut::create(1));
     }},
    {"remove_self",
     [](Rig& r) {
         r.node(0)->runAction(Sequence::create(MoveBy::create(0.1f, {10, 0}), RemoveSelf::create(),
                                               r.note("after")));
         r.node(0)->runAction(RotateBy::create(1, 50));
         r.node(1)->runAction(
             Sequence::create(RemoveSelf::create(false), MoveBy::create(0.5f, {60, 0})));
     },
     [](Rig& r, int f) {
         if (f == 30) r.scene()->addChild(r.node(1));
     }},
    {"remove_other_node_from_a_call",
     [](Rig& r) {
         Node* victim = r.node(1);
         Node* paused = r.node(2);
         victim->runAction(MoveBy::create(1, {50, 0}));
         paused->runAction(MoveBy::create(1, {50, 0}));
         r.node(0)->runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([=] {
                                                   victim->removeFromParent();
                                                   paused->removeFromParentAndCleanup(false);
                                               }),
                                               MoveBy::create(0.2f, {0, 9})));
     },
     [](Rig& r, int f) {
         if (f == 40) r.scene()->addChild(r.node(2));
     }},

    // ---------------------------------------------------------------- spawns and repeats
    {"spawn",
     [](Rig& r) {
         r.node(0)->runAction(Spawn::create(MoveBy::create(0.5f, {10, 0}), FadeTo::create(1, 0),
                                            r.note("go"), RotateBy::create(0.2f, 90)));
         r.node(1)->runAction(
             Spawn::create(MoveTo::create(0.4f, {40, 40}), JumpBy::create(0.6f, {0, 0}, 20, 2)));
     }},
    {"spawn_uneven",
     [](Rig& r) {
         r.node(0)->runAction(
             Spawn::create(Sequence::create(MoveBy::create(0.1f, {10, 0}), r.note("m"),
                                            MoveBy::create(0.2f, {0, 10})),
                           TintTo::create(0.25f, 1, 2, 3), ScaleBy::create(0.4f, 2)));
     },
     {},
     kUneven,
     40},
    {"repeat",
     [](Rig& r) {
         r.node(0)->runAction(
             Repeat::create(Sequence::create(MoveBy::create(0.25f, {10, 0}), r.note("lap")), 3));
         r.node(1)->runAction(Repeat::create(r.note("tick"), 3));
         r.node(2)->runAction(Repeat::create(ScaleBy::create(0.1f, 1.1f), 0));
     },
     {},
     {0.1f, 1.0f / 60, 0.05f}},
    {"repeat_forever",
     [](Rig& r) {
         r.node(0)->runAction(RepeatForever::create(
             Sequence::create(PlaceAt::create({0, 0}), MoveBy::create(0.25f, {10, 0}))));
         r.node(1)->runAction(RepeatForever::create(r.note("frame")));
         r.node(2)->runAction(RepeatForever::create(
             Sequence::create(ScaleTo::create(0.2f, 1.2f), ScaleTo::create(0.2f, 1), r.note("b"))));
         r.node(3)->runAction(RepeatForever::create(RotateBy::create(0.3f, 45)));
     },
     {},
     kUneven},
    {"repeat_forever_stopped",
     [](Rig& r) {
         Action* loop =
             RepeatForever::create(Sequence::create(DelayTime::create(0.25f), r.note("loop")));
         loop->setTag(7);
         r.node(0)->runAction(loop);
         r.node(0)->runAction(MoveBy::create(10, {10, 0}))->setTag(8);
     },
     [](Rig& r, int f) {
         if (f == 40) r.node(0)->stopActionByTag(7);
     }},

    // ---------------------------------------------------------------- easings
    {"easings", [](Rig& r) { everyEasing(r, 1); }},
    {"easings_uneven", [](Rig& r) { everyEasing(r, 0.6f); }, {}, kUneven, 50},
    // Springs and overshoots that take opacity and colour past both ends of a channel.
    {"eased_fades_and_tints",
     [](Rig& r) {
         r.node(0)->runAction(EaseBackInOut::create(FadeTo::create(0.6f, 250)));
         r.node(1)->runAction(EaseElasticOut::create(FadeTo::create(0.6f, 5)));
         r.node(2)->runAction(EaseBackIn::create(TintTo::create(0.5f, 250, 3, 128)));
         r.node(3)->runAction(EaseElasticInOut::create(TintTo::create(0.7f, 0, 255, 9)));
         r.node(4)->runAction(
             Sequence::create(EaseBackOut::create(FadeTo::create(0.3f, 255)),
                              EaseBounceIn::create(TintTo::create(0.3f, 1, 2, 3))));
     },
     {},
     kUneven,
     60},
    {"easings_in_sequences",
     [](Rig& r) {
         r.node(0)->runAction(Sequence::create(EaseBackOut::create(ScaleTo::create(0.2f, 1.3f)),
                                               EaseElasticOut::create(ScaleTo::create(0.4f, 1)),
                                               EaseIn::create(MoveBy::create(0.3f, {0, 30}), 3)));
         r.node(1)->runAction(EaseBounceOut::create(
             Sequence::create(MoveBy::create(0.3f, {30, 0}), MoveBy::create(0.3f, {0, 30}))));
     }},

    // ---------------------------------------------------------------- speed of time
    {"half_speed", benchSequences, {}, kSteady, 75, 0.5f},
    {"double_speed", [](Rig& r) { everyEasing(r, 0.7f); }, {}, kSteady, 50, 2.0f},

    {"crowd_with_calls", [](Rig& r) { crowd(r, true); }, {}, kUneven, 40},
    {"crowd_changed_between_frames", [](Rig& r) { crowd(r, false); }, changeCrowd, kSteady, 30},
    {"crowd_at_half_speed", [](Rig& r) { crowd(r, true); }, {}, kSteady, 40, 0.5f},

    // ---------------------------------------------------------------- stops and removals
    {"stopped_mid_run",
     [](Rig& r) {
         for (size_t i = 0; i < 4; ++i) {
             r.node(i)
                 ->runAction(Sequence::create(MoveBy::create(0.3f, {30, 0}),
                                              RotateBy::create(0.3f, 30), r.note("done")))
                 ->setTag(1);
             r.node(i)->runAction(FadeOut::create(0.8f))->setTag(2);
         }
     },
     [](Rig& r, int f) {
         if (f == 10) r.node(0)->stopAction(r.node(0)->getActionByTag(1));
         if (f == 25) r.node(1)->stopActionByTag(1);
         if (f == 30) r.node(2)->stopAllActionsByTag(2);
         if (f == 35) r.node(3)->stopAllActions();
     }},
    {"removed_mid_run",
     [](Rig& r) {
         for (size_t i = 0; i < 3; ++i) {
             r.node(i)->runAction(Sequence::create(MoveBy::create(0.4f, {40, 0}),
                                                   ScaleTo::create(0.4f, 2), r.note("end")));
         }
     },
     [](Rig& r, int f) {
         if (f == 12) r.node(0)->removeFromParent();
         if (f == 15) r.node(1)->removeFromParentAndCleanup(false);
         if (f == 35) r.scene()->addChild(r.node(1));
         if (f == 20) r.node(2)->pause();
         if (f == 30) r.node(2)->resume();
     }},
    {"paused_from_a_call",
     [](Rig& r) {
         Node* earlier = r.node(0);
         Node* later = r.node(2);
         earlier->runAction(Sequence::create(MoveBy::create(0.3f, {30, 0}),
                                             ScaleTo::create(0.3f, 2), FadeTo::create(0.3f, 0)));
         later->runAction(Sequence::create(MoveBy::create(0.2f, {0, 30}), FadeTo::create(0.4f, 9)));
         r.node(1)->runAction(Sequence::create(
             DelayTime::create(0.1f), CallFunc::create([earlier, later] {
                 earlier->pause();
                 later->pause();
             }),
             DelayTime::create(0.2f), CallFunc::create([earlier] { earlier->resume(); }),
             DelayTime::create(0.1f), CallFunc::create([later] { later->resume(); })));
     }},
    // Frames that bring long actions so near their end that the fraction rounds to 1 a few
    // frames before they are done.
    {"long_actions_near_their_end",
     [](Rig& r) {
         r.node(0)->runAction(MoveBy::create(100000, {100, 0}));
         r.node(1)->runAction(
             Sequence::create(MoveBy::create(0.5f, {10, 0}), FadeTo::create(99999.5f, 0)));
         r.node(2)->runAction(
             Sequence::create(ScaleTo::create(99999.5f, 3), RotateBy::create(0.5f, 90)));
     },
     {},
     {0.002f, 99999.99f, 0.002f, 0.002f, 0.002f},
     5},
    {"run_before_entering",
     [](Rig& r) {
         r.loose(0)->runAction(Sequence::create(MoveBy::create(0.3f, {10, 10}), r.note("moved")));
         r.node(1)->runAction(FadeOut::create(0.3f));
     },
     [](Rig& r, int f) {
         if (f == 20) r.scene()->addChild(r.node(0));
     }},
    {"same_node_stacked_moves",
     [](Rig& r) {
         r.node(0)->runAction(MoveBy::create(0.5f, {50, 0}));
         r.node(0)->runAction(MoveBy::create(0.3f, {0, 30}));
         r.node(0)->runAction(
             Sequence::create(DelayTime::create(0.1f), MoveTo::create(0.2f, {0, 0})));
         r.node(0)->runAction(JumpBy::create(0.6f, {0, 0}, 10, 2));
     },
     [](Rig& r, int f) {
         if (f == 20) r.node(0)->setPositionX(r.node(0)->getPositionX() + 7);
     }},
    // Far more changes between two frames than there are nodes.
    {"changed_many_times_between_frames",
     [](Rig& r) {
         for (size_t i = 0; i < 3; ++i) r.node(i)->runAction(MoveBy::create(0.5f, {9, 0}));
     },
     [](Rig& r, int f) {
         if (f < 3 || f > 6) return;
         for (int k = 0; k < 20; ++k) {
             Node* n = r.node(static_cast<size_t>(k) % 3);
             n->stopAllActions();
             n->runAction(Sequence::create(ScaleTo::create(0.1f * static_cast<float>(f), 2),
                                           MoveBy::create(0.2f, {0, static_cast<float>(k)})));
             if (k % 7 == 0) n->pause();
             if (k % 7 == 3) n->resume();
         }
     },
     kSteady, 30},
    {"run_again_while_running",
     [](Rig& r) {
         r.node(0)->runAction(MoveBy::create(0.5f, {50, 0}))->setTag(5);
     },
     [](Rig& r, int f) {
         if (f == 10)
             r.node(0)->runAction(
                 Sequence::create(ScaleTo::create(0.2f, 2), FadeOut::create(0.2f)));
         if (f == 20) r.node(0)->stopActionByTag(5);
         if (f == 21) r.node(0)->runAction(MoveTo::create(0.3f, {0, 0}));
     }},
};

std::string hexFrames(const std::vector<uint64_t>& hashes) {
    std::string out;
    char digits[8];
    for (uint64_t h : hashes) {
        std::snprintf(digits, sizeof digits, "%04x", static_cast<unsigned>(h & 0xffff));
        out += digits;
    }
    return out;
}

class ActionFrames : public testing_support::RunningSceneTest {
protected:
    std::vector<uint64_t> play(const FrameCase& c) {
        Director::instance().getScheduler().setTimeScale(c.timeScale);
        Rig rig(scene);
        c.start(rig);
        std::vector<uint64_t> hashes = rig.play(c.frames, c.dts, c.before);
        Director::instance().getScheduler().setTimeScale(1);
        return hashes;
    }
};

// Every way the plain actions' timing can run (several nodes at a time in packed doubles, or
// one by one) gives the recorded frames: the processor running the tests takes only one of
// them by itself.
TEST_F(ActionFrames, EveryFrameIsAsRecorded) {
    std::map<std::string, const RecordedCase*> recorded;
    for (const RecordedCase& r : kRecorded) recorded[r.name] = &r;
    std::ostringstream table;
    for (const int width : {4, 2, 1})
        for (const FrameCase& c : kCases) {
            SCOPED_TRACE("timing " + std::to_string(width) + " at a time");
            engine::detail::ActionLanes::limitTimingWidthForTests(width);
            SetUp();
            const std::vector<uint64_t> hashes = play(c);
            const std::string frames = hexFrames(hashes);
            char total[32];
            std::snprintf(total, sizeof total, "0x%016llxull",
                          static_cast<unsigned long long>(hashes.back()));
            if (width == 4)
                table << "{\"" << c.name << "\",\n \"" << frames << "\",\n " << total << "},\n";
            auto it = recorded.find(c.name);
            if (it == recorded.end()) {
                ADD_FAILURE() << c.name << ": not in the recorded table";
                continue;
            }
            const std::string& want = it->second->frames;
            size_t at = 0;
            while (at < frames.size() && at < want.size() &&
                   frames.compare(at, 4, want, at, 4) == 0)
                at += 4;
            EXPECT_EQ(frames.size(), want.size()) << c.name << ": a different number of frames";
            EXPECT_EQ(at, frames.size()) << c.name << ": first differs at frame " << at / 4 + 1;
            EXPECT_EQ(hashes.back(), it->second->total) << c.name;
            TearDown();
        }
    engine::detail::ActionLanes::limitTimingWidthForTests(4);
    if (const char* path = std::getenv("SNACK_WRITE_ACTION_FRAMES")) {
        std::FILE* out = std::fopen(path, "w");
        ASSERT_NE(out, nullptr) << path;
        std::fputs("// Recorded by ActionFramesTest.cpp (see there); one entry per case.\n", out);
        std::fputs(table.str().c_str(), out);
        std::fclose(out);
    }
}

}  // namespace
