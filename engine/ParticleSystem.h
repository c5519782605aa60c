#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Value.h"

namespace gx {

// A particle emitter described by a property list. Nothing is simulated: the node keeps the file name and
// the emitter's parameters (read from the file when it exists, settable) and whether it is emitting.
class ParticleSystem : public Node {
public:
    static constexpr float kDurationInfinity = -1.0f;

    static ParticleSystem* create(const std::string& plistFile);

    using Node::init;
    bool init(const std::string& plistFile);

    const std::string& getFile() const { return file_; }
    const std::string& getTextureFileName() const { return textureFileName_; }
    unsigned getTotalParticles() const { return totalParticles_; }
    void setTotalParticles(unsigned count) { totalParticles_ = count; }
    // Seconds of emission; kDurationInfinity: until stopped.
    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    float getLife() const { return life_; }
    void setLife(float seconds) { life_ = seconds; }
    float getLifeVar() const { return lifeVar_; }
    void setLifeVar(float seconds) { lifeVar_ = seconds; }
    float getStartSize() const { return startSize_; }
    void setStartSize(float size) { startSize_ = size; }
    float getStartSizeVar() const { return startSizeVar_; }
    void setStartSizeVar(float size) { startSizeVar_ = size; }
    float getEndSize() const { return endSize_; }
    void setEndSize(float size) { endSize_ = size; }
    float getEndSizeVar() const { return endSizeVar_; }
    void setEndSizeVar(float size) { endSizeVar_ = size; }
    float getAngle() const { return angle_; }
    void setAngle(float degrees) { angle_ = degrees; }
    float getAngleVar() const { return angleVar_; }
    void setAngleVar(float degrees) { angleVar_ = degrees; }
    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    float getSpeedVar() const { return speedVar_; }
    void setSpeedVar(float speed) { speedVar_ = speed; }
    // Particles per second; from a file, the total divided by the life.
    float getEmissionRate() const { return emissionRate_; }
    void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }

    // Stops emitting; resetSystem() starts again.
    void stopSystem() { active_ = false; }
    void resetSystem() { active_ = true; }
    bool isActive() const { return active_; }

    const char* typeName() const override { return "ParticleSystem"; }
    std::string describe() const override;

private:
    void readParameters(const Value& root);

    std::string file_;
    std::string textureFileName_;
    unsigned totalParticles_ = 0;
    float duration_ = kDurationInfinity;
    float life_ = 0.0f;
    float lifeVar_ = 0.0f;
    float startSize_ = 0.0f;
    float startSizeVar_ = 0.0f;
    float endSize_ = 0.0f;
    float endSizeVar_ = 0.0f;
    float angle_ = 0.0f;
    float angleVar_ = 0.0f;
    float speed_ = 0.0f;
    float speedVar_ = 0.0f;
    float emissionRate_ = 0.0f;
    bool autoRemoveOnFinish_ = false;
    bool active_ = true;
};

}  // namespace gx
