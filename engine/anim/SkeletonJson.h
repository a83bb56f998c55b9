// Reads the documented subset of the common JSON skeleton format (docs/formats.md,
// "Skeletons"): bones, slots, skins of region attachments, events and animations.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"

namespace engine {

// `scale` multiplies every distance (bone and attachment offsets, sizes, translations).
// Null, with "<fileName>: <place>: <what is wrong>" in `fault`, when the text is broken.
[[nodiscard]] std::shared_ptr<SkeletonData> parseSkeletonJson(const std::string& text,
                                                              const std::string& fileName,
                                                              float scale, std::string& fault);
// The same for a file found through the search paths.
[[nodiscard]] std::shared_ptr<SkeletonData> loadSkeletonJson(const std::string& path, float scale,
                                                             std::string& fault);

}  // namespace engine
