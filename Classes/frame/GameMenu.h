// What the café scene asks of its menu bar: which face to show, and the ad panel.
#pragma once

#include "frame/Form.h"

class GameMenu : public Form {
public:
    using Form::Form;
    virtual void showHallMenu() {}
    virtual void showGameMenu() {}
    virtual void showAdPanelWith(int kind) { (void)kind; }
};
