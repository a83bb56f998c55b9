// The café's menu bar and guide overlay as the parts of the hall find them.
#include "hall/HallRoom.h"

#include "frame/GameScene.h"
#include "frame/UIGuideForm.h"
#include "frame/UIManager.h"
#include "hall/NavMenuForm.h"

NavMenuForm* hallNavMenu() {
    GameScene* cafe = GameScene::running();
    return cafe ? dynamic_cast<NavMenuForm*>(cafe->getNavForm()) : nullptr;
}

UIGuideForm* hallGuideForm() {
    return UIManager::instance()->find<UIGuideForm>(WINDOW_ID_GUIDE);
}
