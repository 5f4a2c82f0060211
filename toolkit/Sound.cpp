#include "Sound.h"

#include "Konstant.h"
#include "Random.h"

#include <QSoundEffect>
#include <QUrl>

namespace {

class QtSoundPlayer : public SoundPlayer
{
public:
    void play(const QString &wavFile) override
    {
        if (!m_effect) {
            m_effect = new QSoundEffect; // lives as long as the program; the audio backend owns threads
            m_effect->setVolume(0.8f);
        }
        m_effect->stop();
        m_effect->setSource(QUrl::fromLocalFile(wavFile));
        m_effect->play();
    }

private:
    QSoundEffect *m_effect = nullptr;
};

SoundPlayer *current = nullptr;

} // namespace

SoundPlayer &soundPlayer()
{
    static QtSoundPlayer standard;
    return current ? *current : standard;
}

void setSoundPlayer(SoundPlayer *player) { current = player; }

void playRandomSound(const QString &folder)
{
    const QString file = PickRandomFile(folder, QStringLiteral("*.WAV"), 1 + programRandom().random(10));
    if (!file.isEmpty())
        soundPlayer().play(findPath(folder) + file);
}
