// A served snack of any type, drawn from the current job on a desk of the hall. It copies what
// it draws when setSnake runs, and sums the worth of the decorations it drew, which the customer
// pays on top of the rating.
#pragma once

#include <vector>

#include "engine/ui/Widget.h"

class FinalSnake : public engine::ui::Widget {
public:
    static constexpr int kSnackTypes = 6;

    static FinalSnake* create(int type);
    bool init(int type);

    // Draws the snack of that type from the current job; below 1 hides the view.
    void setSnake(int type);

    [[nodiscard]] int getSnakeType() const { return type_; }
    [[nodiscard]] int getDecorationOutput() const { return decorationOutput_; }
    [[nodiscard]] const std::vector<engine::Node*>& getTypePanels() const { return panels_; }
    [[nodiscard]] const char* typeName() const override { return "FinalSnake"; }

private:
    void drawServing(engine::Node* serving, int index);
    void drawCoffee(engine::Node* serving);
    void drawCookie(engine::Node* serving, int index);
    void drawCupcake(engine::Node* serving);
    void drawDonut(engine::Node* serving, int index);
    void drawPizza(engine::Node* serving);
    void drawSandwich(engine::Node* serving);
    // Puts picture `pic` of decoration (type, choice) on the named image of the serving and
    // counts its worth; false when nothing was drawn.
    bool drawDecoration(engine::Node* serving, const char* image, int type, int choice,
                        int pic = 1);

    int type_ = 0;
    int decorationOutput_ = 0;
    engine::Node* root_ = nullptr;
    std::vector<engine::Node*> panels_;  // "Panel_Item_1" to "_6", kept by the layout
};
