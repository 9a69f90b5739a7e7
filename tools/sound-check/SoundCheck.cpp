// Renders every sound of the game into a folder, as a WAV file and a spectrogram picture each, and prints how each
// measures: length, peak, loudness against its target, its first and last moments, the seam of a loop, and where
// its energy lies. For checking sounds by eye and by number where they can't be heard.
//
//   sound-check out/sounds [--only Music]

#include "Spectrum.h"
#include "content/sounds/SoundMeasures.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioClip.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdint>
#include <fstream>

namespace {
namespace sounds = content::sounds;
namespace synth = engine::synth;

// One scale for both signs: 1 becomes 32767 and -1 becomes -32767, both within 16 bits.
constexpr float Int16Scale = 32767;

// The numbers go out in the machine's own byte order, which has to be little-endian, as WAV
// requires.
void WriteWav(const synth::Samples& s, const std::filesystem::path& file)
{
    auto u32 = [](std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream out(file, std::ios::binary);
    const uint32_t bytes = uint32_t(s.size() * 2);
    out.write("RIFF", 4);
    // Counts what follows this field: 4 bytes of WAVE, 24 of the format chunk, 8 of the data
    // chunk's head, then the samples. 1000 samples take 2000 bytes and give 2036 here.
    u32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(out, 16);
    u16(out, 1); // integer samples
    u16(out, 1); // mono
    u32(out, synth::Rate);
    // Bytes per second, then bytes per frame, then bits per sample: all three follow from 16-bit
    // mono and must change together.
    u32(out, synth::Rate * 2);
    u16(out, 2);
    u16(out, 16);
    out.write("data", 4);
    u32(out, bytes);
    // Clamped before the conversion, since a sample of 1.2 would not fit into 16 bits and would
    // wrap to a loud negative value.
    for (float x : s)
        u16(out, uint16_t(int16_t(std::lround(std::clamp(x, -1.0f, 1.0f) * Int16Scale))));
}

const char* KindName(sounds::SoundKind kind)
{
    switch (kind) {
    case sounds::SoundKind::Effect: return "effect";
    case sounds::SoundKind::Loop: return "loop";
    case sounds::SoundKind::Music: return "music";
    }
    return "?";
}

void Report(const sounds::Sound& sound, const synth::Samples& s)
{
    const sounds::SoundMeasures m = sounds::Measure(s);
    const soundcheck::Balance b = soundcheck::BalanceOf(s);
    const float vsTarget = sounds::Decibels(m.loudness) - sounds::Decibels(sounds::LoudnessOf(sound.kind));
    // The widths and their order mirror the heading that main prints, so a column has to change in
    // both places.
    fmt::print("{:<26} {:<6} {:>6.2f} {:>5.2f} {:>+5.1f} {:>+7.2f} {:>+7.2f} {:>6.0f} {:>6.0f} {:>5.2f} {:>6.0f} "
               "{:>3.0f} {:>3.0f} {:>3.0f} {:>6.0f}",
               sound.path, KindName(sound.kind), m.seconds, m.peak, vsTarget, m.firstSample, m.lastSample, m.headDb,
               m.tailDb, m.largestStep, b.centroidHz, 100 * b.low, 100 * b.mid, 100 * b.high, b.topHz);
    // The seam is where a repeat joins the end to the start, so it is left out for an effect.
    if (sound.kind != sounds::SoundKind::Effect)
        fmt::print("  seam step {:.2f}, end {:+.1f} dB", m.seamStep, m.seamGapDb);
    fmt::print("\n");
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Renders and measures every sound of the game"};
    std::filesystem::path folder;
    std::string only;
    app.add_option("folder", folder, "Where the WAV files and spectrograms go")->required();
    app.add_option("--only", only, "Only sounds whose path contains this");
    CLI11_PARSE(app, argc, argv);

    std::filesystem::create_directories(folder);
    sounds::Register();
    fmt::print("{:<26} {:<6} {:>6} {:>5} {:>5} {:>7} {:>7} {:>6} {:>6} {:>5} {:>6} {:>3} {:>3} {:>3} {:>6}\n", "sound",
               "kind", "secs", "peak", "dB", "first", "last", "headdB", "taildB", "step", "centr", "lo%", "mi%", "hi%",
               "top");
    int failed = 0;
    for (const sounds::Sound& sound : sounds::All()) {
        // Without --only the text is empty, which is found in every path, so no sound is skipped.
        if (sound.path.find(only) == std::string_view::npos)
            continue;
        const auto clip = engine::AudioClip::Find(sound.path);
        // A missing clip is counted and the run goes on, so that one run shows all failures before
        // main returns 1.
        if (!clip) {
            fmt::print("{}: missing\n", sound.path);
            ++failed;
            continue;
        }
        const synth::Samples& s = clip->Samples();
        Report(sound, s);
        // With no slash, rfind gives npos and adding 1 wraps to 0, which keeps the whole path.
        // Both files are named by this part, so it has to differ between sounds.
        const std::string name(sound.path.substr(sound.path.rfind('/') + 1));
        WriteWav(s, folder / (name + ".wav"));
        if (!soundcheck::SaveSpectrogram(s, folder / (name + ".png"))) {
            fmt::print("{}: cannot save its spectrogram\n", sound.path);
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
