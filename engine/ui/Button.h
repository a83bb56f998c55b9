// A button: a normal, a pressed and a disabled picture and an optional title in the middle.
// It shows the pressed picture while a finger holds it (without one, the normal picture grows
// by a tenth), and the disabled picture when it is disabled or not bright (without one, the
// normal picture). Touch is on by default; its size follows the normal picture unless given.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/detail/ImageRenderer.h"

namespace engine::ui {

class Button : public Widget {
public:
    static Button* create() { return createAutoreleased<Button>(); }
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "",
                          TextureResType type = TextureResType::LOCAL);
    bool init() override;

    // --- pictures (an empty name clears that picture) ---
    void loadTextures(const std::string& normal, const std::string& pressed,
                      const std::string& disabled, TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
    [[nodiscard]] const std::string& getNormalFile() const { return normal_.getName(); }
    [[nodiscard]] const std::string& getPressedFile() const { return pressed_.getName(); }
    [[nodiscard]] const std::string& getDisabledFile() const { return disabled_.getName(); }
    void setScale9Enabled(bool enabled);
    [[nodiscard]] bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(detail::Insets insets);
    // How much the normal picture grows while pressed when there is no pressed picture.
    void setZoomScale(float scale) { zoomScale_ = scale; }
    [[nodiscard]] float getZoomScale() const { return zoomScale_; }

    // --- title ---
    void setTitleText(const std::string& text);
    [[nodiscard]] std::string getTitleText() const;
    void setTitleFontName(const std::string& fontFile);
    [[nodiscard]] std::string getTitleFontName() const;
    void setTitleFontSize(float size);
    [[nodiscard]] float getTitleFontSize() const;
    void setTitleColor(Color3B color);
    [[nodiscard]] Color3B getTitleColor() const;
    // The label of the title, made on first use.
    [[nodiscard]] Label* getTitleRenderer();

    [[nodiscard]] Size getVirtualRendererSize() const override;
    void draw(RenderContext& ctx, const DrawState& state) override;
    [[nodiscard]] const char* typeName() const override { return "Button"; }
    [[nodiscard]] std::string automationText() const override { return getTitleText(); }
    [[nodiscard]] std::string automationState() const override;

private:
    [[nodiscard]] const detail::ImageRenderer& currentPicture(float& zoom) const;
    void applyScale9();

    detail::ImageRenderer normal_, pressed_, disabled_;
    detail::Insets insets_;
    bool scale9_ = false;
    float zoomScale_ = 0.1f;
    RefPtr<Label> title_;
};

}  // namespace engine::ui
