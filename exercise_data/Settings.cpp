/*
 * Holds a settings file as its raw lines, each with the section name or key parsed from it: reads
 * scan that list, and a write changes or inserts one line. findKey looks for the section's header,
 * then scans only as far as the next header. A written line is encoded and parsed again, so its
 * section and key always match its bytes, and save joins the raw lines with CR LF. The free
 * functions read an exercise window's font with per-kind defaults and a capped size.
 */
#include "Settings.h"

#include "AppError.h"
#include "DataMessages.h"
#include "SafeWrite.h"
#include "Encoding.h"
#include "Konstant.h"

#include <QFile>
#include <algorithm>
#include <limits>

namespace {

// Removes only spaces and tabs at both ends, not other whitespace: " a b\t" gives "a b".
QString trimBlanks(const QString &s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && (s[b] == QLatin1Char(' ') || s[b] == QLatin1Char('\t')))
        ++b;
    while (e > b && (s[e - 1] == QLatin1Char(' ') || s[e - 1] == QLatin1Char('\t')))
        --e;
    return s.mid(b, e - b);
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// A missing file leaves m_lines empty, so every read gives its default. The type check comes
// before open, so a named pipe throws instead of blocking the read.
Settings::Settings(const QString &path) : m_path(path)
{
    QFile file(path);
    if (fileIsAbsent(path))
        return;
    requireRegularFileToRead(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(DataMessages::cannotRead(path, file.errorString()));
    const QByteArray all = file.readAll();
    // A final line end leaves one empty piece, which is dropped so that save adds no blank line
    // each time: "a\r\nb\r\n" gives "a\r", "b\r", "" and keeps two lines.
    QList<QByteArray> raws = all.split('\n');
    if (!raws.isEmpty() && raws.last().isEmpty())
        raws.removeLast();
    for (QByteArray raw : raws) {
        if (raw.endsWith('\r'))
            raw.chop(1);
        m_lines << parseLine(raw);
    }
}

// A header starts with "[" after trimming and has a "]" later, so "[Fonas] x" is section "Fonas".
// Any other line gets a key only when "=" follows at least one character: "=x", comment lines and
// blank lines are kept but never found.
Settings::Line Settings::parseLine(const QByteArray &raw)
{
    Line line;
    line.raw = raw;
    const QString text = trimBlanks(decodeWindows1257(raw));
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        if (close > 0) {
            line.isHeader = true;
            line.section = text.mid(1, close - 1);
            return line;
        }
    }
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    if (eq > 0)
        line.key = trimBlanks(text.left(eq));
    return line;
}

// The first matching header wins; keys under a later header of the same name are never found.
int Settings::sectionHeader(const QString &section) const
{
    for (int i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].isHeader && sameName(m_lines[i].section, section))
            return i;
    return -1;
}

int Settings::findKey(const QString &section, const QString &key) const
{
    const int header = sectionHeader(section);
    if (header < 0)
        return -1;
    for (int i = header + 1; i < m_lines.size() && !m_lines[i].isHeader; ++i)
        if (!m_lines[i].key.isEmpty() && sameName(m_lines[i].key, key))
            return i;
    return -1;
}

QString Settings::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const int i = findKey(section, key);
    return i < 0 ? defaultValue : valueOf(i);
}

// The value is everything after the first "=", so "Name = a=b " gives "a=b". Called only for lines
// that findKey returned.
QString Settings::valueOf(int line) const
{
    const QString text = decodeWindows1257(m_lines[line].raw);
    return trimBlanks(text.mid(text.indexOf(QLatin1Char('=')) + 1));
}

// "0x" alone is too short for the hexadecimal branch and then fails as a decimal; "$" alone gives
// no digits. "0x0000FF" gives 255. Decimal text must be a whole number that fits an int, so "12px"
// fails.
bool parseSettingsInteger(const QString &text, int *value)
{
    bool ok = false;
    if ((text.size() > 2 && (text.startsWith(QLatin1String("0x")) || text.startsWith(QLatin1String("0X")))) ||
        text.startsWith(QLatin1Char('$'))) {
        const QString digits = text.mid(text.startsWith(QLatin1Char('$')) ? 1 : 2);
        if (digits.isEmpty() || digits.size() > 8 || digits.startsWith(QLatin1Char('+')) ||
            digits.startsWith(QLatin1Char('-')))
            return false;
        const uint u = digits.toUInt(&ok, 16);
        if (ok)
            *value = int(u); // eight hex digits fill all 32 bits, as the platform reads them
        return ok;
    }
    const int v = text.toInt(&ok, 10);
    if (ok)
        *value = v;
    return ok;
}

int Settings::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    const int i = findKey(section, key);
    int value = defaultValue;
    return i >= 0 && parseSettingsInteger(valueOf(i), &value) ? value : defaultValue;
}

void Settings::writeString(const QString &section, const QString &key, const QString &value)
{
    const int i = findKey(section, key);
    // A value written back unchanged keeps its line byte for byte, even bytes Windows-1257 leaves undefined.
    if (i >= 0 && valueOf(i) == value)
        return;
    // An existing key keeps the spelling it has in the file; only a new key takes the caller's
    // spelling.
    const QString keyText = i >= 0 ? m_lines[i].key : key;
    char32_t bad = 0;
    // Both checks run before any line changes, so a throw leaves the object as it was.
    if (!fitsWindows1257(value, &bad) || !fitsWindows1257(section + key, &bad))
        throw AppError(DataMessages::settingNotWritable(m_path, section, key, bad));
    const QByteArray raw = encodeWindows1257(keyText + QLatin1Char('=') + value);
    if (i >= 0) {
        m_lines[i] = parseLine(raw);
        return;
    }
    int header = sectionHeader(section);
    if (header < 0) {
        const QByteArray headerRaw = encodeWindows1257(QLatin1Char('[') + section + QLatin1Char(']'));
        // One blank line parts the new section from non-blank text above it; an empty file gets
        // none.
        if (!m_lines.isEmpty() && !m_lines.last().raw.trimmed().isEmpty())
            m_lines << parseLine(QByteArray());
        m_lines << parseLine(headerRaw);
        m_lines << parseLine(raw);
        return;
    }
    // After the section's last non-blank line, so blank separator lines stay where they were.
    int insertAt = header + 1;
    // Header at 3, "a=1" at 4, blank at 5, next header at 6: insertAt ends at 5, so the new key
    // goes before the blank line. A section of only blank lines gets it right after its header.
    for (int j = header + 1; j < m_lines.size() && !m_lines[j].isHeader; ++j)
        if (!m_lines[j].raw.trimmed().isEmpty())
            insertAt = j + 1;
    m_lines.insert(insertAt, parseLine(raw));
}

void Settings::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void Settings::save() const
{
    QByteArray bytes;
    for (const Line &line : m_lines)
        bytes += line.raw + "\r\n";
    writeFileAtomically(m_path, bytes);
}

// Caps only from above: 2147483647 gives 200, while zero and negative sizes pass unchanged.
int saneFontSize(int size)
{
    return std::min(size, MaxFontSize);
}

QString fontSection(FontKind kind)
{
    switch (kind) {
    case FontKind::Theory:
        return SettingsKeys::TheorySection;
    case FontKind::Movable:
        return SettingsKeys::MovableSection;
    case FontKind::Underline:
        return SettingsKeys::UnderlineSection;
    case FontKind::Simple:
        return SettingsKeys::SimpleSection;
    }
    return {};
}

int defaultFontSize(FontKind kind)
{
    switch (kind) {
    case FontKind::Theory:
    case FontKind::Movable:
        return 14;
    case FontKind::Underline:
        return 12;
    case FontKind::Simple:
        return 10;
    }
    return 10;
}

FontSettings readFontSettings(const Settings &settings, FontKind kind)
{
    const QString section = fontSection(kind);
    FontSettings font;
    font.face = settings.readString(section, SettingsKeys::FontName, QString());
    font.size = saneFontSize(settings.readInteger(section, SettingsKeys::FontSize, defaultFontSize(kind)));
    font.color = settings.readInteger(section, SettingsKeys::FontColor, 0);
    return font;
}
