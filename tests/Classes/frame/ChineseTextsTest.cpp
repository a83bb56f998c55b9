// [frame][ChineseTexts] on a Chinese device every text the player reads on the café's screens is
// Chinese: the title, the hall with its check-in card, the menu bar, the order list, the small
// screens, the prize wheel, the login reward, the message box and the night. A Latin letter in
// a visible text means a layout's English draft or a hard-coded word got through. Pictures go
// to $SNACK_SHOTS_DIR.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Entity/ItemList.h"
#include "Entity/MessageList.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Language.h"
#include "engine/render/detail/FontCache.h"
#include "engine/render/detail/TextRaster.h"
#include "frame/AlertDialog.h"
#include "hall/CookListForm.h"
#include "hall/HomeForm.h"
#include "hall/NightSceneForm.h"
#include "rewards/LoginRewardForm.h"
#include "rewards/RoundCoinForm.h"
#include "side/AboutForm.h"
#include "side/PhotoAlbumForm.h"
#include "side/RateRewardForm.h"
#include "side/SettingForm.h"
#include "support/CafeFixture.h"

namespace {

// Words a Chinese screen may keep: none but the multiplier of a reward count ("x20").
bool readsAsChinese(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool count = c == 'x' && i + 1 < text.size() && text[i + 1] >= '0' &&
                           text[i + 1] <= '9' && (i == 0 || text[i - 1] == ' ');
        if (letter && !count) return false;
    }
    return true;
}

// "name: text" of every visible node whose text has a Latin word in it.
void collectLatin(const engine::Node* node, std::vector<std::string>& found) {
    if (!node->isVisible()) return;
    const std::string text = node->automationText();
    if (!text.empty() && !readsAsChinese(text)) found.push_back(node->getName() + ": " + text);
    for (const auto& child : node->getChildren()) collectLatin(child.get(), found);
}

enum class Screen {
    Title,
    CheckIn,
    Hall,
    OrderList,
    Settings,
    About,
    Rating,
    Album,
    Wheel,
    LoginReward,
    MessageBox,
    Night,
    Photo
};

struct ScreenCase {
    const char* name;
    Screen screen;
};
void PrintTo(const ScreenCase& screen, std::ostream* out) {
    *out << screen.name;
}

class ChineseTexts : public testing_support::CafeTest,
                     public testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        CafeTest::SetUp();
        engine::setDeviceLanguage(engine::Language::Chinese);
        engine::FileUtils::instance().addSearchPath("res_cn", true);
        openFrame(1920, 1080);
        CookListForm::setCustomerSource([] { return CookListCustomer{1, 4, [](bool) {}}; });
    }
    void TearDown() override {
        CookListForm::setCustomerSource(nullptr);
        engine::setDeviceLanguage(std::nullopt);
        CafeTest::TearDown();
    }
    void open(Screen screen) {
        engine::Director& director = engine::Director::instance();
        switch (screen) {
            case Screen::Title:
                director.replaceScene(HomeForm::scene());
                return;
            case Screen::CheckIn:
                openCafe(1);
                return;
            case Screen::Hall:
                openForService(2);
                return;
            case Screen::OrderList:
                openForService(2);
                CookListForm::createInst()->show();
                return;
            case Screen::Settings:
                openForService(2);
                SettingForm::createInst()->show();
                return;
            case Screen::About:
                openForService(2);
                AboutForm::createInst()->show();
                return;
            case Screen::Rating:
                openForService(2);
                RateRewardForm::createInst()->show();
                return;
            case Screen::Album:
                openForService(2);
                PhotoAlbumForm::createInst()->show();
                return;
            case Screen::Wheel:
                openForService(2);
                RoundCoinForm::createInst()->show();
                return;
            case Screen::LoginReward:
                director.replaceScene(HomeForm::scene());
                frame(0);
                seconds(1.5f);  // the title opens the day's reward by itself
                return;
            case Screen::MessageBox:
                openForService(2);
                AlertDialog::createDialog(10, true, nullptr)->show();
                return;
            case Screen::Photo:  // the fold-out's photo button, by touches
                openForService(2);
                tap(find("Btn_Open"));
                seconds(1.1f);
                tap(find("Btn_Capture"));
                seconds(0.6f);
                return;
            case Screen::Night:
                director.replaceScene(NightScene::scene());
                return;
        }
    }
};

TEST_P(ChineseTexts, NoEnglishWordIsLeft) {
    open(GetParam().screen);
    seconds(2);
    shot(std::string("zh_") + GetParam().name);
    std::vector<std::string> latin;
    collectLatin(engine::Director::instance().getRunningScene(), latin);
    EXPECT_TRUE(latin.empty()) << testing::PrintToString(latin);
}

const ScreenCase kScreens[] = {
    {"title", Screen::Title},
    {"check_in", Screen::CheckIn},
    {"hall", Screen::Hall},
    {"order_list", Screen::OrderList},
    {"settings", Screen::Settings},
    {"about", Screen::About},
    {"rating", Screen::Rating},
    {"album", Screen::Album},
    {"wheel", Screen::Wheel},
    {"login_reward", Screen::LoginReward},
    {"message_box", Screen::MessageBox},
    {"night", Screen::Night},
    {"photo", Screen::Photo},
};

INSTANTIATE_TEST_SUITE_P(Screens, ChineseTexts, testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

// The bold Chinese face ships cut down to the characters of the game's texts: every Chinese text
// of the tables (the messages, which the layouts take their words from too, and the login days)
// is drawn by it whole in a bold label, so a new text with a new character fails here instead of
// turning regular weight on screen.
class ChineseBoldFace : public testing_support::GameResourcesTest {
protected:
    void SetUp() override {
        GameResourcesTest::SetUp();
        engine::setDeviceLanguage(engine::Language::Chinese);
    }
    void TearDown() override {
        engine::detail::FontCache::instance().clear();
        engine::setDeviceLanguage(std::nullopt);
        GameResourcesTest::TearDown();
    }
    // The face a bold label draws the text with: family and style names.
    static std::string boldFaceOf(const std::string& text) {
        engine::detail::TextStyle style;
        style.fontFile = "fonts/DejaVuSans-Bold.ttf";
        TTF_Font* font = engine::detail::chooseFont(text, style, 24);
        if (!font) return "<none>";
        return std::string(TTF_FontFaceFamilyName(font)) + " " + TTF_FontFaceStyleName(font);
    }
};

bool hasChinese(const std::string& text) {
    for (unsigned char c : text) {
        if (c >= 0xE3) return true;  // the lead bytes of U+3000 and above: CJK and its punctuation
    }
    return false;
}

TEST_F(ChineseBoldFace, HasEveryCharacterOfEveryChineseText) {
    std::vector<std::string> texts;
    for (int id = 0; id <= MessageList::kHighestId; ++id) {
        if (const Message* message = MessageList::getInstance()->getMessageByID(id))
            texts.push_back(message->nameCn);
    }
    for (int day = 1; day <= LoginRewardForm::kDays; ++day) {
        if (const LoginRewardItem* reward = ItemList::getInstance()->getLoginRewardByDay(day))
            texts.push_back(reward->textCn);
    }
    int chinese = 0;
    for (const std::string& text : texts) {
        if (!hasChinese(text)) continue;
        ++chinese;
        EXPECT_EQ(boldFaceOf(text), "Noto Sans CJK SC Bold") << text;
    }
    EXPECT_GE(chinese, 60);  // the tables were read
    // What only the full collection has is left out: the subset is no copy of it.
    EXPECT_NE(boldFaceOf("\xe9\xbe\x98"), "Noto Sans CJK SC Bold");  // U+9F98, a rare character
}

}  // namespace
