// The brace notation of points, sizes and rectangles, in the engine and in the tables.
#include "engine/render/detail/BraceText.h"
#include "frame/QuillUtils.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::text(data, size);
    (void)engine::detail::parseBracePoint(text);
    (void)engine::detail::parseBraceSize(text);
    (void)engine::detail::parseBraceRect(text);
    (void)quill::QuillUtils::toPoint(text);
    (void)quill::QuillUtils::toCCSize(text);
    std::string fault;
    (void)quill::QuillUtils::SplitStringToInt(text, ",", &fault);
    return 0;
}
