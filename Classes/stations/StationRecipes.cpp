#include "stations/StationRecipes.h"

#include <array>

#include "stations/MakeCoffeeBoilForm.h"
#include "stations/MakeCoffeeDecorateForm.h"
#include "stations/MakeCoffeeGrindForm.h"
#include "stations/MakeCookieBakeForm.h"
#include "stations/MakeCookieRollForm.h"
#include "stations/MakeCupCakeBakeForm.h"
#include "stations/MakeCupCakeDecorateForm.h"
#include "stations/MakeCupCakeStirForm.h"
#include "stations/MakeDonutDecorateForm.h"
#include "stations/MakeDonutFryForm.h"
#include "stations/MakePizzaBakeForm.h"
#include "stations/MakePizzaSauceForm.h"
#include "stations/MakeSandwichBakeForm.h"
#include "stations/MakeSandwichDecorateForm.h"

namespace snack {

namespace {
// Gives every station class a plain function of one type, so that its address fits the make field
// whatever the class is.
template <class T>
Form* make() {
    return T::createInst();
}

// Each row is one station; a station joins by naming its maker.
constexpr std::array kCoffee{
    StationStep{WINDOW_ID_COFFEE_GRIND, "MakeCoffeeGrindForm", "ui/UI_MakeCoffee_Grind.csb",
                &make<MakeCoffeeGrindForm>},
    StationStep{WINDOW_ID_COFFEE_BOIL, "MakeCoffeeBoilForm", "ui/UI_MakeCoffee_Boil.csb",
                &make<MakeCoffeeBoilForm>},
    StationStep{WINDOW_ID_COFFEE_DECORATE, "MakeCoffeeDecorateForm",
                "ui/UI_MakeCoffee_Decorate.csb", &make<MakeCoffeeDecorateForm>},
};
constexpr std::array kCookie{
    StationStep{WINDOW_ID_COOKIE_ROLL, "MakeCookieRollForm", "ui/UI_MakeCookie_Roll.csb",
                &make<MakeCookieRollForm>},
    StationStep{WINDOW_ID_COOKIE_BAKE, "MakeCookieBakeForm", "ui/UI_MakeCookie_Bake.csb",
                &make<MakeCookieBakeForm>},
};
constexpr std::array kCupCake{
    StationStep{WINDOW_ID_CUPCAKE_STIR, "MakeCupCakeStirForm", "ui/UI_MakeCupCake_Stir.csb",
                &make<MakeCupCakeStirForm>},
    StationStep{WINDOW_ID_CUPCAKE_BAKE, "MakeCupCakeBakeForm", "ui/UI_MakeCupCake_Bake.csb",
                &make<MakeCupCakeBakeForm>},
    StationStep{WINDOW_ID_CUPCAKE_DECORATE, "MakeCupCakeDecorateForm",
                "ui/UI_MakeCupCake_Decorate.csb", &make<MakeCupCakeDecorateForm>},
};
constexpr std::array kDonut{
    StationStep{WINDOW_ID_DONUT_FRY, "MakeDonutFryForm", "ui/UI_MakeDonut_Fry.csb",
                &make<MakeDonutFryForm>},
    StationStep{WINDOW_ID_DONUT_DECORATE, "MakeDonutDecorateForm", "ui/UI_MakeDonut_Decorate.csb",
                &make<MakeDonutDecorateForm>},
};
constexpr std::array kPizza{
    StationStep{WINDOW_ID_PIZZA_SAUCE, "MakePizzaSauceForm", "ui/UI_MakePizza_Sauce.csb",
                &make<MakePizzaSauceForm>},
    StationStep{WINDOW_ID_PIZZA_BAKE, "MakePizzaBakeForm", "ui/UI_MakePizza_Bake.csb",
                &make<MakePizzaBakeForm>},
};
constexpr std::array kSandwich{
    StationStep{WINDOW_ID_SANDWICH_BAKE, "MakeSandwichBakeForm", "ui/UI_MakeSandwich_Bake.csb",
                &make<MakeSandwichBakeForm>},
    StationStep{WINDOW_ID_SANDWICH_DECORATE, "MakeSandwichDecorateForm",
                "ui/UI_MakeSandwich_Decorate.csb", &make<MakeSandwichDecorateForm>},
};

// Each row's span views an array above without copying it. The size is written out: a new recipe
// needs it raised, and a size larger than the rows would leave a recipe with type 0 and no steps.
const std::array<Recipe, 6> kRecipes{{
    {1, kCoffee},
    {2, kCookie},
    {3, kCupCake},
    {4, kDonut},
    {5, kPizza},
    {6, kSandwich},
}};

// The recipe holding a station window and the step's place in it.
struct Place {
    // Null means that no recipe holds the window; index then says nothing.
    const Recipe* recipe = nullptr;
    size_t index = 0;
};
// The first match wins, so a window may stand in one step only: a second entry would never be
// reached.
Place find(int window) {
    for (const Recipe& recipe : kRecipes) {
        for (size_t i = 0; i < recipe.steps.size(); ++i) {
            if (recipe.steps[i].window == window) return {&recipe, i};
        }
    }
    return {};
}
}  // namespace

std::span<const Recipe> recipes() {
    return kRecipes;
}

int firstStationOf(int snackType) {
    for (const Recipe& recipe : kRecipes) {
        // The empty test guards front(), which is undefined on an empty span.
        if (recipe.snackType == snackType && !recipe.steps.empty())
            return recipe.steps.front().window;
    }
    return 0;
}

int nextWindowAfter(int window) {
    const Place place = find(window);
    if (!place.recipe) return 0;
    // For donuts (two steps), frying has index 0 and 0 + 1 < 2 leads to decorating; decorating has
    // index 1 and 1 + 1 >= 2 leads to the hall.
    if (place.index + 1 >= place.recipe->steps.size()) return WINDOW_ID_HALL;
    return place.recipe->steps[place.index + 1].window;
}

bool isStationWindow(int window) {
    return find(window).recipe != nullptr;
}

bool isLastStation(int window) {
    // A window outside the table gives 0 here, not the hall, and so is not a last station.
    return nextWindowAfter(window) == WINDOW_ID_HALL;
}

const StationStep* stationStep(int window) {
    const Place place = find(window);
    return place.recipe ? &place.recipe->steps[place.index] : nullptr;
}

}  // namespace snack
