// Which particle burst a screen set off: a burst is told by the file it was made from, through
// what that file sets (its picture and its number of particles).
#pragma once

#include <algorithm>

#include "engine/anim/ParticleSystemQuad.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace testing_support {

// True when one of `parent`'s own children at z-order `z` is a burst made from `plist`.
inline bool hasBurst(const engine::Node* parent, const char* plist, int z) {
    engine::RefPtr<engine::ParticleSystemQuad> expected(engine::ParticleSystemQuad::create(plist));
    if (!parent || !expected) return false;
    const engine::ParticleConfig& want = expected->getConfig();
    return std::any_of(
        parent->getChildren().begin(), parent->getChildren().end(), [&](const auto& child) {
            const auto* burst = dynamic_cast<const engine::ParticleSystemQuad*>(child.get());
            return burst && child->getLocalZOrder() == z &&
                   burst->getConfig().textureFileName == want.textureFileName &&
                   burst->getConfig().maxParticles == want.maxParticles;
        });
}

}  // namespace testing_support
