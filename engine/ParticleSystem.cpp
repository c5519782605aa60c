/*
 * Fills an emitter node's parameters from a property list. create() goes through Node's make(),
 * which calls init(); that looks for the file, has it parsed and passes the root to
 * readParameters(). A missing or unparsable file still gives a usable node, so callers can't tell
 * a bad file from a null result.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"

namespace gx {
namespace {

// Sets `field` from the entry `key` when the file has one.
void readFloat(const Value& root, const char* key, float& field) {
    const Value& entry = root.at(key);
    if (!entry.isNone()) field = entry.asFloat();
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) { return make<ParticleSystem>(plistFile); }

bool ParticleSystem::init(const std::string& plistFile) {
    file_ = plistFile;
    if (!FileUtils::instance().isFileExist(plistFile)) {
        log("ParticleSystem: no file '%s'; the parameters keep their defaults", plistFile.c_str());
        return true;
    }
    // A file that is not a property list is logged by the reader; the defaults stay.
    if (std::optional<Value> root = PropertyList::read(plistFile)) readParameters(*root);
    return true;
}

void ParticleSystem::readParameters(const Value& root) {
    const Value& maxParticles = root.at("maxParticles");
    // Negative counts become 0 before the cast; -1 would otherwise wrap to the largest unsigned
    // value.
    if (!maxParticles.isNone()) totalParticles_ = static_cast<unsigned>(std::max(0, maxParticles.asInt()));
    readFloat(root, "duration", duration_);
    readFloat(root, "particleLifespan", life_);
    readFloat(root, "particleLifespanVariance", lifeVar_);
    readFloat(root, "startParticleSize", startSize_);
    readFloat(root, "startParticleSizeVariance", startSizeVar_);
    readFloat(root, "finishParticleSize", endSize_);
    readFloat(root, "finishParticleSizeVariance", endSizeVar_);
    readFloat(root, "angle", angle_);
    readFloat(root, "angleVariance", angleVar_);
    readFloat(root, "speed", speed_);
    readFloat(root, "speedVariance", speedVar_);
    textureFileName_ = root.at("textureFileName").asString();
    // Comes last because it needs the total and the life read above: 200 particles living 4
    // seconds give 50 per second. A life of 0 skips the division and leaves the rate alone.
    if (life_ > 0.0f) emissionRate_ = static_cast<float>(totalParticles_) / life_;
}

std::string ParticleSystem::describe() const {
    return Node::describe() + " file=" + file_ + (active_ ? "" : " stopped");
}

}  // namespace gx
