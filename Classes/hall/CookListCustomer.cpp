// Reads the current job's customer for the order list.
#include "hall/CookListCustomer.h"

#include "hall/RoleArmature.h"

CookListCustomer cookListCustomerOfJob() {
    RoleArmature* customer = jobCustomer();
    if (!customer) return {};
    const Role* role = customer->getRole();
    // Looked up again when the choice is made: the customer may have gone by then.
    return {role ? role->id : 0, customer->wantedSnack, [id = customer->getCustomerId()](bool got) {
                if (RoleArmature* still = RoleArmature::findCustomer(id))
                    still->gotWantedSnack = got;
            }};
}
