// Reads the current job's customer for the order list.
#include "hall/CookListCustomer.h"

#include "data/Player.h"
#include "hall/RoleArmature.h"

CookListCustomer cookListCustomerOfJob() {
    RoleArmature* customer = Player::getInstance()->customer;
    if (!customer) return {};
    const Role* role = customer->getRole();
    // The hall keeps the customer alive while its order is being taken.
    return {role ? role->id : 0, customer->wantedSnack,
            [customer](bool got) { customer->gotWantedSnack = got; }};
}
