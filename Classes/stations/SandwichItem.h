// The sandwich being decorated: bottom slice, sauce, up to three fillings and the top slice.
#pragma once

#include "data/Player.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widget.h"

// Keeps its own SandwichData and two flags, and draws from those alone. setItem redraws at once,
// whereas the flag setters do not.
class SandwichItem : public engine::ui::Widget {
public:
    static SandwichItem* create() { return engine::createAutoreleased<SandwichItem>(); }
    bool init() override;

    void setItem(const SandwichData& data);
    [[nodiscard]] const SandwichData& getItem() const { return data_; }
    void fresh();

    [[nodiscard]] virtual bool getHasSauce() const { return hasSauce_; }
    // Stores the flag without redrawing; call fresh() afterwards to show or hide the sauce.
    virtual void setHasSauce(bool has) { hasSauce_ = has; }
    [[nodiscard]] virtual bool getIsCoverBread() const { return coverBread_; }
    // Needs a fresh() too before the top slice changes.
    virtual void setIsCoverBread(bool covered) { coverBread_ = covered; }

    [[nodiscard]] engine::Node* getRootNode() const { return root_; }
    [[nodiscard]] const char* typeName() const override { return "SandwichItem"; }

private:
    SandwichData data_;
    bool hasSauce_ = false;
    bool coverBread_ = false;
    // Not owned through this pointer: the node is a child of the view, added by loadViewLayout.
    engine::Node* root_ = nullptr;
};
