/*
 * Turns stretches of a sound into power spectra and condenses them in two ways: into a few figures
 * for the whole sound, and into a picture of frequency over time. Both go through PowerAt, which
 * windows a stretch and transforms it in place. Its powers are not normalised, so BalanceOf
 * divides by their sum and SaveSpectrogram by the loudest bin.
 */
#include "Spectrum.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace soundcheck {
namespace synth = engine::synth;
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float LowBandHz = 250, HighBandHz = 2500;
constexpr int MaxColumns = 900, MinHop = 128, Rows = 320;
constexpr float LowestHz = 30, HighestHz = 18000, FloorDb = -70;
constexpr std::array MarkedHz{100.0f, 1000.0f, 10000.0f};

// An in-place radix-2 transform; the size is a power of two.
void Fft(std::vector<std::complex<float>>& x)
{
    const size_t n = x.size();
    // Reorders the input by reversed index bits, which lets the passes below work in place. j
    // counts upward from the top bit: for n = 8, i = 1, 2, 3 gives j = 4, 2, 6.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j |= bit;
        // Swaps each pair once; without the test, the second visit would undo the first.
        if (i < j)
            std::swap(x[i], x[j]);
    }
    // Each pass joins neighbouring transforms of len / 2 into one of len, so 2048 values take 11
    // passes.
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<float> turn = std::polar(1.0f, -2 * Pi / float(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<float> w = 1;
            for (size_t k = 0; k < len / 2; ++k, w *= turn) {
                const std::complex<float> a = x[i + k], b = x[i + k + len / 2] * w;
                x[i + k] = a + b;
                x[i + k + len / 2] = a - b;
            }
        }
    }
}

float BinHz(size_t bin)
{
    return float(bin) * synth::Rate / float(WindowFrames);
}

// Dark blue through red and yellow to white, for 0..1.
SDL_Color Heat(float v)
{
    v = std::clamp(v, 0.0f, 1.0f);
    auto channel = [](float x) { return Uint8(std::clamp(x, 0.0f, 1.0f) * 255); };
    // The channels fill in turn: 0.25 is mostly blue, 0.5 is red alone at 0.9, and 1 has all three
    // full.
    return {channel(3 * v - 0.6f), channel(3 * v - 1.6f), channel(v < 0.33f ? v * 2 : 3 * v - 2), 255};
}

} // namespace

std::vector<float> PowerAt(const synth::Samples& s, size_t at)
{
    std::vector<std::complex<float>> x(WindowFrames);
    // The Hann window fades both ends to zero, so that the cut edges don't smear energy across the
    // bins.
    for (size_t i = 0; i < WindowFrames && at + i < s.size(); ++i)
        x[i] = s[at + i] * (0.5f - 0.5f * std::cos(2 * Pi * float(i) / float(WindowFrames)));
    Fft(x);
    // For real input the upper half of the transform mirrors the lower, so half the bins hold
    // everything needed.
    std::vector<float> power(WindowFrames / 2);
    for (size_t k = 0; k < power.size(); ++k)
        power[k] = std::norm(x[k]);
    return power;
}

Balance BalanceOf(const synth::Samples& s)
{
    std::vector<double> total(WindowFrames / 2, 0);
    for (size_t at = 0; at < s.size(); at += WindowFrames) {
        const std::vector<float> power = PowerAt(s, at);
        for (size_t k = 0; k < power.size(); ++k)
            total[k] += power[k];
    }
    double sum = 0, weighted = 0, low = 0, high = 0;
    // Bin 0 is the constant offset, which isn't heard and would pull the centroid down.
    for (size_t k = 1; k < total.size(); ++k) {
        sum += total[k];
        weighted += total[k] * BinHz(k);
        if (BinHz(k) < LowBandHz)
            low += total[k];
        else if (BinHz(k) >= HighBandHz)
            high += total[k];
    }
    // Silence or an empty sound ends here with zeros, before the divisions by sum.
    if (sum <= 0)
        return {};
    constexpr double TopShare = 0.99;
    size_t top = 1;
    // Stops at the first bin where the running total reaches 99%: powers of 90, 9.5 and 0.5 from
    // bin 1 on give bin 2.
    for (double below = 0; top < total.size() && (below += total[top]) < TopShare * sum;)
        ++top;
    return {float(weighted / sum), float(low / sum), float((sum - low - high) / sum), float(high / sum),
            float(BinHz(top))};
}

bool SaveSpectrogram(const synth::Samples& s, const std::filesystem::path& file)
{
    // Rounded up so that the columns stay within MaxColumns: 450000 samples give a hop of 500 and
    // 900 columns, while 90000 are held at 128 and give 704.
    const size_t hop = std::max<size_t>(MinHop, (s.size() + MaxColumns - 1) / MaxColumns);
    const int columns = int(std::max<size_t>(1, (s.size() + hop - 1) / hop));
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, columns, Rows, 32, SDL_PIXELFORMAT_RGBA32);
    if (!picture)
        return false;
    // All spectra are computed before any pixel is drawn, because the colours are relative to the
    // loudest bin of the whole sound.
    std::vector<std::vector<float>> spectra;
    float loudest = 1e-12f;
    for (int c = 0; c < columns; ++c) {
        spectra.push_back(PowerAt(s, size_t(c) * hop));
        loudest = std::max(loudest, *std::max_element(spectra.back().begin(), spectra.back().end()));
    }
    auto* pixels = static_cast<Uint32*>(picture->pixels);
    const int pitch = picture->pitch / 4;
    const float octaves = std::log2(HighestHz / LowestHz);
    for (int row = 0; row < Rows; ++row) {
        // Each row gathers the strongest bin between its lower and upper edge.
        const float from = LowestHz * std::exp2(octaves * float(Rows - 1 - row) / Rows);
        const float to = LowestHz * std::exp2(octaves * float(Rows - row) / Rows);
        // Low rows are narrower than a bin, so neighbours may show the same one; each row reads at
        // least one bin.
        const size_t first = size_t(from / BinHz(1)), last = std::max(first, size_t(to / BinHz(1)));
        const bool marked =
            std::any_of(MarkedHz.begin(), MarkedHz.end(), [&](float hz) { return hz >= from && hz < to; });
        for (int c = 0; c < columns; ++c) {
            float power = 0;
            for (size_t k = first; k <= last && k < spectra[size_t(c)].size(); ++k)
                power = std::max(power, spectra[size_t(c)][k]);
            // The lower limit keeps the logarithm finite. Silence comes to -120 dB, which Heat
            // clamps to its darkest colour, and -35 dB lands at 0.5.
            const float db = 10 * std::log10(std::max(power / loudest, 1e-12f));
            SDL_Color colour = Heat(1 - db / FloorDb);
            // True in the column after which the start time passes into a new whole second.
            const bool second = (size_t(c) * hop) / synth::Rate != (size_t(c + 1) * hop) / synth::Rate;
            // Lines are drawn only over dark pixels, so they don't hide the louder parts.
            if ((marked || second) && colour.r < 60)
                colour = {60, 60, 70, 255};
            pixels[row * pitch + c] = SDL_MapRGBA(picture->format, colour.r, colour.g, colour.b, colour.a);
        }
    }
    const bool saved = IMG_SavePNG(picture, file.c_str()) == 0;
    SDL_FreeSurface(picture);
    return saved;
}

} // namespace soundcheck
