// The particle files the screens burst at the end of a task or a step, named once.
#pragma once

// Every part of a task is done: confetti over the whole screen.
inline constexpr const char* kParticleAllDone = "animation/effect_wancheng_quanbu.plist";
// A step is done: a burst of golden stars from the middle (the coffee mill and machine).
inline constexpr const char* kParticleStepDone = "particle/effect_quanbuwancheng.plist";
// One part is done: a ring of stars.
inline constexpr const char* kParticleStars = "animation/effect_wancheng_star.plist";
// The dust trail of the floor cleaner.
inline constexpr const char* kParticleCleanerDust = "animation/effect_cleaner_dust.plist";
