/*
 * Provides the program's random numbers through a replaceable generator and picks a file from a
 * folder by a step count. programRandom returns the generator set by setProgramRandom, else a
 * single Mersenne Twister seeded once from std::random_device; seedProgramRandom reseeds only that
 * built-in one.
 */
#include "Random.h"

#include "AppError.h"
#include "Konstant.h"

#include <random>

namespace {

class StandardRandom : public RandomGenerator
{
public:
    int random(int n) override
    {
        // n below 1 gives 0; otherwise the result is uniform in [0, n-1].
        if (n < 1)
            return 0;
        return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
    }
    void seed(unsigned s) { m_engine.seed(s); }

private:
    std::mt19937 m_engine{std::random_device{}()};
};

StandardRandom &standardRandom()
{
    static StandardRandom generator;
    return generator;
}

// Not owned; null selects the built-in generator.
RandomGenerator *current = nullptr;

} // namespace

RandomGenerator &programRandom()
{
    if (current)
        return *current;
    return standardRandom();
}

void seedProgramRandom(unsigned seed)
{
    standardRandom().seed(seed);
}

void setProgramRandom(RandomGenerator *generator)
{
    current = generator;
}

QString PickRandomFile(const QString &folder, const QString &pattern, int steps)
{
    const QStringList files = listFiles(folder, pattern);
    if (files.isEmpty())
        return {};
    const int n = int(files.size());
    // Wraps steps into range, negative ones too: with 3 files, steps 7 gives index 1 and steps -1
    // gives index 2.
    return files[((steps % n) + n) % n];
}

QString pickRandomPicture(const QString &folder, const QString &pattern, int steps)
{
    const QString file = PickRandomFile(folder, pattern, steps);
    // A folder with no matching files throws instead of returning an empty path.
    if (file.isEmpty())
        throw AppError(QStringLiteral("Aplanke „%1“ nėra paveikslėlių.").arg(folder));
    // The found folder and the file name are joined with no separator added.
    return findPath(folder) + file;
}
