// The served snack: one type panel of the layout shown, each of its servings filled from the job.
#include "stations/FinalSnake.h"

#include <string>

#include "Entity/ConfigRecords.h"
#include "data/Player.h"
#include "engine/ui/ImageView.h"
#include "stations/SnackViewParts.h"

namespace {
constexpr const char* kLayout = "ui/Node_FinalSnake.csb";
constexpr const char* kBakedCrust = "imgs/snacks/pizza/bing_shou.png";
constexpr int kCookiePic = 3;  // a finished cookie is the baked picture, not the raw one

// These values are the decoration types that drawDecoration looks up. The second and third
// sandwich fillings have no name here: they are reached as Filling1 + 1 and Filling1 + 2, so 9 and
// 10 are in use too.
enum Layer { Cup = 1, Foam = 2, Cookie = 3, Cream = 4, Sauce = 5, Candy = 6, Filling1 = 8 };

void setShown(engine::Node* serving, const char* name, bool shown) {
    if (engine::Node* node = snack::findNodeByName(serving, name)) node->setVisible(shown);
}
}  // namespace

FinalSnake* FinalSnake::create(int type) {
    return engine::createAutoreleased<FinalSnake>(type);
}

bool FinalSnake::init(int type) {
    if (!Widget::init()) return false;
    type_ = type;
    root_ = snack::loadViewLayout(this, kLayout);
    if (!root_) return false;
    for (int n = 1; n <= kSnackTypes; ++n) {
        engine::Node* panel = snack::findNodeByName(root_, "Panel_Item_" + std::to_string(n));
        // A panel the layout lacks is stored as null rather than skipped, so that panels_[type -
        // 1] still finds the right one: type 4 is at index 3.
        panels_.push_back(panel);
        if (panel) panel->setVisible(n == type);
    }
    setSnake(type);
    return true;
}

void FinalSnake::setSnake(int type) {
    type_ = type;
    // Starting again from zero lets one view be redrawn for another job without adding to the
    // previous sum.
    decorationOutput_ = 0;
    setVisible(type >= 1);
    if (type < 1) return;
    // Everything is hidden first and the chosen panel shown last, so the early returns below leave
    // the view without a snack and with a worth of 0.
    for (engine::Node* panel : panels_) {
        if (panel) panel->setVisible(false);
    }
    if (type > kSnackTypes) return;
    engine::Node* panel = panels_[static_cast<size_t>(type - 1)];
    if (!panel) return;
    // The cookie plate is drawn only when the job made a cookie for every place on it.
    const size_t servings = panel->getChildren().size();
    // This test also keeps drawCookie's index in range: with four places and three cookies the
    // method stops here, while four cookies serve indices 0 to 3.
    if (type == 2 && Player::getInstance()->cookDatas.size() < servings) return;
    for (size_t k = 0; k < servings; ++k) {
        drawServing(panel->getChildren()[k].get(), static_cast<int>(k));
    }
    panel->setVisible(true);
}

void FinalSnake::drawServing(engine::Node* serving, int index) {
    switch (type_) {
        case 1:
            return drawCoffee(serving);
        case 2:
            return drawCookie(serving, index);
        case 3:
            return drawCupcake(serving);
        case 4:
            return drawDonut(serving, index);
        case 5:
            return drawPizza(serving);
        // Type 6 ends here; setSnake has already turned away anything below 1 or above
        // kSnackTypes.
        default:
            return drawSandwich(serving);
    }
}

bool FinalSnake::drawDecoration(engine::Node* serving, const char* image, int type, int choice,
                                int pic) {
    const Decoration* decoration = snack::chosenDecoration(type, choice);
    if (!decoration) return false;
    if (!snack::putDecorationPicture(snack::findImageByName(serving, image), decoration, pic)) {
        return false;
    }
    // The worth counts once per serving, not once per choice: a decoration with output 2 drawn on
    // three servings adds 6.
    decorationOutput_ += decoration->output;
    return true;
}

void FinalSnake::drawCoffee(engine::Node* serving) {
    const CoffeeData& coffee = Player::getInstance()->coffee;
    drawDecoration(serving, "Img_Cup", Cup, coffee.cup);
    if (drawDecoration(serving, "Img_CoffeeFlower", Foam, coffee.flower)) {
        setShown(serving, "Img_CoffeeFlower", true);
    }
}

void FinalSnake::drawCookie(engine::Node* serving, int index) {
    const CookieData& cookie = Player::getInstance()->cookDatas[static_cast<size_t>(index)];
    drawDecoration(serving, "Img_Cookie", Cookie, cookie.shape, kCookiePic);
}

void FinalSnake::drawCupcake(engine::Node* serving) {
    drawDecoration(serving, "Img_Cream", Cream, Player::getInstance()->cupcake.cream);
}

void FinalSnake::drawDonut(engine::Node* serving, int index) {
    const std::vector<DonutData>& donuts = Player::getInstance()->donutDatas;
    // A place beyond the saved donuts gets a default DonutData instead of a read past the end, so,
    // unlike with the cookies, a short list does not hide the panel.
    const DonutData donut = static_cast<size_t>(index) < donuts.size()
                                ? donuts[static_cast<size_t>(index)]
                                : DonutData{};
    drawDecoration(serving, "Img_Sauce", Sauce, donut.sauce);
    if (drawDecoration(serving, "Img_Candy", Candy, donut.candy)) {
        setShown(serving, "Img_Candy", true);
    }
}

void FinalSnake::drawPizza(engine::Node* serving) {
    if (engine::ui::ImageView* crust = snack::findImageByName(serving, "Img_Bing")) {
        crust->loadTexture(kBakedCrust);
    }
    setShown(serving, "Img_Sauce", true);
    setShown(serving, "Panel_Cheese", false);
    // The toppings bypass drawDecoration, so the value the helper returns has to be added to the
    // worth here.
    decorationOutput_ += snack::fillPizzaToppings(serving, Player::getInstance()->pizza);
}

void FinalSnake::drawSandwich(engine::Node* serving) {
    setShown(serving, "Img_Sd", false);
    for (const char* name : {"Img_Sauce", "Img_Bread0", "Img_Bread1"})
        setShown(serving, name, true);
    const SandwichData& sandwich = Player::getInstance()->sandwich;
    const int fillings[3] = {sandwich.item1, sandwich.item2, sandwich.item3};
    for (int k = 1; k <= 3; ++k) {
        const std::string name = "Img_Item" + std::to_string(k);
        // For k = 1, 2, 3 this draws types 8, 9, 10 from fillings[0], [1], [2]. When nothing is
        // drawn, the image keeps the visibility it had.
        if (drawDecoration(serving, name.c_str(), Filling1 + k - 1, fillings[k - 1])) {
            setShown(serving, name.c_str(), true);
        }
    }
}
