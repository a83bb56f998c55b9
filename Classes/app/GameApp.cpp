#include "app/GameApp.h"

#include <ctime>

#include "app/GameAutomation.h"
#include "app/GameForms.h"
#include "app/LoadingForm.h"
#include "bridge/SoundManage.h"
#include "data/SaveManage.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Random.h"
#include "engine/core/UserDefault.h"
#include "engine/platform/GLContextAttrs.h"
#include "frame/GTools.h"
#include "frame/ScreenMetrics.h"

void GameApp::initGLContextAttrs() {
    engine::setGLContextAttrs({8, 8, 8, 8, 24, 8, 0});
}

bool GameApp::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::instance();
    director.setAnimationInterval(1.0 / 60);
    const ScreenMetrics metrics = computeScreenMetrics(director.getFrameSize());
    publishScreenMetrics(metrics);
    director.setDesignResolutionSize(metrics.design.width, metrics.design.height,
                                     engine::ResolutionPolicy::SHOW_ALL);
    snack::registerGameForms();
    snack::registerAutomationCommands();
    initGameConfig();
    director.runWithScene(LoadingForm::scene());
    return true;
}

void GameApp::initGameConfig() {
    engine::Random::seed(options_.seed.value_or(GTools::currentMachineTime()));
    engine::FileUtils& files = engine::FileUtils::instance();
    files.addSearchPath("res", true);
    if (GTools::isChineseLanguage()) files.addSearchPath("res_cn", true);

    SaveManage* save = SaveManage::instance();
    if (!save->getBoolSave(SAVE_ID_BOOL_IS_FIRST_INSTALL, false)) {
        save->setBoolSave(SAVE_ID_BOOL_IS_FIRST_INSTALL, true);
        save->setIntSave(SAVE_ID_INT_GAME_DAYS, 1);
        save->setIntSave(SAVE_ID_INT_COIN, 0);
        save->setIntSave(SAVE_ID_INT_COIN_ADD_UP, 0);
        save->setBoolSave(SAVE_ID_BOOL_IS_SHOW_MENU_POT, true);
        save->setInt64Save(SAVE_ID_INT_SHOW_MENU_LAST_TIME, 0);
        save->setInt64Save(SAVE_ID_INT_FREE_COIN_LAST_TIME, GTools::currentMachineTime());
        save->setIntSave(SAVE_ID_INT_ROUND_VIEW_TIMES, 0);
        save->setIntSave(SAVE_ID_INT_ROUND_VIEW_DAY, GTools::currentDate()[1]);
        save->setBoolSave(SAVE_ID_BOOL_IS_FIRST_ROUND, true);
    }
    // A prize the wheel was turning to when the game was last ended: the spin was watched for.
    save->payCoinsDue(kSaveKeyRoundPrizeDue);
    save->setIntSave(SAVE_ID_INT_BANNER_TOUCH_COUNT, 0);
    save->setIntSave(SAVE_ID_BOOL_IS_CLOSE_BANNER, 0);  // kept as an int, as it is read
    engine::UserDefault::instance().flush();
    SoundManage::instance()->setSoundOn(true);
}

// Timers and music are left alone: only frames stop while the game is out of sight. A phone may end
// a game in the background without a word: a save that failed gets one more try.
void GameApp::applicationDidEnterBackground() {
    engine::Director::instance().stopAnimation();
    engine::UserDefault& store = engine::UserDefault::instance();
    if (store.hasUnsavedChanges()) store.flush();
}

void GameApp::applicationWillEnterForeground() {
    engine::Director::instance().startAnimation();
}
