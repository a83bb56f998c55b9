// Text drawn from a character-map picture: every character is a cell of `itemWidth` x
// `itemHeight` pixels, cells in rows from the top-left, the first cell showing `startChar`
// (score digits, clocks). Characters the map lacks leave a gap of one cell.
#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture2D.h"

namespace engine {

class LabelAtlas : public Node {
public:
    // Null, with a log line naming the file, when the map cannot be loaded.
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile,
                              int itemWidth, int itemHeight, int startChar);
    static LabelAtlas* create(const std::string& text, Texture2D* charMap, int itemWidth,
                              int itemHeight, int startChar);
    bool init(const std::string& text, Texture2D* charMap, int itemWidth, int itemHeight,
              int startChar);

    // The content size is one cell per character.
    void setString(const std::string& text);
    [[nodiscard]] const std::string& getString() const { return text_; }
    [[nodiscard]] Texture2D* getTexture() const { return charMap_.get(); }

    void draw(RenderContext& ctx, const DrawState& state) override;
    [[nodiscard]] const char* typeName() const override { return "LabelAtlas"; }
    [[nodiscard]] std::string automationText() const override { return text_; }

private:
    // The texture coordinates of a character's cell; false when the map has no such cell.
    [[nodiscard]] bool cellOf(unsigned char c, float& u0, float& v0, float& u1, float& v1) const;

    std::string text_;
    RefPtr<Texture2D> charMap_;
    int itemWidth_ = 0, itemHeight_ = 0, startChar_ = 0;
};

}  // namespace engine
