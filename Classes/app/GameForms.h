// Tells the café scene which form to build for each window identity.
#pragma once

namespace snack {

void registerGameForms();

}  // namespace snack
