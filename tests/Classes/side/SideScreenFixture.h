// The café open for service with a recording host that offers the rating, the about panel and
// videos, and the ways in: the fold-out's items, the rating entry, a form's own widgets.
#pragma once

#include <string>

#include "bridge/HostActivity.h"
#include "data/SaveManage.h"
#include "engine/core/Clock.h"
#include "engine/ui/Text.h"
#include "frame/UIManager.h"
#include "support/CafeFixture.h"

namespace testing_support {

class SideScreenTest : public CafeTest {
protected:
    static constexpr int kNow = 1'700'000'000;
    void SetUp() override {
        CafeTest::SetUp();
        engine::Clock::instance().setVirtual(kNow);
        host->answer("isShowRateEntery", true);
        host->answer("isShowAbout", true);
    }
    void TearDown() override {
        CafeTest::TearDown();
        engine::Clock::instance().setReal();
    }
    // The café open for service (the morning's time card keeps the menu bar from touches).
    bool openHall() { return cafe || openForService(1); }
    // Opens the fold-out and taps one of its items; the item acts half a second later.
    void tapFoldOut(const char* item) {
        ASSERT_TRUE(openHall());
        tap(find("Btn_Open"));
        seconds(1.1f);  // the items have sprung out
        tap(find(item));
        seconds(0.6f);
    }
    template <class T>
    static T* form(WINDOW_ID id) {
        return dynamic_cast<T*>(UIManager::instance()->findForm(id));
    }
    // A widget of the form (other layouts share names).
    static engine::ui::Widget* part(engine::Node* form, const char* name) {
        return form ? engine::ui::Widget::seekWidgetByName(form, name) : nullptr;
    }
    static bool shown(engine::Node* form, const char* name) {
        engine::ui::Widget* widget = part(form, name);
        return widget && widget->isVisible();
    }
    static int coins() { return SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN, 0); }
    // Whether the host heard that call since the last look.
    bool hostHeard(const char* method, const std::string& argument = "*") {
        bool heard = false;
        for (const snack::HostCall& call : host->takeNewCalls())
            heard =
                heard || (call.method == method && (argument == "*" || call.argument == argument));
        return heard;
    }
};

}  // namespace testing_support
