#include "engine/audio/Mixer.h"

#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include <fcntl.h>
#include <unistd.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <array>
#include <vector>

namespace engine {
namespace {

constexpr int DeviceChannels = 2;
constexpr int BufferFrames = 1024;

struct State {
    bool tried = false;
    bool open = false;
    std::string driver = "none";
    std::vector<AudioSource*> sources;
    std::array<AudioSource*, Mixer::ChannelCount> owners{};
    uint64_t claims = 0;
};

State& S()
{
    static State s;
    return s;
}

// Sound libraries below SDL print their probing to the terminal (a machine without a sound card gets a page of
// it); the terminal stays quiet while a driver opens.
class QuietTerminal {
public:
    QuietTerminal() : saved_(dup(STDERR_FILENO))
    {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDERR_FILENO);
            close(null);
        }
    }
    ~QuietTerminal()
    {
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;

private:
    int saved_;
};

// Null asks for the usual driver (or the one SDL_AUDIODRIVER names); a name forces that one.
bool OpenDriver(const char* driver)
{
    QuietTerminal quiet;
    if (driver)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    bool open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver)
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (open && Mix_OpenAudioDevice(AudioClip::SampleRate, AUDIO_S16SYS, DeviceChannels, BufferFrames, nullptr, 0) == 0)
        return true;
    if (open)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

} // namespace

void Mixer::Open()
{
    State& s = S();
    if (s.open)
        return;
    s.tried = true;
    // The usual driver first; then the silent one, so that everything downstream still runs the same way.
    s.open = OpenDriver(nullptr) || OpenDriver("dummy");
    if (!s.open) {
        log::Warn("No sound: {}", Mix_GetError());
        return;
    }
    Mix_AllocateChannels(ChannelCount);
    s.driver = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "unknown";
    log::Info("Sound through the {} driver", s.driver);
}

void Mixer::Close()
{
    State& s = S();
    for (AudioSource* source : s.sources)
        source->Silence();
    if (s.open) {
        Mix_HaltChannel(-1);
        AudioClip::ReleaseAllChunks();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    s.tried = true; // closed on purpose: sources must not open it again
    s.open = false;
    s.driver = "none";
}

bool Mixer::IsOpen()
{
    return S().open;
}

const std::string& Mixer::DriverName()
{
    return S().driver;
}

void Mixer::SetPaused(bool paused)
{
    if (!S().open)
        return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

void Mixer::Register(AudioSource& source)
{
    static const bool stepping = (World::OnPhase(Phase::AfterUpdate, &Mixer::Step), true);
    (void)stepping;
    if (!S().tried)
        Open();
    if (std::find(S().sources.begin(), S().sources.end(), &source) == S().sources.end())
        S().sources.push_back(&source);
}

void Mixer::Unregister(AudioSource& source)
{
    std::erase(S().sources, &source);
}

int Mixer::Claim(AudioSource& source)
{
    State& s = S();
    if (!s.open)
        return -1;
    auto free = std::find(s.owners.begin(), s.owners.end(), nullptr);
    if (free == s.owners.end()) {
        // Looping sounds (music, engines) are never cut; the oldest short sound is, as it is nearly over.
        AudioSource* oldest = nullptr;
        for (AudioSource* owner : s.owners)
            if (!owner->Loop() && (!oldest || owner->order_ < oldest->order_))
                oldest = owner;
        if (!oldest)
            return -1;
        free = s.owners.begin() + oldest->channel_;
        oldest->Silence();
    }
    *free = &source;
    source.order_ = ++s.claims;
    return int(free - s.owners.begin());
}

void Mixer::Release(int channel, const AudioSource& source)
{
    State& s = S();
    if (channel < 0 || channel >= ChannelCount || s.owners[channel] != &source)
        return;
    s.owners[channel] = nullptr;
    if (s.open)
        Mix_HaltChannel(channel);
}

void Mixer::Step()
{
    // A copy: a source may end and be destroyed by what it triggers.
    const std::vector<AudioSource*> sources = S().sources;
    for (AudioSource* source : sources) {
        if (source->state_ != AudioSource::State::Playing)
            continue;
        const double elapsed = source->Elapsed();
        const float length = source->clip_ ? source->clip_->Length() : 0;
        if (!source->loop_ && elapsed >= length)
            source->Stop();
        else if (elapsed >= 0 && !source->sounded_)
            source->Sound();
    }
}

} // namespace engine
