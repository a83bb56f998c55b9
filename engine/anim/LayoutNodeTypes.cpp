// The registry of node types, and the types that are not widgets: plain nodes, sprites,
// particle systems and skeletons.
#include "engine/anim/LayoutNodeTypes.h"

#include "engine/anim/ParticleSystemQuad.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace engine::detail {

void addWidgetLayoutTypes(std::map<std::string, LayoutReader::NodeType>& types);

namespace {

Node* createSprite(LayoutProps& props) {
    Sprite* sprite = Sprite::create();
    // The picture first: a size in the file then stretches it.
    if (const auto image = props.image("image")) {
        if (image->type == ui::TextureResType::PLIST) {
            sprite->setSpriteFrame(image->name);
        } else {
            sprite->setTexture(image->name);
        }
    }
    return sprite;
}

void configureSprite(Node& node, LayoutProps& props) {
    auto& sprite = static_cast<Sprite&>(node);
    if (const auto flip = props.flag("flipX")) sprite.setFlippedX(*flip);
    if (const auto flip = props.flag("flipY")) sprite.setFlippedY(*flip);
}

// A particle file that cannot be read leaves an empty node in its place, so the layout and the
// names in it stay usable; the particle system has logged why.
Node* createParticle(LayoutProps& props) {
    const std::optional<std::string> file = props.text("file");
    if (!file) {
        if (props.ok()) props.fail("file", "missing (the particle property list)");
        return nullptr;
    }
    if (Node* system = ParticleSystemQuad::create(*file)) return system;
    log("LayoutReader: %s: particle \"%s\" left empty", props.place().c_str(), file->c_str());
    return Node::create();
}

// A skeleton animation playing one animation. A skeleton that cannot be read leaves an empty
// node, like a particle file.
Node* createSkeleton(LayoutProps& props) {
    const std::optional<std::string> json = props.text("json");
    const std::optional<std::string> atlas = props.text("atlas");
    if (!json || !atlas) {
        if (props.ok()) props.fail(json ? "atlas" : "json", "missing (the skeleton files)");
        return nullptr;
    }
    const float scale = props.number("skeletonScale").value_or(1.0f);
    SkeletonAnimation* skeleton = SkeletonAnimation::createWithFile(*json, *atlas, scale);
    if (!skeleton) {
        log("LayoutReader: %s: skeleton \"%s\" left empty", props.place().c_str(), json->c_str());
        return Node::create();
    }
    const std::optional<std::string> animation = props.text("animation");
    const bool loop = props.flag("loop").value_or(true);
    if (animation) skeleton->setAnimation(0, *animation, loop);
    return skeleton;
}

std::map<std::string, LayoutReader::NodeType> builtInTypes() {
    std::map<std::string, LayoutReader::NodeType> types;
    types["Node"] = {[](LayoutProps&) { return Node::create(); }, nullptr, true};
    types["Sprite"] = {createSprite, configureSprite, true};
    types["Particle"] = {createParticle, nullptr, false};
    types["Skeleton"] = {createSkeleton, nullptr, false};
    addWidgetLayoutTypes(types);
    return types;
}

}  // namespace

std::map<std::string, LayoutReader::NodeType>& layoutNodeTypes() {
    static std::map<std::string, LayoutReader::NodeType> types = builtInTypes();
    return types;
}

}  // namespace engine::detail
