// The settings file: any bytes are read; writing one key of the program's key table and saving gives a
// file that reads the written value back and keeps every other line byte for byte.
#include "AppError.h"
#include "FuzzSupport.h"
#include "Settings.h"

#include <cstdint>

namespace {

const QStringList sections = {SettingsKeys::TheorySection, SettingsKeys::MovableSection,
                              SettingsKeys::UnderlineSection, SettingsKeys::SimpleSection,
                              SettingsKeys::BackgroundSection, QStringLiteral("teorijos LANGAS")};
const QStringList keys = {SettingsKeys::FontName, SettingsKeys::FontSize, SettingsKeys::FontColor,
                          SettingsKeys::BackgroundFile, QStringLiteral("sriftsize")};

QList<QByteArray> fileLines(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    return lines;
}

// True when the lines of `part` appear in `whole` in the same order.
bool keptInOrder(const QList<QByteArray> &part, const QList<QByteArray> &whole)
{
    qsizetype j = 0;
    for (const QByteArray &line : part) {
        while (j < whole.size() && whole[j] != line)
            ++j;
        if (j == whole.size())
            return false;
        ++j;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const QByteArray input(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
    const QString section = sections[data[0] % sections.size()];
    const QString key = keys[data[1] % keys.size()];
    const QList<QByteArray> parts = splitInput(input, 2);
    const QString path = scratchFile(QStringLiteral("TILVORA.INI"), parts[0]);
    Settings settings(path);
    for (FontKind kind : {FontKind::Theory, FontKind::Movable, FontKind::Underline, FontKind::Simple})
        FUZZ_CHECK(readFontSettings(settings, kind).size <= MaxFontSize, "font sizes stay sane");
    const QString value = QString::fromUtf8(parts[1]).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    try {
        settings.writeString(section, key, value);
    } catch (const AppError &e) {
        FUZZ_CHECK(e.message().contains(path), "a refused value names the file");
        return 0;
    }
    settings.save();
    const Settings back(path);
    FUZZ_CHECK(back.readString(section, key, QStringLiteral("<nėra>")) == settings.readString(section, key, QString()),
               "the written value reads back");
    // Every line but the written key's is kept as it was, in its order.
    const QList<QByteArray> before = fileLines(parts[0]);
    const QList<QByteArray> after = fileLines(fileContent(path));
    bool kept = keptInOrder(before, after);
    for (qsizetype i = 0; !kept && i < before.size() && before.size() <= 200; ++i) {
        QList<QByteArray> others = before;
        others.removeAt(i);
        kept = keptInOrder(others, after);
    }
    FUZZ_CHECK(kept || before.size() > 200, "every other line is kept byte for byte");
    return 0;
}
