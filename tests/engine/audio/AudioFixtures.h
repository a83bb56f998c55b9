// What the audio tests share: a scratch folder, tiny generated WAV files and the log lines.
#pragma once

#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace audio_test {

// Provides audio tests with files on disk and a view of the engine's log. toneWav builds a WAV in
// memory out of putTag and putLittle, and ScratchFolder::write stores such bytes in its own
// temporary folder and returns the path to play. ScratchFolder and LogLines undo their work in
// their destructors, so neither can be copied.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "snack-audio-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern then holds the real folder name. On
        // failure the path is empty.
        path_ = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    }
    ~ScratchFolder() {
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] std::string file(const std::string& name) const { return path_ + "/" + name; }
    std::string write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(file(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return file(name);
    }

private:
    std::string path_;
};

// Lowest byte first, as WAV fields need: 22050 is 0x5622, so with width 4 it becomes 22 56 00 00.
inline void putLittle(std::vector<uint8_t>& out, uint64_t value, int width) {
    for (int i = 0; i < width; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Byte by byte: GCC 12's overflow check misreads a ranged insert into a fresh vector.
inline void putTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// A 16-bit mono PCM WAV of a quiet 440 Hz tone.
inline std::vector<uint8_t> toneWav(double seconds, int rate = 22050) {
    const auto frames = static_cast<uint32_t>(seconds * rate);
    std::vector<uint8_t> out;
    putTag(out, "RIFF");
    // The size of all that follows this field: 36 bytes of headers plus two per sample. For 0.2 s
    // at 22050 Hz that is 36 + 8820 = 8856.
    putLittle(out, 36 + frames * 2, 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLittle(out, 16, 4);
    putLittle(out, 1, 2);  // PCM
    putLittle(out, 1, 2);  // mono
    putLittle(out, static_cast<uint64_t>(rate), 4);
    putLittle(out, static_cast<uint64_t>(rate) * 2, 4);
    putLittle(out, 2, 2);
    putLittle(out, 16, 2);
    putTag(out, "data");
    putLittle(out, frames * 2, 4);
    for (uint32_t i = 0; i < frames; ++i) {
        const double wave = std::sin(2.0 * M_PI * 440.0 * i / rate);
        // Going through int16_t first keeps the two's complement bits of negative samples.
        putLittle(out, static_cast<uint16_t>(static_cast<int16_t>(wave * 3000.0)), 2);
    }
    return out;
}

// Every engine log line while it lives.
class LogLines {
public:
    LogLines() {
        engine::setLogSink([this](const std::string& line) { lines_.push_back(line); });
    }
    ~LogLines() { engine::setLogSink(nullptr); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }
    [[nodiscard]] bool mention(const std::string& piece) const {
        for (const std::string& line : lines_)
            if (line.find(piece) != std::string::npos) return true;
        return false;
    }

private:
    std::vector<std::string> lines_;
};

}  // namespace audio_test
