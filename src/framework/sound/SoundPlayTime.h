#pragma once
// A sound placed on a template: it plays once after `waitTime`, or repeats every `loopWaitTime`, on the object's own
// source, muted while the player has switched effects off.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"

#include <memory>

namespace VukFramework {

class SoundPlayTime : public engine::Component {
public:
    bool playOnAwake = false;
    bool loopCheck = false; // repeats; otherwise it plays once and removes itself
    float waitTime = 1;
    float loopWaitTime = 0;
    bool flag = false; // set: the timed plays are held back
    std::shared_ptr<engine::AudioClip> sound01;

    void Update() override;

protected:
    void OnStart() override;

private:
    void Play();

    float timer = 0;
    float loopTime = 0;
    engine::Ref<engine::AudioSource> audioSource;
};

} // namespace VukFramework
