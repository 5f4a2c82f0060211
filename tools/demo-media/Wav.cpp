/*
 * Synthesises mono sample buffers at Rate samples per second and stores them as 16-bit PCM WAV
 * files. melody and swish each build a float vector whose values stay within about [-1, 1]. write
 * then clamps and scales those samples and appends them after a 44-byte RIFF header. A caller
 * synthesises a buffer first and passes it to write; the functions share no state.
 */
#include "Wav.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <random>

namespace Wav {

std::vector<float> melody(const std::vector<Note> &notes)
{
    std::vector<float> out;
    for (const Note &n : notes) {
        const int count = int(n.seconds * Rate);
        for (int i = 0; i < count; ++i) {
            const double t = double(i) / Rate;
            const double attack = std::min(1.0, t / 0.012);
            // Decay reaches e^-3.2, about 0.04, at the end of every note, whatever its length.
            const double decay = std::exp(-3.2 * t / n.seconds);
            const double release = std::min(1.0, (n.seconds - t) / 0.02);
            const double w = 2 * M_PI * n.frequency * t;
            const double s =
                n.frequency > 0 ? (std::sin(w) + 0.25 * std::sin(2 * w) + 0.08 * std::sin(3 * w)) / 1.33 : 0;
            out.push_back(float(s * n.volume * attack * decay * release));
        }
    }
    return out;
}

std::vector<float> swish(double seconds, double brightness, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> noise(-1, 1);
    const int count = int(seconds * Rate);
    std::vector<float> out;
    double low = 0;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / count;
        const double envelope = std::sin(M_PI * std::pow(t, 0.6)) * (1 - 0.3 * t);
        low += brightness * (noise(gen) - low); // one-pole low-pass: smaller brightness, softer sound
        out.push_back(float(low * envelope * 0.6));
    }
    return out;
}

bool write(const QString &path, const std::vector<float> &samples)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    auto u32 = [&](quint32 v) { f.write(reinterpret_cast<const char *>(&v), 4); };
    auto u16 = [&](quint16 v) { f.write(reinterpret_cast<const char *>(&v), 2); };
    const quint32 dataBytes = quint32(samples.size() * 2);
    f.write("RIFF", 4);
    // The RIFF size counts everything after this field: the 36 remaining header bytes plus the
    // sample data.
    u32(36 + dataBytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(Rate);
    u32(Rate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(dataBytes);
    for (float s : samples) {
        const qint16 v = qint16(std::clamp(s, -1.0f, 1.0f) * 32000);
        f.write(reinterpret_cast<const char *>(&v), 2);
    }
    return f.error() == QFile::NoError;
}

} // namespace Wav
