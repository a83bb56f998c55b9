// snack_asset_check: checks a resource tree (see Checker.h and docs/tools.md).
#include <iostream>

#include "tools/checker/Checker.h"

int main(int argc, char** argv) {
    return snack::checker::checkerMain(argc, argv, std::cout, std::cerr);
}
