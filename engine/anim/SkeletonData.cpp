// Look-ups by name in a skeleton's data.
#include "engine/anim/SkeletonData.h"

#include <algorithm>

namespace engine {
namespace {

// Searches the lists linearly for an exact name and answers an index, or -1 when nothing matches;
// the skin and animation look-ups turn that into a pointer or null. When names repeat, the first
// one wins. The pointers lead into the vectors, so adding elements to those vectors can invalidate
// them.
template <class List>
int indexByName(const List& list, const std::string& name) {
    auto it = std::find_if(list.begin(), list.end(),
                           [&name](const auto& item) { return item.name == name; });
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

int SkeletonData::findBone(const std::string& name) const {
    return indexByName(bones, name);
}

int SkeletonData::findSlot(const std::string& name) const {
    return indexByName(slots, name);
}

int SkeletonData::findEvent(const std::string& name) const {
    return indexByName(events, name);
}

const SkeletonSkin* SkeletonData::findSkin(const std::string& name) const {
    const int i = indexByName(skins, name);
    return i < 0 ? nullptr : &skins[i];
}

const SkeletonAnimationData* SkeletonData::findAnimation(const std::string& name) const {
    const int i = indexByName(animations, name);
    return i < 0 ? nullptr : &animations[i];
}

// Undrawn attachments count too: readAttachmentTimeline fails on a name denied here, and a key
// naming a mesh must not make the file unreadable.
bool SkeletonData::hasAttachment(int slot, const std::string& name) const {
    const std::pair<int, std::string> key{slot, name};
    for (const SkeletonSkin& skin : skins) {
        if (skin.attachments.count(key) != 0) return true;
    }
    return std::find(undrawnAttachments.begin(), undrawnAttachments.end(), key) !=
           undrawnAttachments.end();
}

}  // namespace engine
