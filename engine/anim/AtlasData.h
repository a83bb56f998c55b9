// What a text texture atlas describes: pages (one image each) and the named regions packed on
// them. Pixel rectangles are measured from the page's top-left corner, as the file gives them.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct AtlasPage {
    std::string name;  // the image file, relative to the atlas file's folder
    int width = 0, height = 0;
    std::string format = "RGBA8888";
    bool linearFilter = true;
    std::string repeat = "none";
};

struct AtlasRegion {
    std::string name;
    int page = 0;
    // Where the region sits on the page and how big the packed picture is, unturned.
    int x = 0, y = 0, width = 0, height = 0;
    // Stored a quarter turn clockwise: it covers `height` x `width` pixels of the page.
    bool rotated = false;
    // The picture before transparent edges were trimmed, and where the packed part sits in
    // it (from its bottom-left corner, y up).
    int originalWidth = 0, originalHeight = 0;
    int offsetX = 0, offsetY = 0;
    int index = -1;
};

struct AtlasData {
    std::vector<AtlasPage> pages;
    std::vector<AtlasRegion> regions;
};

}  // namespace engine
