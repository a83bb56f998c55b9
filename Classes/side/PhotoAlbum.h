// The photos the café has kept, newest first: the full paths of the pictures saved from the
// photo screen, kept in the settings store (at most kMaxPhotos; older ones drop off the list,
// the files stay where the host put them).
#pragma once

#include <string>
#include <vector>

namespace snack {

class PhotoAlbum {
public:
    static constexpr size_t kMaxPhotos = 60;
    static constexpr const char* kSaveKey = "SNACK_PHOTO_ALBUM";

    static void add(const std::string& fullPath);
    // Newest first; only files that are still there.
    [[nodiscard]] static std::vector<std::string> photos();
};

}  // namespace snack
