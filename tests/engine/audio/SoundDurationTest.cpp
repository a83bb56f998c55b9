// Lengths read from WAV and Ogg Vorbis headers, and nothing from anything else.
#include "engine/audio/detail/SoundDuration.h"

#include <gtest/gtest.h>

#include "AudioFixtures.h"

using audio_test::putLittle;
using audio_test::putTag;
using engine::detail::soundDuration;

namespace {

// One Ogg page header with a single segment of the given body.
void putOggPage(std::vector<uint8_t>& out, uint64_t granule, const std::vector<uint8_t>& body) {
    putTag(out, "OggS");
    out.push_back(0);  // version
    out.push_back(0);  // header type
    // Position of the page in samples; the last page's value over the sample rate is the length.
    putLittle(out, granule, 8);
    putLittle(out, 1, 4);  // serial
    putLittle(out, 0, 4);  // sequence
    putLittle(out, 0, 4);  // checksum, not read
    out.push_back(1);
    // A single length byte, so the body must stay under 255 bytes. It starts 28 bytes into the
    // page.
    out.push_back(static_cast<uint8_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
}

// The middle page carries half the final granule, so a reader that stops too early gets half the
// length.
std::vector<uint8_t> vorbisFile(uint32_t rate, uint64_t lastGranule) {
    std::vector<uint8_t> identification = {1, 'v', 'o', 'r', 'b', 'i', 's'};
    putLittle(identification, 0, 4);  // version
    identification.push_back(2);      // channels
    putLittle(identification, rate, 4);
    // 16 bytes are filled so far; zeros pad the rest up to 30, the size of a Vorbis identification
    // header.
    identification.resize(30, 0);
    std::vector<uint8_t> out;
    putOggPage(out, 0, identification);
    putOggPage(out, lastGranule / 2, std::vector<uint8_t>(40, 0x55));
    putOggPage(out, lastGranule, std::vector<uint8_t>(40, 0x55));
    return out;
}

}  // namespace

TEST(AudioSoundDuration, WavIsDataOverByteRate) {
    const std::optional<double> length = soundDuration(audio_test::toneWav(0.5, 22050));
    ASSERT_TRUE(length.has_value());
    EXPECT_NEAR(*length, 0.5, 1e-3);
}

TEST(AudioSoundDuration, OggIsLastGranuleOverRate) {
    const std::optional<double> length = soundDuration(vorbisFile(44100, 44100 * 3));
    ASSERT_TRUE(length.has_value());
    // 132300 samples over 44100 is 3 s; the middle page would give 1.5.
    EXPECT_NEAR(*length, 3.0, 1e-9);
}

TEST(AudioSoundDuration, UnknownOrCutShortGivesNone) {
    std::vector<uint8_t> cutWav = audio_test::toneWav(0.1);
    // Shorter than the 44 bytes of a plain PCM WAV header.
    cutWav.resize(30);
    std::vector<uint8_t> cutOgg = vorbisFile(44100, 1000);
    // 28 bytes of page header and 12 of the body, which ends just before the sample rate.
    cutOgg.resize(40);
    const std::vector<std::vector<uint8_t>> cases = {
        {}, {'R', 'I', 'F', 'F'}, cutWav, cutOgg, std::vector<uint8_t>(100, 'x')};
    // The sizes 0, 4, 30, 40 and 100 all differ, so the message tells which case failed.
    for (const std::vector<uint8_t>& bytes : cases)
        EXPECT_FALSE(soundDuration(bytes).has_value()) << bytes.size() << " bytes";
}
