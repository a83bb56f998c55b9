# Third-party libraries, all from Debian packages (see the entry script for the list).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
find_package(RapidJSON REQUIRED)
find_package(Threads REQUIRED)
