// Writes the countdown clock's two signals as WAVE files: uncompressed PCM,
// stereo, 44,100 Hz, 16 bits.
//   start: a rising chime of three tones, 3.4 seconds
//   stop:  two tones alternating, fading out over the end, 8.2 seconds
// Every tone ramps in and out over a few milliseconds so that it never
// clicks, and the peaks stay well below full scale.
//
// Usage: klang_gen START.wav STOP.wav

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int RATE = 44100;
constexpr double PI = 3.14159265358979323846;
constexpr double SPITZE = 0.45;        // of full scale
constexpr double RAMPE = 0.006;        // seconds in and out of every tone

// One channel; written to both.
using Spur = std::vector<double>;

// Frames of a length in seconds, rounded: 8.2 s is 361,620 frames, not the
// 361,619 that truncating the product gives.
std::size_t frames(double sekunden) { return static_cast<std::size_t>(std::lround(sekunden * RATE)); }

// A tone of the frequency from t0 for dauer seconds, with a soft overtone,
// an exponential decay (abklingen per second, 0: none) and the ramps.
void ton(Spur& spur, double t0, double dauer, double frequenz, double staerke, double abklingen)
{
    const auto anfang = static_cast<std::size_t>(t0 * RATE);
    const auto n = static_cast<std::size_t>(dauer * RATE);
    for (std::size_t i = 0; i < n && anfang + i < spur.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double rein = std::min(1.0, t / RAMPE);
        const double raus = std::min(1.0, (dauer - t) / RAMPE);
        const double huelle = rein * std::max(0.0, raus) * std::exp(-abklingen * t);
        const double welle = std::sin(2 * PI * frequenz * t) + 0.25 * std::sin(4 * PI * frequenz * t);
        spur[anfang + i] += staerke * huelle * welle / 1.25;
    }
}

Spur startsignal()
{
    Spur s(frames(3.4), 0.0);
    // C6, E6, G6 one after the other, each ringing on to the end.
    const double toene[] = {1046.50, 1318.51, 1567.98};
    for (int k = 0; k < 3; ++k) {
        const double t0 = 0.3 * k;
        ton(s, t0, 3.4 - t0, toene[k], 0.34, 1.4);
    }
    return s;
}

Spur stopsignal()
{
    const double laenge = 8.2;
    Spur s(frames(laenge), 0.0);
    // 880 and 660 Hz in turn, a quarter second each.
    const double schritt = 0.25;
    for (int k = 0; k * schritt < laenge; ++k) {
        const double t0 = k * schritt;
        ton(s, t0, std::min(schritt, laenge - t0), k % 2 == 0 ? 880.0 : 660.0, 0.9, 0.0);
    }
    // Full strength for the first 5 seconds, then fading to nothing.
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        if (t > 5.0) s[i] *= std::max(0.0, (laenge - t) / (laenge - 5.0));
    }
    return s;
}

void le(std::ofstream& f, std::uint32_t wert, int bytes)
{
    for (int i = 0; i < bytes; ++i) f.put(static_cast<char>((wert >> (8 * i)) & 0xff));
}

bool schreiben(const std::string& pfad, Spur spur)
{
    // Scaled so that the loudest sample is SPITZE of full scale.
    double max = 0;
    for (double v : spur) max = std::max(max, std::fabs(v));
    const double faktor = max > 0 ? SPITZE / max : 0;

    const std::uint32_t frames = static_cast<std::uint32_t>(spur.size());
    const std::uint32_t daten = frames * 2 * 2;
    std::ofstream f(pfad, std::ios::binary);
    if (!f) return false;
    f.write("RIFF", 4);
    le(f, 36 + daten, 4);
    f.write("WAVEfmt ", 8);
    le(f, 16, 4);
    le(f, 1, 2);             // PCM
    le(f, 2, 2);             // stereo
    le(f, RATE, 4);
    le(f, RATE * 2 * 2, 4);  // bytes per second
    le(f, 4, 2);             // bytes per frame
    le(f, 16, 2);            // bits per sample
    f.write("data", 4);
    le(f, daten, 4);
    for (double v : spur) {
        const auto probe = static_cast<std::int16_t>(std::lround(v * faktor * 32767.0));
        const auto bits = static_cast<std::uint16_t>(probe);
        le(f, bits, 2);
        le(f, bits, 2);
    }
    return static_cast<bool>(f.flush());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: klang_gen START.wav STOP.wav\n");
        return 2;
    }
    if (!schreiben(argv[1], startsignal()) || !schreiben(argv[2], stopsignal())) {
        std::fprintf(stderr, "klang_gen: cannot write the files\n");
        return 1;
    }
    return 0;
}
