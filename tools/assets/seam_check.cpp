// Seam check for looping music: decodes each track with sox and checks that playing it on repeat
// gives no click where the end joins the start.
//
//   snack_seam_check [--sox PATH] TRACK.ogg...
//
// For every channel the jump across the seam (last sample to first) is compared with the jumps
// between neighbouring samples inside the track, and so is the error of a straight-line guess
// (the next sample predicted from the two before it), which also catches a sudden change of slope.
// The seam passes when the jump stays within the 99th percentile of the track's own jumps and the
// bend within the 99.9th percentile of its own bends (a lossy codec leaves a tiny bend error at the
// ends of a file, well under anything audible, that a pure 99th percentile of a smooth track can
// be as small as).
// Exit status: 0 when every track passes, 1 otherwise, 2 on a usage or decoding error.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Track {
  int channels = 0;
  std::vector<float> samples; // interleaved
};

std::string quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += (c == '\'') ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

bool readChannels(const std::string& sox, const std::string& file, int& channels) {
  std::FILE* p = popen((quoted(sox) + " --i -c " + quoted(file) + " 2>/dev/null").c_str(), "r");
  if (!p) return false;
  channels = 0;
  if (std::fscanf(p, "%d", &channels) != 1) channels = 0;
  return pclose(p) == 0 && channels > 0;
}

bool decode(const std::string& sox, const std::string& file, Track& t) {
  if (!readChannels(sox, file, t.channels)) return false;
  std::string cmd = quoted(sox) + " -V1 " + quoted(file) + " -t raw -e floating-point -b 32 -";
  std::FILE* p = popen(cmd.c_str(), "r");
  if (!p) return false;
  float buf[4096];
  size_t n;
  while ((n = std::fread(buf, sizeof(float), 4096, p)) > 0) t.samples.insert(t.samples.end(), buf, buf + n);
  return pclose(p) == 0 && !t.samples.empty();
}

double percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0.0;
  auto k = static_cast<size_t>(q * static_cast<double>(v.size() - 1));
  std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
  return v[k];
}

struct ChannelResult {
  double seamJump, typicalJump, seamBend, typicalBend;
  [[nodiscard]] bool ok() const { return seamJump <= typicalJump && seamBend <= typicalBend; }
};

ChannelResult checkChannel(const Track& t, int c) {
  const size_t frames = t.samples.size() / static_cast<size_t>(t.channels);
  auto at = [&](size_t i) { return static_cast<double>(t.samples[(i % frames) * t.channels + c]); };
  std::vector<double> jumps, bends;
  jumps.reserve(frames);
  bends.reserve(frames);
  for (size_t i = 2; i < frames; ++i) {
    jumps.push_back(std::fabs(at(i) - at(i - 1)));
    bends.push_back(std::fabs(at(i) - (2.0 * at(i - 1) - at(i - 2))));
  }
  const double floor = 1e-4; // a silent track still may not click
  ChannelResult r{};
  r.seamJump = std::fabs(at(0) - at(frames - 1));
  r.seamBend = std::max(std::fabs(at(0) - (2.0 * at(frames - 1) - at(frames - 2))),
                        std::fabs(at(1) - (2.0 * at(0) - at(frames - 1))));
  r.typicalJump = std::max(percentile(jumps, 0.99), floor);
  r.typicalBend = std::max(percentile(bends, 0.999), floor);
  return r;
}

bool checkFile(const std::string& sox, const std::string& file, bool& decoded) {
  Track t;
  decoded = decode(sox, file, t);
  if (!decoded) {
    std::fprintf(stderr, "%s: cannot decode with %s\n", file.c_str(), sox.c_str());
    return false;
  }
  const size_t frames = t.samples.size() / static_cast<size_t>(t.channels);
  if (frames < 3) {
    std::fprintf(stderr, "%s: too short to loop (%zu frames)\n", file.c_str(), frames);
    return false;
  }
  bool ok = true;
  for (int c = 0; c < t.channels; ++c) {
    ChannelResult r = checkChannel(t, c);
    std::printf("%s ch%d: seam jump %.5f (typical up to %.5f), seam bend %.5f (typical up to %.5f): %s\n",
                file.c_str(), c, r.seamJump, r.typicalJump, r.seamBend, r.typicalBend,
                r.ok() ? "ok" : "CLICK");
    ok = ok && r.ok();
  }
  return ok;
}

} // namespace

int main(int argc, char** argv) {
  std::string sox = "sox";
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::printf("usage: snack_seam_check [--sox PATH] TRACK.ogg...\n"
                  "  checks that each looping track joins its end to its start without a click\n");
      return 0;
    }
    if (a == "--sox" && i + 1 < argc) sox = argv[++i];
    else files.push_back(a);
  }
  if (files.empty()) {
    std::fprintf(stderr, "usage: snack_seam_check [--sox PATH] TRACK.ogg...\n");
    return 2;
  }
  bool allOk = true, allDecoded = true;
  for (const auto& f : files) {
    bool decoded = false;
    allOk = checkFile(sox, f, decoded) && allOk;
    allDecoded = allDecoded && decoded;
  }
  if (!allDecoded) return 2;
  return allOk ? 0 : 1;
}
