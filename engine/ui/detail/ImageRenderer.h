// The picture a widget shows (a file or a sprite frame), drawn stretched over a rectangle of
// the widget, or as nine slices so that its corners keep their size. It is drawn by the widget
// itself and is never a child, so the widget's children stay exactly what the layout gave it.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui::detail {

// Widths of the four borders that keep their size when the picture is stretched (points).
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
    constexpr bool operator==(const Insets&) const = default;
};

class ImageRenderer {
public:
    ImageRenderer();

    // False, and nothing is shown, when the picture is missing (the caches log it).
    bool load(const std::string& name, TextureResType type);
    void clear();
    [[nodiscard]] bool hasPicture() const { return loaded_; }
    [[nodiscard]] const std::string& getName() const { return name_; }
    [[nodiscard]] TextureResType getType() const { return type_; }
    // The picture's own size (untrimmed); zero without a picture.
    [[nodiscard]] Size getPictureSize() const { return pictureSize_; }
    // Nine-slice drawing with these borders; none stretches the whole picture.
    void setScale9(std::optional<Insets> insets) { insets_ = insets; }
    [[nodiscard]] const std::optional<Insets>& getScale9() const { return insets_; }
    void setFlipped(bool x, bool y);
    [[nodiscard]] bool isFlippedX() const { return flipX_; }
    [[nodiscard]] bool isFlippedY() const { return flipY_; }

    // Draws over `area` (widget points), tinted by the widget's displayed colour and opacity.
    void draw(RenderContext& ctx, const DrawState& widget, const Rect& area) const;

private:
    [[nodiscard]] bool canSlice() const;
    void drawSlices(RenderContext& ctx, const DrawState& widget, const Rect& area) const;

    RefPtr<Sprite> sprite_;
    std::string name_;
    TextureResType type_ = TextureResType::LOCAL;
    bool loaded_ = false;
    Size pictureSize_;
    bool flipX_ = false, flipY_ = false;
    std::optional<Insets> insets_;
};

}  // namespace engine::ui::detail
