// What the order list needs of the customer being served: who it is (to draw a copy), the snack
// it wants, and where to record whether it got that snack. Read from the current job's customer.
#pragma once

#include <functional>

struct CookListCustomer {
    int roleId = 0;       // the customer's kind in the role table; 0 for none
    int wantedSnack = 0;  // a snack ID, or 0 when it wants nothing in particular
    std::function<void(bool)> setGotWantedSnack;

    [[nodiscard]] bool present() const { return roleId > 0 || wantedSnack > 0; }
};

using CookListCustomerSource = std::function<CookListCustomer()>;

// The customer of the current job (Player::customerId), or an empty one when the job has none.
CookListCustomer cookListCustomerOfJob();
