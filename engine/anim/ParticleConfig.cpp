// Reading particle-designer property lists. Keys are optional (0 when absent) except
// maxParticles; a key that is there with a value of the wrong kind is a fault.
#include "engine/anim/ParticleConfig.h"

#include <cmath>

namespace engine {
namespace {

// Typed reads of a property list that do not stop at a fault: a bad value is noted, the fallback
// or some other harmless value is returned and reading goes on. The caller must therefore ask
// failed() at the end, before using what was read.
class ConfigReader {
public:
    ConfigReader(const PlistValue& root, std::string fileName)
        : root_(root), fileName_(std::move(fileName)) {}

    float number(const char* key, float fallback = 0);
    // The first of the keys that is present (the designer has spelt some two ways).
    float number(const char* key, const char* otherSpelling, float fallback);
    int whole(const char* key, int fallback, int low, int high);
    std::string text(const char* key);
    ParticleColor color(const char* prefix);
    BlendFactor blendFactor(const char* key, BlendFactor fallback);
    bool fail(const std::string& key, const std::string& what);
    [[nodiscard]] bool failed() const { return !fault_.empty(); }
    [[nodiscard]] const std::string& fault() const { return fault_; }
    [[nodiscard]] bool has(const char* key) const { return root_.find(key) != nullptr; }

private:
    // Only a reference, so the property list must outlive the reader.
    const PlistValue& root_;
    std::string fileName_;
    // Empty as long as nothing is wrong; failed() rests on that.
    std::string fault_;
};

float ConfigReader::number(const char* key, float fallback) {
    const PlistValue* value = root_.find(key);
    if (!value) return fallback;
    // NAN serves as the default because 0 or -1 could just as well be a real value in the file.
    // Arrays and dictionaries are refused by kind, whatever asDouble makes of them.
    const double read = value->asDouble(NAN);
    if (std::isnan(read) || value->isArray() || value->isDict()) {
        fail(key, "must be a number");
        return fallback;
    }
    return static_cast<float>(read);
}

float ConfigReader::number(const char* key, const char* otherSpelling, float fallback) {
    // The second spelling is looked at only when the first is absent, so a malformed first one is
    // a fault even if the second is fine. With neither present, the inner call returns the
    // fallback.
    return has(key) ? number(key, fallback) : number(otherSpelling, fallback);
}

int ConfigReader::whole(const char* key, int fallback, int low, int high) {
    // Reading through float is exact for the ranges used here, up to 100000, as a float holds
    // whole numbers up to 16777216 exactly.
    const float read = number(key, static_cast<float>(fallback));
    // The fallback goes through the same test, so a fallback outside the range makes an absent key
    // a fault; "maxParticles" has 0 against a minimum of 1.
    if (read != std::floor(read) || read < static_cast<float>(low) ||
        read > static_cast<float>(high)) {
        fail(key,
             "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
        return fallback;
    }
    return static_cast<int>(read);
}

std::string ConfigReader::text(const char* key) {
    const PlistValue* value = root_.find(key);
    if (!value) return {};
    // Reading goes on after this fault; the returned text is of no use then, since
    // readParticleConfig drops the whole config.
    if (value->getType() != PlistValue::Type::STRING) fail(key, "must be a string");
    return value->asString();
}

ParticleColor ConfigReader::color(const char* prefix) {
    const std::string p = prefix;
    // The key is the prefix plus the component: "startColor" reads "startColorRed" and so on. The
    // braces evaluate from left to right, so Red is the first that can be at fault.
    return {number((p + "Red").c_str()), number((p + "Green").c_str()),
            number((p + "Blue").c_str()), number((p + "Alpha").c_str())};
}

// The OpenGL enumerations the designer writes.
BlendFactor ConfigReader::blendFactor(const char* key, BlendFactor fallback) {
    // Needed before the switch, because whole() would turn an absent key into 0, which means ZERO
    // and not the caller's fallback.
    if (!has(key)) return fallback;
    // Property lists usually hold these in decimal: 770 is 0x0302 and gives SRC_ALPHA, 771 gives
    // ONE_MINUS_SRC_ALPHA. A fraction or a value out of range has its fault recorded in whole()
    // and comes back as 0.
    switch (whole(key, 0, 0, 0xFFFF)) {
        case 0:
            return BlendFactor::ZERO;
        case 1:
            return BlendFactor::ONE;
        case 0x0300:
            return BlendFactor::SRC_COLOR;
        case 0x0301:
            return BlendFactor::ONE_MINUS_SRC_COLOR;
        case 0x0302:
            return BlendFactor::SRC_ALPHA;
        case 0x0303:
            return BlendFactor::ONE_MINUS_SRC_ALPHA;
        case 0x0304:
            return BlendFactor::DST_ALPHA;
        case 0x0305:
            return BlendFactor::ONE_MINUS_DST_ALPHA;
        case 0x0306:
            return BlendFactor::DST_COLOR;
        case 0x0307:
            return BlendFactor::ONE_MINUS_DST_COLOR;
        default:
            break;
    }
    fail(key, "is not a blend factor (0, 1 or 0x300 to 0x307)");
    return fallback;
}

bool ConfigReader::fail(const std::string& key, const std::string& what) {
    // Only the first fault is kept, so the order of the reads decides which one is reported.
    if (fault_.empty()) fault_ = fileName_ + ": key '" + key + "': " + what;
    return false;
}

void readLook(ConfigReader& in, ParticleConfig& c) {
    c.lifespan = in.number("particleLifespan");
    c.lifespanVariance = in.number("particleLifespanVariance");
    c.startColor = in.color("startColor");
    c.startColorVariance = in.color("startColorVariance");
    c.finishColor = in.color("finishColor");
    c.finishColorVariance = in.color("finishColorVariance");
    c.startSize = in.number("startParticleSize");
    c.startSizeVariance = in.number("startParticleSizeVariance");
    // An absent key gives -1 here, not 0, so that it can be told apart from a written size of 0.
    c.finishSize = in.number("finishParticleSize", -1);
    c.finishSizeVariance = in.number("finishParticleSizeVariance", "FinishParticleSizeVariance", 0);
    c.rotationStart = in.number("rotationStart");
    c.rotationStartVariance = in.number("rotationStartVariance");
    c.rotationEnd = in.number("rotationEnd");
    c.rotationEndVariance = in.number("rotationEndVariance");
    c.blend = {in.blendFactor("blendFuncSource", BlendFactor::SRC_ALPHA),
               in.blendFactor("blendFuncDestination", BlendFactor::ONE_MINUS_SRC_ALPHA)};
    c.textureFileName = in.text("textureFileName");
    // Only whether there is image data is remembered; the data itself is not kept in the config.
    c.hasEmbeddedImage = !in.text("textureImageData").empty();
    // Only the base value is tested; a negative variance is let through.
    if (c.lifespan < 0) in.fail("particleLifespan", "must not be negative");
}

void readMotion(ConfigReader& in, ParticleConfig& c) {
    // An absent key counts as 0 and gives a gravity emitter. The keys of both kinds are read below
    // in either case, so a malformed "maxRadius" is a fault for a gravity emitter too.
    c.emitter = in.whole("emitterType", 0, 0, 1) == 1 ? ParticleConfig::Emitter::RADIAL
                                                      : ParticleConfig::Emitter::GRAVITY;
    c.angle = in.number("angle");
    c.angleVariance = in.number("angleVariance");
    c.sourcePositionVariance = {in.number("sourcePositionVariancex"),
                                in.number("sourcePositionVariancey")};
    c.gravity = {in.number("gravityx"), in.number("gravityy")};
    c.speed = in.number("speed");
    c.speedVariance = in.number("speedVariance");
    c.radialAcceleration = in.number("radialAcceleration");
    c.radialAccelerationVariance =
        in.number("radialAccelVariance", "radialAccelerationVariance", 0);
    c.tangentialAcceleration = in.number("tangentialAcceleration");
    c.tangentialAccelerationVariance =
        in.number("tangentialAccelVariance", "tangentialAccelerationVariance", 0);
    c.maxRadius = in.number("maxRadius");
    c.maxRadiusVariance = in.number("maxRadiusVariance");
    c.minRadius = in.number("minRadius");
    c.minRadiusVariance = in.number("minRadiusVariance");
    c.rotatePerSecond = in.number("rotatePerSecond");
    c.rotatePerSecondVariance = in.number("rotatePerSecondVariance");
    // The range is checked before the cast, so a number such as 3 becomes a fault and never
    // reaches the enum.
    c.positionType = static_cast<ParticlePositionType>(in.whole("positionType", 0, 0, 2));
}

}  // namespace

std::optional<ParticleConfig> readParticleConfig(const PlistValue& root,
                                                 const std::string& fileName, std::string& fault) {
    if (!root.isDict()) {
        fault = fileName + ": the top level must be a dictionary";
        return std::nullopt;
    }
    ConfigReader in(root, fileName);
    ParticleConfig config;
    // Must come before the read below: that one would fault the absent key as well, with the
    // message about its range, and the first fault is the one kept.
    if (!in.has("maxParticles")) in.fail("maxParticles", "is missing");
    config.maxParticles = in.whole("maxParticles", 0, 1, 100000);
    // As with the finish size, -1 stands for an absent key and differs from a written 0.
    config.duration = in.number("duration", -1);
    readMotion(in, config);
    readLook(in, config);
    // The single check for the whole file; up to here the config may hold fallbacks in place of
    // bad values.
    if (in.failed()) {
        fault = in.fault();
        return std::nullopt;
    }
    return config;
}

std::optional<ParticleConfig> loadParticleConfig(const std::string& path, std::string& fault) {
    std::optional<PlistValue> root = loadPropertyList(path, fault);
    if (!root) {
        // Only the loader's fault gets the path put in front here; those of readParticleConfig
        // already begin with the file name.
        fault = path + ": " + fault;
        return std::nullopt;
    }
    return readParticleConfig(*root, path, fault);
}

}  // namespace engine
