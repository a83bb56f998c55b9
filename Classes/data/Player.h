// The job being worked on: the customer served, the snack chosen and every choice made at the
// stations. Shared by the hall and the stations; never saved.
#pragma once

#include <vector>

#include "engine/core/Ref.h"

// A choice n >= 1 picks the n-th decoration of the layer's type; 0 or less leaves it empty.
struct CoffeeData {
    int cup = 1;
    int flower = 1;
};
struct CookieData {
    int shape = 1;
};
struct CupCakeData {
    int cream = 1;
};
struct DonutData {
    int sauce = 0;
    int candy = 0;
};
struct PizzaData {
    int topping1 = 0;
    int topping2 = 0;
    int topping3 = 0;
};
struct SandwichData {
    int item1 = 0;
    int item2 = 0;
    int item3 = 0;
};

// A reference-counted engine object, created on first use and never released.
class Player : public engine::Ref {
public:
    static constexpr int kCookieCount = 4;
    static constexpr int kDonutCount = 4;

    static Player* getInstance();
    void reset();

    // The customer the job is for, by its id (RoleArmature::getCustomerId); 0 for none. The
    // customer itself may have gone meanwhile: look it up with jobCustomer().
    int customerId = 0;
    int snackType = 0;
    CoffeeData coffee;
    std::vector<CookieData> cookDatas;
    CupCakeData cupcake;
    std::vector<DonutData> donutDatas;
    PizzaData pizza;
    SandwichData sandwich;

    void setCookDatas(std::vector<CookieData> datas) { cookDatas = std::move(datas); }
    void setdonutDatas(std::vector<DonutData> datas) { donutDatas = std::move(datas); }

private:
    Player() { reset(); }
};
