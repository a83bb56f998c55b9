// The customers: a check-out bubble is tapped first (the customer pays and leaves a dish), then
// a seated customer's order bubble (the order list opens), then a tip bubble at the bar (the
// customer walks to its seat). Each is scrolled into sight before the tap.
#include "app/autoplay/Moves.h"
#include "hall/HallForm.h"
#include "hall/RoleArmature.h"

namespace autoplay {
namespace {

struct Want {
    int status;
    const char* bubble;
    const char* step;
};

// In the order a player attends to them.
constexpr Want kWants[] = {
    {ROLE_STATUS_CHECKOUT, "Image_Checkout", "the check-out of seat "},
    {ROLE_STATUS_SEATED, "Image_Dialog", "the order of seat "},
    {ROLE_STATUS_AT_BAR, "Image_Tip", "the tip at bar slot "},
};

RoleArmature* firstWanting(const Want& want) {
    for (RoleArmature* role : Sight::customers())
        if (role->getRoleStatus() == want.status && Sight::partOf(role, want.bubble)) return role;
    return nullptr;
}

}  // namespace

bool customerMoves(Table&, Plan& plan) {
    HallForm* hall = Sight::hall();
    if (!hall || hall->getHallMode() != HALL_MODE_OPEN) return false;
    for (const Want& want : kWants) {
        // An order waits while a dish is still on its way to the sink: the sink comes first.
        if (want.status == ROLE_STATUS_SEATED && hall->dishesStillComing()) continue;
        RoleArmature* role = firstWanting(want);
        if (!role) continue;
        const int where = want.status == ROLE_STATUS_AT_BAR ? role->barTag : role->seatNo;
        plan.about("hall", want.step + std::to_string(where));
        engine::Node* bubble = Sight::partOf(role, want.bubble);
        if (scrollToward(plan, Sight::pointOf(bubble))) return true;
        const char* name = want.bubble;
        plan.tap(NodePlace{[role, name] { return Sight::partOf(role, name); }, name, {}});
        plan.wait(1.5);
        return true;
    }
    return false;
}

}  // namespace autoplay
