// combrite-sounds OUT_DIR: writes the effect sounds and the music (as WAV) of the game.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "Synth.hpp"
#include "WavFile.hpp"

namespace {

using combrite::Synth;
using combrite::WavFile;

constexpr double E4 = 329.63, F4 = 349.23, G4 = 392.00, A4 = 440.00, B4 = 493.88, C5 = 523.25, D5 = 587.33,
                 E5 = 659.26, E3 = 164.81, B2 = 123.47;

std::size_t at(double seconds) { return static_cast<std::size_t>(seconds * WavFile::RATE); }

std::vector<float> silence(double seconds) { return std::vector<float>(at(seconds), 0.0f); }

// One note of the board's marks: a bright pluck with a faint octave string.
std::vector<float> note(Synth& s, double f) {
    std::vector<float> mix = silence(1.2);
    Synth::add(mix, s.pluck(f, 1.2), 0, 1.0);
    Synth::add(mix, s.pluck(2 * f, 0.8, 0.2, 0.993), 0, 0.25);
    Synth::normalise(mix, 0.8);
    return mix;
}

std::vector<float> strum(Synth& s, const std::vector<double>& notes, double gap, double seconds) {
    std::vector<float> mix = silence(seconds);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const double start = static_cast<double>(i) * gap;
        Synth::add(mix, s.pluck(notes[i], seconds - start), at(start), 1.0);
    }
    Synth::normalise(mix, 0.85);
    return mix;
}

std::vector<float> flourish(Synth& s) {
    std::vector<float> mix = silence(3.2);
    const double run[] = {E4, F4, G4, B4, C5, E5};
    for (int i = 0; i < 6; ++i) Synth::add(mix, s.pluck(run[i], 1.5), at(0.09 * i), 0.8);
    const double chord[] = {E3, B4, E4, G4, E5};
    for (int i = 0; i < 5; ++i) Synth::add(mix, s.pluck(chord[i], 2.6), at(0.65 + 0.03 * i), 0.9);
    Synth::echo(mix, 0.23, 0.3);
    Synth::fade(mix, 0, 0.3);
    Synth::normalise(mix, 0.85);
    return mix;
}

std::vector<float> fail(Synth& s) {
    std::vector<float> mix = silence(0.6);
    // Two low strings a semitone apart, damped quickly: a dull, wrong sound.
    Synth::add(mix, s.pluck(B2, 0.6, 0.6, 0.985), 0, 1.0);
    Synth::add(mix, s.pluck(B2 * 1.0595, 0.55, 0.6, 0.985), at(0.05), 0.9);
    Synth::fade(mix, 0, 0.1);
    Synth::normalise(mix, 0.75);
    return mix;
}

std::vector<float> error_blip(Synth& s) {
    std::vector<float> mix = s.blip(880, 620, 0.14);
    Synth::normalise(mix, 0.5);
    return mix;
}

// About two and a half minutes of slow chords with a drone and sparse plucks, rendered on a
// ring so that every tail runs on into the start and the loop has no seam.
std::vector<float> music(Synth& s, int channel) {
    constexpr double BAR = 8.0;
    constexpr int BARS = 19;
    std::vector<float> mix = silence(BAR * BARS);
    const std::vector<std::vector<double>> chords = {
        {E3, B4 / 2, G4 / 2, E4}, {164.81 * 4 / 3, C5 / 2, A4 / 2, E4}, {E3 * 9 / 8, D5 / 2, A4 / 2, F4 * 1.0595},
        {E3, B4 / 2, G4 / 2, D5 / 2}};
    for (int bar = 0; bar < BARS; ++bar) {
        for (double f : chords[bar % chords.size()]) {
            Synth::add(mix, s.pad(f * (channel ? 1.0015 : 1.0), BAR + 3, 2.5, 3.0), at(bar * BAR), 0.5, true);
        }
        Synth::add(mix, s.pad(E3 / 2, BAR + 3, 3.0, 3.0), at(bar * BAR), 0.35, true);
    }
    const double scale[] = {E4, G4, A4, B4, D5, E5, G4 * 2};
    for (int i = 0; i < BARS * 4; ++i) {
        if ((i * 7) % 5 == 0) continue;  // rests
        const double f = scale[(i * 5 + i / 3) % 7];
        const double pan = (i % 2 == channel) ? 0.2 : 0.1;  // notes lean left and right in turn
        Synth::add(mix, s.pluck(f, 3.5, 0.3, 0.997), at(i * BAR / 4), pan, true);
    }
    Synth::echo(mix, 0.61, 0.35, true);
    // The ring has no seam, but the encoder pads the ends with silence: meet it quietly.
    Synth::fade(mix, 0.25, 0.25);
    return mix;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: combrite-sounds OUT_DIR\n";
        return 2;
    }
    const std::string dir = argv[1];
    Synth s(2024);
    struct Mono {
        const char* name;
        std::vector<float> samples;
    };
    const Mono sounds[] = {
        {"sitarE.wav", note(s, E4)},
        {"sitarF.wav", note(s, F4)},
        {"sitarG.wav", note(s, G4)},
        {"sitarCplus.wav", note(s, C5)},
        {"sitarBplus.wav", note(s, B4)},
        {"sitarchord.wav", strum(s, {E3, B4 / 2, E4, G4, B4}, 0.035, 1.8)},
        {"sitarcomplete.wav", flourish(s)},
        {"fail.wav", fail(s)},
        {"error.wav", error_blip(s)},
    };
    int failed = 0;
    for (const auto& m : sounds) failed += !WavFile::write(dir + "/" + m.name, m.samples, 1);
    std::vector<float> left = music(s, 0), right = music(s, 1);
    float peak = 0;
    for (std::size_t i = 0; i < left.size(); ++i) peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
    std::vector<float> stereo;
    for (std::size_t i = 0; i < left.size(); ++i) {
        stereo.push_back(0.7f * left[i] / peak);
        stereo.push_back(0.7f * right[i] / peak);
    }
    failed += !WavFile::write(dir + "/Celestial Drift.wav", stereo, 2);
    if (failed) std::cerr << "combrite-sounds: could not write " << failed << " files in " << dir << '\n';
    return failed ? 1 : 0;
}
