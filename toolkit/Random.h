#pragma once

#include <QString>

// The program's random generator: seeded from the clock at start-up; a test puts in one of its own.
class RandomGenerator
{
public:
    virtual ~RandomGenerator() = default;
    // A uniform whole number from 0 to n - 1 (0 when n < 1).
    virtual int random(int n) = 0;
};

RandomGenerator &programRandom();
// Seeds the standard generator (the program does this once, from the clock).
void seedProgramRandom(unsigned seed);
// Puts another generator in place of the standard one; nullptr puts the standard one back.
void setProgramRandom(RandomGenerator *generator);

// The random file choice: the files of a folder matching a pattern (letter case ignored, in name order);
// from the first file, `steps` moves to the next, wrapping from the last to the first. Returns the name
// of the file reached (file number steps mod n, from 0), or an empty text when no file matches.
QString PickRandomFile(const QString &folder, const QString &pattern, int steps);

// The same choice for a picture the window cannot do without: the full path of the file reached, or
// AppError ("Aplanke „…“ nėra paveikslėlių.") when the folder has no matching file.
QString pickRandomPicture(const QString &folder, const QString &pattern, int steps);
