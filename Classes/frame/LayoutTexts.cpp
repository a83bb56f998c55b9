// Which message each layout text shows.
#include "frame/LayoutTexts.h"

#include <string_view>

#include "Entity/MessageList.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace snack {
namespace {

struct LayoutText {
    std::string_view layout;
    const char* widget;
    int message;
};

constexpr LayoutText kTexts[] = {
    {"ui/UI_Home.csb", "Txt_Tip", 130},
    {"ui/UI_About.csb", "Txt_Title", 131},
    {"ui/UI_About.csb", "Txt_Name", 132},
    {"ui/UI_About.csb", "Txt_Line1", 133},
    {"ui/UI_About.csb", "Txt_Line2", 134},
    {"ui/UI_Capture.csb", "Txt_Album", 136},
    {"ui/UI_MessageBox.csb", "Label_Video_Title", 137},
    {"ui/UI_MessageBox.csb", "Label_Video_Content", 138},
    {"ui/UI_Night.csb", "Txt_Night", 139},
    {"ui/UI_PhotoAlbum.csb", "Txt_Title", 140},
    {"ui/UI_PhotoAlbum.csb", "Txt_Empty", 141},
    {"ui/UI_Reward_Rate.csb", "Txt_Title", 142},
    {"ui/UI_Reward_Rate.csb", "Txt_Ask", 143},
    {"ui/UI_Reward_Rate.csb", "Txt_Reward", 144},
    {"ui/UI_Reward_Round.csb", "Txt_Title", 145},
    {"ui/UI_Reward_Round.csb", "Txt_Hint", 146},
    {"ui/UI_Setting.csb", "Txt_Title", 147},
    {"ui/UI_Setting.csb", "Txt_Sound", 148},
    {"ui/UI_Setting.csb", "Txt_About", 131},
};

}  // namespace

void applyLayoutTexts(const std::string& layout, engine::Node* root) {
    if (!root) return;
    for (const LayoutText& entry : kTexts) {
        if (entry.layout != layout) continue;
        auto* text = dynamic_cast<engine::ui::Text*>(
            engine::ui::Widget::seekWidgetByName(root, entry.widget));
        const std::string words = MessageList::textOf(entry.message);
        if (text && !words.empty()) text->setString(words);
    }
}

}  // namespace snack
