// The first screen: the loading layout behind the white splash picture, for 1.3 s, then the
// title screen.
#pragma once

#include "frame/Form.h"

namespace engine {
class Scene;
}

class LoadingForm : public Form {
public:
    LoadingForm() : Form(WINDOW_ID_LOADING) {}
    static LoadingForm* createInst() { return makeForm<LoadingForm>(); }
    static engine::Scene* scene();
    bool init() override;
    void goHome();
    [[nodiscard]] const char* typeName() const override { return "LoadingForm"; }

private:
    bool leaving_ = false;
};
