// The title screen: its scene, the layout with the sky behind it, and the host calls on opening.
#include "hall/HomeForm.h"

#include "bridge/QuillSDK.h"
#include "bridge/SoundManage.h"
#include "engine/anim/LayoutReader.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/LayerColor.h"
#include "frame/LayoutTexts.h"
#include "frame/Notifications.h"
#include "frame/ScreenMetrics.h"

namespace {
constexpr const char* kLayout = "ui/UI_Home.csb";
constexpr engine::Color4B kSky{89, 212, 255, 255};
constexpr float kMusicDelay = 1.5f;
constexpr int kZSky = -1, kZScenery = 0, kZLayout = 3;
}  // namespace

HomeForm::HomeForm() : Form(WINDOW_ID_HOME) {
    snack::observe<snack::BannerNotice>(this, [this](const auto& notice) { onADFresh(notice); });
}

HomeForm::~HomeForm() {
    engine::NotificationCenter::instance().removeObserver(this, snack::BannerNotice::kName);
}

// The scene is returned even when the form can't be made; it is then empty.
engine::Scene* HomeForm::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (HomeForm* form = createInst()) scene->addChild(form);
    return scene;
}

bool HomeForm::init() {
    if (!Form::init()) return false;
    root_ = engine::LayoutReader::createNode(kLayout);
    if (!root_) return false;
    snack::applyLayoutTexts(kLayout, root_);
    createUI();
    QuillSDK::instance()->showAD(kBannerAd);
    QuillSDK::instance()->showPrivacyPolicy();
    return true;
}

void HomeForm::createUI() {
    delayExecute(this, kMusicDelay, [] { SoundManage::instance()->playMusic(RES_MUSIC_TITLE); });
    const engine::Size window = getWindowSize();
    // The sky at -1 lies behind everything, and the layout at 3 is drawn above the scenery layer
    // at 0.
    addChild(engine::LayerColor::create(kSky, window.width, window.height), kZSky);
    addChild(root_, kZLayout);
    setUpSoundButtons();
    setUpMiniGame();
    // The scenery keeps the base proportions: it grows with the window's width.
    auto* layer = engine::Layer::create();
    layer->setAnchorPoint({0, 0});
    layer->setScale(GAME_SCALE_X);
    addChild(layer, kZScenery);
    // A layout without this panel gets no scenery, but the daily gift is still set up.
    if (engine::Node* panel = widget("Panel_Game")) addScenery(panel);
    setUpLoginReward();
}

// Works only after init has loaded root_, and callers must expect null for an unknown name.
engine::ui::Widget* HomeForm::widget(const char* name) const {
    return getChildWidgetByName(root_, name);
}
