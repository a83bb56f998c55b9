// The title screen. For now a start button that opens the café; the animated title with its
// signs and the login reward replaces it.
#pragma once

#include "frame/Form.h"

namespace engine {
class Scene;
}

class HomeForm : public Form {
public:
    HomeForm() : Form(WINDOW_ID_HOME) {}
    static HomeForm* createInst() { return makeForm<HomeForm>(); }
    static engine::Scene* scene();
    bool init() override;
    [[nodiscard]] const char* typeName() const override { return "HomeForm"; }

private:
    void startGame();
    bool starting_ = false;
};
