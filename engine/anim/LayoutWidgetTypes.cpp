// The widget types of the layout format and their own keys.
#include "engine/anim/LayoutNodeTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextField.h"

namespace engine::detail {

namespace {

using Types = std::map<std::string, LayoutReader::NodeType>;

// The properties go unused because these widgets need no key in order to be made; their own keys
// are read afterwards, by the configure function.
template <class W>
Node* make(LayoutProps&) {
    return W::create();
}

// The four numbers are passed on by position, in the order left, top, right, bottom. Without the
// key the callers leave the widget's nine-slice mode as it was.
std::optional<ui::detail::Insets> readInsets(LayoutProps& props) {
    const auto in = props.insets("scale9");
    if (!in) return std::nullopt;
    return ui::detail::Insets{(*in)[0], (*in)[1], (*in)[2], (*in)[3]};
}

// ---------------------------------------------------------------- panels and pictures

void configurePanel(Node& node, LayoutProps& props) {
    // The cast is unchecked and relies on the pairing in addWidgetLayoutTypes. Scroll views and
    // list views arrive here too, through configureScrolling, so they must remain subclasses of
    // ui::Layout.
    auto& panel = static_cast<ui::Layout&>(node);
    if (const auto color = props.color("backgroundColor")) panel.setBackGroundColor(*color);
    // The bounds given to the read are what makes the cast to uint8_t fit; a fraction is cut off,
    // so 127.9 becomes 127.
    if (const auto opacity = props.number("backgroundOpacity", 0, 255)) {
        panel.setBackGroundColorOpacity(static_cast<uint8_t>(*opacity));
    }
    if (const auto image = props.image("backgroundImage")) {
        panel.setBackGroundImage(image->name, image->type);
    }
    // The insets have no effect on the mode by themselves, so the key also switches nine-slice
    // drawing on.
    if (const auto insets = readInsets(props)) {
        panel.setBackGroundImageCapInsets(*insets);
        panel.setBackGroundImageScale9Enabled(true);
    }
    if (const auto clip = props.flag("clip")) panel.setClippingEnabled(*clip);
}

void configureImageView(Node& node, LayoutProps& props) {
    auto& view = static_cast<ui::ImageView&>(node);
    if (const auto image = props.image("image")) view.loadTexture(image->name, image->type);
    if (const auto insets = readInsets(props)) {
        view.setCapInsets(*insets);
        view.setScale9Enabled(true);
    }
    // The condition tests whether the key is present, not its value: "flipX": false still enters
    // and calls setFlippedX(false), while an absent key leaves the widget's default alone.
    if (const auto flip = props.flag("flipX")) view.setFlippedX(*flip);
    if (const auto flip = props.flag("flipY")) view.setFlippedY(*flip);
}

void configureButton(Node& node, LayoutProps& props) {
    auto& button = static_cast<ui::Button&>(node);
    if (const auto image = props.image("image")) button.loadTextureNormal(image->name, image->type);
    if (const auto image = props.image("pressed")) {
        button.loadTexturePressed(image->name, image->type);
    }
    if (const auto image = props.image("disabled")) {
        button.loadTextureDisabled(image->name, image->type);
    }
    // One "scale9" serves the button as a whole; the three pictures cannot have insets of their
    // own.
    if (const auto insets = readInsets(props)) {
        button.setCapInsets(*insets);
        button.setScale9Enabled(true);
    }
    if (const auto font = props.text("font")) button.setTitleFontName(*font);
    if (const auto size = props.number("fontSize")) button.setTitleFontSize(*size);
    // Three components here, without alpha, whereas Text and TextField read their "textColor" with
    // color4.
    if (const auto color = props.color("textColor")) button.setTitleColor(*color);
    if (const auto title = props.text("title")) button.setTitleText(*title);
}

void configureLoadingBar(Node& node, LayoutProps& props) {
    auto& bar = static_cast<ui::LoadingBar&>(node);
    if (const auto image = props.image("image")) bar.loadTexture(image->name, image->type);
    // choice gives the position in the list, so 0 is "left" and 1 is "right"; reordering the names
    // would swap the directions.
    if (const auto direction = props.choice("direction", {"left", "right"})) {
        bar.setDirection(*direction == 0 ? ui::LoadingBar::Direction::LEFT
                                         : ui::LoadingBar::Direction::RIGHT);
    }
    if (const auto percent = props.number("percent", 0, 100)) bar.setPercent(*percent);
    if (const auto insets = readInsets(props)) {
        bar.setCapInsets(*insets);
        bar.setScale9Enabled(true);
    }
}

// ---------------------------------------------------------------- texts

void configureOutline(ui::Text& text, LayoutProps& props) {
    const rapidjson::Value* json = props.raw("outline");
    if (!json) return;
    // The nested object gets a reader of its own that shares the fault, so a bad size is reported
    // at a place like "root.children[0].outline.size" and stops the whole build.
    LayoutProps outline(*json, props.placeOf("outline"), props.fault());
    // No return is needed after this: once a fault is recorded, the reads below answer absent and
    // ok() keeps the outline from being set.
    if (!json->IsObject()) outline.fail(nullptr, "expected {\"color\": [r, g, b, a], \"size\": n}");
    const auto color = outline.color4("color");
    const auto size = outline.number("size");
    // The parent's check sees only the key "outline", so misspelt keys inside it have to be caught
    // here.
    outline.rejectUnknownKeys();
    // Either key may be missing: {"size": 3} gives an opaque black outline of size 3, and {} gives
    // a black one of size 1.
    if (outline.ok()) text.enableOutline(color.value_or(Color4B{0, 0, 0, 255}), size.value_or(1));
}

void configureText(Node& node, LayoutProps& props) {
    auto& text = static_cast<ui::Text&>(node);
    if (const auto font = props.text("font")) text.setFontName(*font);
    if (const auto size = props.number("fontSize")) text.setFontSize(*size);
    if (const auto color = props.color4("textColor")) text.setTextColor(*color);
    if (const auto align = props.choice("align", {"left", "center", "right"})) {
        // The index becomes the enum value directly ("center" is 1), so the names must stay in the
        // order of TextHAlignment; the same holds for "valign" below.
        text.setTextHorizontalAlignment(static_cast<TextHAlignment>(*align));
    }
    if (const auto align = props.choice("valign", {"top", "center", "bottom"})) {
        text.setTextVerticalAlignment(static_cast<TextVAlignment>(*align));
    }
    configureOutline(text, props);
    if (const auto string = props.text("text")) text.setString(*string);
}

void configureTextAtlas(Node& node, LayoutProps& props) {
    auto& atlas = static_cast<ui::TextAtlas&>(node);
    // All four values are read before anything is set, because setProperty takes them in one call.
    const auto map = props.text("charMap");
    const auto cell = props.size("itemSize");
    const auto start = props.text("startChar");
    const auto string = props.text("text");
    // The ok() test keeps a more exact fault, such as a wrongly typed "itemSize", from being
    // answered with this general one. "text" may be absent and then counts as empty.
    if (props.ok() && (!map || !cell || !start)) {
        props.fail(nullptr, "a TextAtlas needs \"charMap\", \"itemSize\" and \"startChar\"");
    }
    // The optionals are dereferenced below, which is valid only because a missing one has become a
    // fault by now.
    if (!props.ok()) return;
    // The cell size is cut to whole numbers, so a width of 12.8 is passed as 12.
    atlas.setProperty(string.value_or(""), *map, static_cast<int>(cell->width),
                      static_cast<int>(cell->height), *start);
}

void configureTextField(Node& node, LayoutProps& props) {
    auto& field = static_cast<ui::TextField&>(node);
    if (const auto font = props.text("font")) field.setFontName(*font);
    if (const auto size = props.number("fontSize")) field.setFontSize(*size);
    if (const auto color = props.color4("textColor")) field.setTextColor(*color);
    if (const auto color = props.color4("placeholderColor")) field.setPlaceHolderColor(*color);
    if (const auto text = props.text("placeholder")) field.setPlaceHolder(*text);
    // The limit is switched on only when the key is present; without it the field keeps its
    // default.
    if (const auto length = props.integer("maxLength")) {
        field.setMaxLengthEnabled(true);
        field.setMaxLength(*length);
    }
    if (const auto on = props.flag("password")) field.setPasswordEnabled(*on);
    if (const auto align = props.choice("align", {"left", "center", "right"})) {
        field.setTextHorizontalAlignment(static_cast<TextHAlignment>(*align));
    }
    // Set last, when the length limit and the password mode are already in place.
    if (const auto text = props.text("text")) field.setString(*text);
}

// ---------------------------------------------------------------- scrolling

void configureScrolling(ui::ScrollView& view, LayoutProps& props) {
    // Scrolling widgets accept the panel keys as well. "direction" is left to the callers, because
    // their lists of names differ.
    configurePanel(view, props);
    if (const auto on = props.flag("bounce")) view.setBounceEnabled(*on);
    if (const auto on = props.flag("inertia")) view.setInertiaScrollEnabled(*on);
    if (const auto on = props.flag("scrollBar")) view.setScrollBarEnabled(*on);
}

void configureScrollView(Node& node, LayoutProps& props) {
    auto& view = static_cast<ui::ScrollView&>(node);
    configureScrolling(view, props);
    using D = ui::ScrollView::Direction;
    if (const auto d = props.choice("direction", {"none", "vertical", "horizontal", "both"})) {
        // The index is cast, so "none", "vertical", "horizontal" and "both" must follow the order
        // of the Direction enum.
        view.setDirection(static_cast<D>(*d));
    }
    if (const auto size = props.size("innerSize")) view.setInnerContainerSize(*size);
}

void configureListView(Node& node, LayoutProps& props) {
    auto& list = static_cast<ui::ListView&>(node);
    configureScrolling(list, props);
    using D = ui::ScrollView::Direction;
    if (const auto d = props.choice("direction", {"vertical", "horizontal"})) {
        // Mapped by hand because this list starts at "vertical": index 0 here is index 1 in the
        // list of configureScrollView, so the cast used there would pick the wrong direction.
        list.setDirection(*d == 0 ? D::VERTICAL : D::HORIZONTAL);
    }
    if (const auto margin = props.number("margin")) list.setItemsMargin(*margin);
    using G = ui::ListView::Gravity;
    if (const auto g = props.choice("gravity", {"left", "right", "center", "top", "bottom"})) {
        // The entries stand in the order of the names above, five of each, so the index always
        // fits. "center" (index 2) means CENTER_HORIZONTAL whatever the list's direction is.
        static constexpr G kGravities[] = {G::LEFT, G::RIGHT, G::CENTER_HORIZONTAL, G::TOP,
                                           G::BOTTOM};
        list.setGravity(kGravities[*g]);
    }
}

}  // namespace

// Each row must join make<W> with a configure function that casts to the same W, since nothing
// checks it at run time. Keys that a configure function does not ask for are refused for that type
// by rejectUnknownKeys.
void addWidgetLayoutTypes(Types& types) {
    types["Panel"] = {make<ui::Layout>, configurePanel, true};
    types["ImageView"] = {make<ui::ImageView>, configureImageView, true};
    types["Button"] = {make<ui::Button>, configureButton, true};
    types["Text"] = {make<ui::Text>, configureText, true};
    types["TextAtlas"] = {make<ui::TextAtlas>, configureTextAtlas, true};
    types["TextField"] = {make<ui::TextField>, configureTextField, true};
    types["LoadingBar"] = {make<ui::LoadingBar>, configureLoadingBar, true};
    types["ScrollView"] = {make<ui::ScrollView>, configureScrollView, true};
    types["ListView"] = {make<ui::ListView>, configureListView, true};
}

}  // namespace engine::detail
