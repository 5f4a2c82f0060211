// The sound backend: Qt Multimedia playing WAV files. It is a module of its own, loaded the first time a
// sound plays, so that starting a program does not wait for the audio libraries.
#include "Sound.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {

class QtSoundPlayer : public SoundPlayer
{
public:
    void play(const QString &wavFile) override
    {
        if (!m_effect) {
            // Owned by the application, so it goes before the audio backend does, also when this player
            // outlives the application object (a program's player lives until the process ends).
            m_effect = new QSoundEffect(QCoreApplication::instance());
            m_effect->setVolume(0.8f);
        }
        m_effect->stop(); // starting a sound stops the one playing
        m_effect->setSource(QUrl::fromLocalFile(wavFile));
        m_effect->play();
    }

    ~QtSoundPlayer() override { delete m_effect.data(); }

private:
    QPointer<QSoundEffect> m_effect;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundPlayer *tilvoraCreateSoundPlayer()
{
    return new QtSoundPlayer;
}
