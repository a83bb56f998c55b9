// Reads the current job's customer for the order list. The customer character is still being
// built, so for now the job's customer reads as none and the hall passes its own source.
#include "hall/CookListCustomer.h"

CookListCustomer cookListCustomerOfJob() {
    return {};
}
