#pragma once

#include <QString>
#include <vector>

// Synthesised sounds for the demo installation, written as 16-bit mono PCM WAV files.
namespace Wav {

constexpr int Rate = 22050;

struct Note
{
    double frequency; // Hz; 0 for a rest
    double seconds;
    double volume = 0.5;
};

// A melody of soft bell-like notes (sine with a little second harmonic, quick attack, gentle decay).
std::vector<float> melody(const std::vector<Note> &notes);
// A short swish of filtered noise (a page turning, a pen stroke, an eraser).
std::vector<float> swish(double seconds, double brightness, unsigned seed);
// Writes samples in [-1, 1]; false when the file cannot be written.
bool write(const QString &path, const std::vector<float> &samples);

} // namespace Wav
