// snack_layout_preview: a layout drawn to PNG with its widgets' outlines and names on it.
#include <iostream>

#include "tools/previewer/Preview.h"

int main(int argc, char** argv) {
    return snack::previewer::previewMain(argc, argv, std::cout, std::cerr);
}
