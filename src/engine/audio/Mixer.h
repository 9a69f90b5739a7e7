#pragma once
// The sound device and its channels. Opening never fails the game: without a device the mixer runs on SDL's silent
// driver, and failing that runs with no output at all, while sources keep their time either way. Sources take a
// channel while they sound; when all are taken, the oldest one that does not loop gives its channel up.

#include <string>

namespace engine {

class AudioSource;

class Mixer {
public:
    static constexpr int ChannelCount = 32;

    // Opens the device at start; does nothing while open. The first source played opens it too, unless the game
    // opened or closed it already.
    static void Open();
    static void Close();
    // Whether sound reaches a driver (the silent one counts); false means sources only keep time.
    static bool IsOpen();
    static const std::string& DriverName();
    // Holds every channel (the game in the background) and lets them go on.
    static void SetPaused(bool paused);

private:
    friend class AudioSource;
    static void Register(AudioSource& source);
    static void Unregister(AudioSource& source);
    // A channel for `source`, taking the oldest non-looping one when none is free; -1 when there is none.
    static int Claim(AudioSource& source);
    static void Release(int channel, const AudioSource& source);
    // Once a frame: starts sources whose delay has passed and ends those whose clip has run out.
    static void Step();
};

} // namespace engine
