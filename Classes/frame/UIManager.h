// The registry of live forms by window identity, so any screen can reach another (above all the
// guide overlay) without holding it. It does not own the forms.
#pragma once

#include <array>

#include "frame/Singleton.h"
#include "frame/WindowId.h"

class Form;

class UIManager : public quill::Singleton<UIManager> {
public:
    Form* createForm(WINDOW_ID id, Form* form);
    [[nodiscard]] Form* findForm(WINDOW_ID id) const;
    void releaseForm(WINDOW_ID id);

private:
    [[nodiscard]] static bool inRange(WINDOW_ID id) { return id >= 0 && id < WINDOW_ID_SLOTS; }
    std::array<Form*, WINDOW_ID_SLOTS> slots_{};
};

class UIFactory : public quill::Singleton<UIFactory> {};
