// The registry of live forms by window identity, so any screen can reach another (above all the
// guide overlay) without holding it. It does not own the forms.
#pragma once

#include <array>

#include "frame/Form.h"
#include "frame/Singleton.h"
#include "frame/WindowId.h"

class UIManager : public quill::Singleton<UIManager, engine::Ref> {
public:
    Form* createForm(WINDOW_ID id, Form* form);
    [[nodiscard]] Form* findForm(WINDOW_ID id) const;
    // The live form of that window when it is a T, else null.
    template <typename T>
    [[nodiscard]] T* find(WINDOW_ID id) const {
        return dynamic_cast<T*>(findForm(id));
    }
    // Forgets the form: its slot is cleared only while it still holds that form, since a newer
    // form of the same window may have taken it since.
    void releaseForm(WINDOW_ID id, const Form* form);

private:
    [[nodiscard]] static bool inRange(WINDOW_ID id) { return id >= 0 && id < WINDOW_ID_SLOTS; }
    std::array<Form*, WINDOW_ID_SLOTS> slots_{};
};

class UIFactory : public quill::Singleton<UIFactory, engine::Ref> {};
