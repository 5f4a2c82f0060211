#include "Sound.h"

#include "Konstant.h"
#include "Random.h"

#include <QLibrary>
#include <memory>

namespace {

// Loads the audio backend module from the installation folder the first time a sound plays. Without the
// module (or without an audio device) sounds are simply not heard: the exercises go on.
class LazySoundPlayer : public SoundPlayer
{
public:
    void play(const QString &wavFile) override
    {
        if (!m_tried) {
            m_tried = true;
            QLibrary module(InstallDir + QStringLiteral("tilvora-sound"));
            using Create = SoundPlayer *(*)();
            if (auto create = reinterpret_cast<Create>(module.resolve("tilvoraCreateSoundPlayer")))
                m_backend.reset(create());
        }
        if (m_backend)
            m_backend->play(wavFile);
    }

private:
    bool m_tried = false;
    std::unique_ptr<SoundPlayer> m_backend;
};

SoundPlayer *current = nullptr;

} // namespace

SoundPlayer &soundPlayer()
{
    static LazySoundPlayer standard;
    if (current)
        return *current;
    return standard;
}

void setSoundPlayer(SoundPlayer *player)
{
    current = player;
}

void playRandomSound(const QString &folder)
{
    const QString file = PickRandomFile(folder, QStringLiteral("*.WAV"), 1 + programRandom().random(10));
    if (!file.isEmpty())
        soundPlayer().play(findPath(folder) + file);
}
