// The login reward's seven day cards: claimed days grey with a tick, today's card glowing, the
// days to come with their amounts.
#include <algorithm>
#include <cstdio>

#include "Entity/ItemList.h"
#include "Entity/MessageList.h"
#include "engine/anim/LayoutReader.h"
#include "engine/anim/Timeline.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "rewards/LoginRewardForm.h"

using engine::ui::Widget;

namespace {
// Fills the seven day cards from the login rewards and the current login day. buildDays finds the
// first open day, and buildDay gives each card its texts and then its look by comparing its day
// with that one. markToday is reached only when a reward can be claimed; it sets today_, the value
// the form's claim later works with, so building the cards is more than decoration.
constexpr const char* kEffect = "ui/Effect_RectangleSingleParticle.csb";
constexpr int kGiftMessage = 27, kTodayMessage = 35;
constexpr float kIconBox = 92.0f;     // the icon's longer side on a card
constexpr float kCardWidth = 150.0f;  // the glow's own width
constexpr engine::Color3B kClaimedGrey{150, 150, 150};

void showIcon(engine::Node* panel, const std::string& path) {
    if (path.empty()) return;
    auto* icon = Form::ownSizeImage(Form::getChildWidgetByName(panel, "Img_Icon"));
    if (!icon) return;
    icon->loadTexture(path);
    const engine::Size size = icon->getContentSize();
    const float longer = std::max(size.width, size.height);
    if (longer > 0) icon->setScale(kIconBox / longer);
}

void showReward(engine::Node* panel, const LoginRewardItem& reward) {
    char count[24];
    std::snprintf(count, sizeof count, "x%d", reward.count);
    Form::setChildText(panel, "Txt_Count", count);
    Form::setChildText(panel, "Txt_Date", reward.getText());
    Form::setChildText(panel, "Text_4", MessageList::textOf(kGiftMessage));
    showIcon(panel, reward.icon);
}
}  // namespace

void LoginRewardForm::buildDays(int loginDay, bool available) {
    // With loginDay 2, days 1 and 2 count as claimed and day 3 is the first open one. The cap
    // keeps the result within the seven cards.
    const int firstOpen = std::min(loginDay + 1, kDays);
    for (int day = 1; day <= kDays; ++day) buildDay(day, firstOpen, available);
}

void LoginRewardForm::buildDay(int day, int firstOpen, bool available) {
    char name[24];
    std::snprintf(name, sizeof name, "Panel_Item%d", day);
    Widget* panel = getChildWidgetByName(root_, name);
    if (!panel) return;
    panel->setTouchEnabled(false);
    // The tag carries the day to markToday, which reads it back into today_.
    panel->setTag(day);
    // Tick and amount both start hidden, so the branches below only have to show what applies.
    hideSubWidgetByName(panel, "Img_Flag");
    hideSubWidgetByName(panel, "Txt_Count");
    const LoginRewardItem* reward = ItemList::getInstance()->getLoginRewardByDay(day);
    if (reward) showReward(panel, *reward);
    if (day >= firstOpen) {
        showSubWidgetByName(panel, "Txt_Count");
        // When nothing can be claimed yet, the first open day looks like the later ones and today_
        // stays 0.
        if (day == firstOpen && available) markToday(panel);
    } else {
        showSubWidgetByName(panel, "Img_Flag");
        panel->setCascadeColorEnabled(true);
        panel->setColor(kClaimedGrey);
    }
    // Must come after the branches, which may have shown the amount: a reward with count 0 shows
    // the gift text of Text_4 instead of "x0".
    if (reward && reward->count < 1) hideSubWidgetByName(panel, "Txt_Count");
    if (reward && reward->count < 1) showSubWidgetByName(panel, "Text_4");
}

void LoginRewardForm::markToday(engine::Node* panel) {
    today_ = panel->getTag();
    Form::setChildText(panel, "Txt_Date", MessageList::textOf(kTodayMessage));
    engine::Node* effect = engine::LayoutReader::createNode(kEffect);
    if (!effect) return;
    const engine::Size size = panel->getContentSize();
    effect->setPosition(size.width / 2, size.height / 2);
    effect->setScaleX(size.width / kCardWidth);  // the wide seventh card
    panel->addChild(effect);
    if (engine::ActionTimeline* timeline = engine::LayoutReader::createTimeline(kEffect)) {
        effect->runAction(timeline);
        timeline->play("animation0", true);
    }
}
