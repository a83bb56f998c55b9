// A PNG is the signature and three chunks: IHDR (size and pixel layout), one IDAT (the zlib
// stream of the filtered rows) and IEND. Each chunk is its length, its type, its data and the
// CRC of type and data.
#include "engine/render/detail/PngWriter.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace engine::detail {
namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint8_t kFilterUp = 2;

void putBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

void putChunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t size) {
    putBigEndian(out, static_cast<uint32_t>(size));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(4 + size));
    putBigEndian(out, static_cast<uint32_t>(crc));
}

// Each row is its filter byte, then every byte minus the one above it (the first row as it is).
std::vector<uint8_t> filteredRows(int width, int height, const uint8_t* rgba) {
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> rows((rowBytes + 1) * static_cast<size_t>(height));
    uint8_t* out = rows.data();
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba + rowBytes * y;
        *out++ = y == 0 ? 0 : kFilterUp;
        if (y == 0) {
            std::memcpy(out, row, rowBytes);
        } else {
            const uint8_t* above = row - rowBytes;
            for (size_t i = 0; i < rowBytes; ++i) out[i] = static_cast<uint8_t>(row[i] - above[i]);
        }
        out += rowBytes;
    }
    return rows;
}

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

}  // namespace

bool writePng(const std::string& path, int width, int height, const uint8_t* rgba,
              std::string& why) {
    if (width <= 0 || height <= 0 || !rgba) {
        why = "no pixels";
        return false;
    }
    const std::vector<uint8_t> rows = filteredRows(width, height, rgba);
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()),
                  Z_BEST_SPEED) != Z_OK) {
        why = "zlib could not compress the pixels";
        return false;
    }

    std::vector<uint8_t> file(kSignature, kSignature + sizeof kSignature);
    std::vector<uint8_t> header;
    putBigEndian(header, static_cast<uint32_t>(width));
    putBigEndian(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, filters, no interlace
    putChunk(file, "IHDR", header.data(), header.size());
    putChunk(file, "IDAT", packed.data(), packedSize);
    putChunk(file, "IEND", nullptr, 0);

    std::unique_ptr<FILE, FileCloser> out(std::fopen(path.c_str(), "wb"));
    if (!out) {
        why = std::strerror(errno);
        return false;
    }
    if (std::fwrite(file.data(), 1, file.size(), out.get()) != file.size() ||
        std::fclose(out.release()) != 0) {
        why = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace engine::detail
