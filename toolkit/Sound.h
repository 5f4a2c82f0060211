#pragma once

#include <QString>
#include <QStringList>

// Asynchronous playback of WAV files: play() returns at once, and starting a sound stops the one playing.
// A machine without an audio device plays nothing and reports nothing.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString &wavFile) = 0;
};

SoundPlayer &soundPlayer();
// Puts another player in place of the standard one; nullptr puts the standard one back.
void setSoundPlayer(SoundPlayer *player);

// Remembers what it was asked to play, for tests.
class RecordingSoundPlayer : public SoundPlayer
{
public:
    void play(const QString &wavFile) override { played << wavFile; }
    QStringList played;
};

// Plays a file the random way the exercise windows do: k := 1 + a random number from 0 to 9, and the file
// at position k mod n of the folder's "*.WAV" listing. Nothing is played (and nothing said) when the
// folder has no such file.
void playRandomSound(const QString &folder);
