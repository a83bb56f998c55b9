#include "frame/GameSceneLoadingForm.h"

#include "bridge/QuillSDK.h"
#include "bridge/SoundManage.h"
#include "frame/GameScene.h"
#include "frame/LoadingLayout.h"

namespace {
constexpr int kLoadingAd = 15;
}

bool GameSceneLoadingForm::init() {
    if (!Form::init()) return false;
    if (!snack::buildLoadingLayout(*this, [this] {
            QuillSDK::instance()->hideAD(kLoadingAd);
            finishLoadAction();
        })) {
        return false;
    }
    SoundManage::instance()->playSound(RES_SOUND_LOADING);
    QuillSDK::instance()->showAD(kLoadingAd);
    return true;
}

void GameSceneLoadingForm::finishLoadAction() {
    if (finished_) return;
    finished_ = true;
    // The café scene takes its content form (this one) away itself, so that it never holds a
    // form that has already left.
    GameScene* scene = GameScene::running();
    if (scene && scene->getContentForm() == this) {
        engine::RefPtr<GameSceneLoadingForm> self(this);
        scene->finishLoading();
        return;
    }
    removeFromParentAndCleanup(true);
}
