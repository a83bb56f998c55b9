// Layout files and their timelines: the whole check of a file as it is first opened.
#include "engine/anim/LayoutDocument.h"
#include "engine/core/Log.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogSink([](const std::string&) {});
    const std::string path = fuzz::writeScratch("layout.csb", fuzz::text(data, size));
    engine::LayoutFault fault;
    auto& documents = engine::detail::LayoutDocuments::instance();
    (void)documents.open(path, fault);
    documents.purge();
    return 0;
}
