// The particle holder.
#include "engine/anim/ParticleBatchNode.h"

#include "engine/anim/ParticleSystemQuad.h"
#include "engine/render/TextureCache.h"

namespace engine {

ParticleBatchNode* ParticleBatchNode::create(const std::string& imageFile, int capacity) {
    return createWithTexture(TextureCache::instance().addImage(imageFile), capacity);
}

ParticleBatchNode* ParticleBatchNode::createWithTexture(Texture2D* texture, int capacity) {
    return createAutoreleased<ParticleBatchNode>(texture, capacity);
}

// A null texture is accepted, which is why lendTexture tests for it.
bool ParticleBatchNode::init(Texture2D* texture, int capacity) {
    texture_ = texture;
    capacity_ = capacity;
    return true;
}

// The texture is lent first, so the system has it by the time it is attached. The overload by name
// must do the same.
void ParticleBatchNode::addChild(Node* child, int localZOrder, int tag) {
    lendTexture(child);
    Node::addChild(child, localZOrder, tag);
}

void ParticleBatchNode::addChild(Node* child, int localZOrder, const std::string& name) {
    lendTexture(child);
    Node::addChild(child, localZOrder, name);
}

// Other kinds of node pass through unchanged. Lending happens only on adding: a later setTexture
// on the holder does not reach earlier children.
void ParticleBatchNode::lendTexture(Node* child) const {
    auto* system = dynamic_cast<ParticleSystemQuad*>(child);
    if (system && !system->getTexture() && texture_) system->setTexture(texture_.get());
}

}  // namespace engine
