// The 1.3 s loading screen between two content forms of the café scene.
#pragma once

#include "frame/Form.h"

class GameSceneLoadingForm : public Form {
public:
    GameSceneLoadingForm() : Form(WINDOW_ID_GAME_LOADING) {}
    static GameSceneLoadingForm* createInst() { return makeForm<GameSceneLoadingForm>(); }
    bool init() override;
    void finishLoadAction();
    [[nodiscard]] const char* typeName() const override { return "GameSceneLoadingForm"; }

private:
    bool finished_ = false;
};
