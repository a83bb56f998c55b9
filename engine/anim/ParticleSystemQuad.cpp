// Particle system node: property list loading, the per-frame step and the quads.
#include "engine/anim/ParticleSystemQuad.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

std::string configFolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Bursts are made on every hit of a mini-game: read each file once.
const ParticleConfig* configFor(const std::string& path, std::string& fault) {
    // Map entries do not move when others are added, so the returned pointers stay valid. Failures
    // are not stored: a bad file is read again, and its fault reported again, on each request.
    static std::map<std::string, ParticleConfig> configs;
    auto it = configs.find(path);
    if (it != configs.end()) return &it->second;
    std::optional<ParticleConfig> read = loadParticleConfig(path, fault);
    if (!read) return nullptr;
    return &configs.emplace(path, std::move(*read)).first->second;
}

// The image beside the property list, else the name as the search paths find it.
Texture2D* textureFor(const ParticleConfig& config, const std::string& path) {
    if (config.textureFileName.empty() && !config.hasEmbeddedImage) return nullptr;
    const std::string beside = configFolderOf(path) + config.textureFileName;
    const bool near = !config.textureFileName.empty() && FileUtils::instance().isFileExist(beside);
    Texture2D* texture = nullptr;
    if (!config.textureFileName.empty()) {
        texture = TextureCache::instance().addImage(near ? beside : config.textureFileName);
    }
    if (!texture) {
        log("ParticleSystemQuad: %s: texture '%s' could not be loaded%s; the particles are not "
            "drawn",
            path.c_str(), config.textureFileName.c_str(),
            config.hasEmbeddedImage ? " (embedded textureImageData is not read)" : "");
    }
    return texture;
}

// Scales a particle channel by the node's own: 0.5 with a node value of 128 gives 64. The clamp
// absorbs small overshoots from stepping the colour, which would otherwise wrap in the byte.
uint8_t toByte(float unit, uint8_t node) {
    return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * node));
}

}  // namespace

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    std::string fault;
    const ParticleConfig* config = configFor(plistFile, fault);
    if (!config) {
        log("ParticleSystemQuad: %s", fault.c_str());
        return nullptr;
    }
    return createWithConfig(*config, textureFor(*config, plistFile));
}

ParticleSystemQuad* ParticleSystemQuad::createWithConfig(const ParticleConfig& config,
                                                         Texture2D* texture) {
    return createAutoreleased<ParticleSystemQuad>(config, texture);
}

ParticleSystemQuad::ParticleSystemQuad() = default;
ParticleSystemQuad::~ParticleSystemQuad() = default;

bool ParticleSystemQuad::init(const ParticleConfig& config, Texture2D* texture) {
    // A system without room for a single particle is refused; a null texture is accepted, and draw
    // then does nothing.
    if (config.maxParticles <= 0) return false;
    emitter_ = ParticleEmitter(config);
    texture_ = texture;
    scheduleUpdate();
    return true;
}

void ParticleSystemQuad::update(float dt) {
    // Removing itself below may drop the last reference.
    keepAliveThisFrame();
    const bool free = getPositionType() == ParticlePositionType::FREE;
    emitter_.update(dt, free ? convertToWorldSpace({0, 0}) : Vec2());
    if (autoRemove_ && !isActive() && getParticleCount() == 0 && getParent()) {
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystemQuad::draw(RenderContext& ctx, const DrawState& state) {
    if (!texture_ || emitter_.getParticleCount() == 0) return;
    vertices_.clear();
    indices_.clear();
    const bool free = getPositionType() == ParticlePositionType::FREE;
    // Free particles live in world space: bring them back into this node's space.
    const AffineTransform worldToNode = free ? state.transform.inverse() : AffineTransform();
    for (const Particle& p : emitter_.getParticles()) {
        const Vec2 at = p.origin + p.offset;
        addQuad(p, free ? worldToNode.apply(at) : at, state);
    }
    // Living particles may all be fully transparent or of zero size, in which case addQuad has
    // added nothing.
    if (indices_.empty()) return;
    ctx.drawTriangles(vertices_.data(), vertices_.size(), indices_.data(), indices_.size(),
                      state.transform, texture_.get(), getBlendFunc());
}

void ParticleSystemQuad::addQuad(const Particle& p, Vec2 center, const DrawState& state) {
    const Color4B color{toByte(p.color.r, state.color.r), toByte(p.color.g, state.color.g),
                        toByte(p.color.b, state.color.b), toByte(p.color.a, state.opacity)};
    if (color.a == 0 || p.size <= 0) return;
    const float half = p.size / 2;
    // Clockwise spin, as node rotation.
    const float radians = p.rotation * std::numbers::pi_v<float> / 180.0f;
    // Half the size is folded in here, making `right` and `up` the vectors from the centre to the
    // edges. Size 10 turned by 90 degrees gives c = 0 and s = 5, so `right` is (0, -5): the right
    // edge points down, a clockwise turn.
    const float c = std::cos(radians) * half, s = std::sin(radians) * half;
    const Vec2 right{c, -s}, up{s, c};
    const int first = static_cast<int>(vertices_.size());
    // Corners run bottom left, bottom right, top right, top left; v is 1 at the bottom because y
    // points up while texture rows count downwards.
    vertices_.push_back({center - right - up, color, 0, 1});
    vertices_.push_back({center + right - up, color, 1, 1});
    vertices_.push_back({center + right + up, color, 1, 0});
    vertices_.push_back({center - right + up, color, 0, 0});
    // Two triangles share the diagonal from corner 0 to corner 2. The second quad starts at vertex
    // 4 and adds 4, 5, 6, 4, 6, 7.
    for (int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
}

std::string ParticleSystemQuad::automationState() const {
    return std::string(isActive() ? "active" : "stopped") +
           " particles=" + std::to_string(getParticleCount());
}

}  // namespace engine
