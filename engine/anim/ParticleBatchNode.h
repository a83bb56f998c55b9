// A holder for particle systems that share one texture (the mini-games' bursts). Systems
// added without a texture of their own take the holder's. RenderContext already merges
// consecutive draws of one texture and blend mode, so the children draw as one batch.
#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

class ParticleBatchNode : public Node {
public:
    static ParticleBatchNode* create(const std::string& imageFile, int capacity = 500);
    static ParticleBatchNode* createWithTexture(Texture2D* texture, int capacity = 500);

    bool init(Texture2D* texture, int capacity);

    using Node::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;

    [[nodiscard]] Texture2D* getTexture() const { return texture_.get(); }
    void setTexture(Texture2D* texture) { texture_ = texture; }
    // Kept for callers that size their bursts by it; nothing is refused beyond it.
    [[nodiscard]] int getCapacity() const { return capacity_; }
    [[nodiscard]] const char* typeName() const override { return "ParticleBatchNode"; }

private:
    void lendTexture(Node* child) const;

    RefPtr<Texture2D> texture_;
    int capacity_ = 0;
};

}  // namespace engine
