// Instant actions: one effect, no duration. In a sequence they run in the frame the sequence
// reaches them, in order with whatever else finishes or starts in that frame.
#pragma once

#include <functional>

#include "engine/core/ActionInterval.h"
#include "engine/core/Geometry.h"

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create() { return createAutoreleased<Show>(); }
    bool init() { return true; }
    [[nodiscard]] Show* clone() const override { return create(); }
    [[nodiscard]] ActionInstant* reverse() const override;

protected:
    void execute() override;
};

class Hide : public ActionInstant {
public:
    static Hide* create() { return createAutoreleased<Hide>(); }
    bool init() { return true; }
    [[nodiscard]] Hide* clone() const override { return create(); }
    [[nodiscard]] ActionInstant* reverse() const override;

protected:
    void execute() override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create() { return createAutoreleased<ToggleVisibility>(); }
    bool init() { return true; }
    [[nodiscard]] ToggleVisibility* clone() const override { return create(); }
    [[nodiscard]] ToggleVisibility* reverse() const override { return create(); }

protected:
    void execute() override;
};

// Puts the node at a point of its parent's space at once. (Not "Place": the automation
// layer already has an engine::Place, a finger position.)
class PlaceAt : public ActionInstant {
public:
    static PlaceAt* create(Vec2 position) { return createAutoreleased<PlaceAt>(position); }
    bool init(Vec2 position) {
        position_ = position;
        return true;
    }
    [[nodiscard]] PlaceAt* clone() const override { return create(position_); }

protected:
    void execute() override;

private:
    Vec2 position_;
};

// Takes the node out of its parent; with clean-up (the default) its actions and schedules stop
// for good, this one included, so nothing after it in a sequence runs.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true) {
        return createAutoreleased<RemoveSelf>(cleanup);
    }
    bool init(bool cleanup) {
        cleanup_ = cleanup;
        return true;
    }
    [[nodiscard]] RemoveSelf* clone() const override { return create(cleanup_); }

protected:
    void execute() override;

private:
    bool cleanup_ = true;
};

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    bool init(std::function<void()> function);
    [[nodiscard]] CallFunc* clone() const override { return create(function_); }

protected:
    void execute() override;

private:
    std::function<void()> function_;
};

// The same, given the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    bool init(std::function<void(Node*)> function);
    [[nodiscard]] CallFuncN* clone() const override { return create(function_); }

protected:
    void execute() override;

private:
    std::function<void(Node*)> function_;
};

}  // namespace engine
