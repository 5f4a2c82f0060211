// The sound backend: Qt Multimedia playing WAV files. It is a module of its own, loaded the first time a
// sound plays, so that starting a program does not wait for the audio libraries.
#include "Sound.h"

#include <QSoundEffect>
#include <QUrl>

namespace {

class QtSoundPlayer : public SoundPlayer
{
public:
    void play(const QString &wavFile) override
    {
        if (!m_effect) {
            m_effect = new QSoundEffect; // lives as long as the program, like the audio backend's threads
            m_effect->setVolume(0.8f);
        }
        m_effect->stop(); // starting a sound stops the one playing
        m_effect->setSource(QUrl::fromLocalFile(wavFile));
        m_effect->play();
    }

private:
    QSoundEffect *m_effect = nullptr;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundPlayer *tilvoraCreateSoundPlayer()
{
    return new QtSoundPlayer;
}
