// Settings: close, about (only when the host shows it) and the sound switch, which works as the
// menu bar's sound buttons do.
#include "side/SettingForm.h"

#include "bridge/QuillSDK.h"
#include "bridge/SoundManage.h"
#include "engine/ui/Widget.h"
#include "side/AboutForm.h"

SettingForm::~SettingForm() {
    QuillSDK::instance()->showAD(kCloseAd);
}

bool SettingForm::build() {
    onButton(part("Btn_Close"), kCloseDelay, [this] { closeForm({}); });
    if (engine::ui::Widget* about = part("Btn_About")) {
        about->setVisible(QuillSDK::instance()->getIsAbout());
        onButton(about, kTapLock, [] {
            if (AboutForm* form = AboutForm::createInst()) form->show();
        });
    }
    // The switch shows whether sound is on; a tap turns it over, as the menu bar's buttons do
    // (its own names, so a script's tap on the menu bar's sound buttons is never ambiguous).
    onButton(part("Btn_SetSoundOn"), 0.0f, [this] {
        SoundManage::instance()->setSoundOn(false);
        showSoundSwitch();
    });
    onButton(part("Btn_SetSoundOff"), 0.0f, [this] {
        SoundManage::instance()->setDefaultScene(1);
        SoundManage::instance()->setSoundOn(true);
        showSoundSwitch();
    });
    showSoundSwitch();
    return true;
}

void SettingForm::showSoundSwitch() {
    const bool on = SoundManage::instance()->isSoundOn();
    if (engine::ui::Widget* w = part("Btn_SetSoundOn")) w->setVisible(on);
    if (engine::ui::Widget* w = part("Btn_SetSoundOff")) w->setVisible(!on);
}
