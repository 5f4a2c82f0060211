#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The settings file: "[Section]" header lines followed by "key=value" lines, in Windows-1257 with CR LF.
// Section and key names match without regard to letter case; a value is the text after the first "="
// without surrounding blanks. Every read takes a default, used when the file, section or key is missing.
//
// A Settings object reads the file once when it is made. Writes change the object; save() replaces the
// file in one step, keeping every line it did not change byte for byte.
class Settings
{
public:
    // Reads the file if it exists; a missing file is not an error. An unreadable one throws AppError.
    explicit Settings(const QString &path);

    QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
    // Decimal, or hexadecimal after "0x"/"0X" (value longer than two characters) or "$".
    // A value that is not a number gives the default.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;

    // Replaces the key's value, or adds the key to its section (adding the section at the end when missing).
    // Throws AppError when the value cannot be written in Windows-1257.
    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);

    // Writes the file atomically. Throws AppError naming the file when it cannot.
    void save() const;

    const QString &path() const { return m_path; }

private:
    struct Line
    {
        QByteArray raw;  // as read, without its line end
        QString section; // header line: the section name; otherwise empty
        QString key;     // key line: the key, trimmed; otherwise empty
        bool isHeader = false;
    };
    static Line parseLine(const QByteArray &raw);
    int findKey(const QString &section, const QString &key) const;
    QString valueOf(int line) const; // the value of a key line
    int sectionHeader(const QString &section) const;

    QString m_path;
    QList<Line> m_lines;
};

// Parses a settings integer: the rules of Settings::readInteger. Returns false when it is not a number.
bool parseSettingsInteger(const QString &text, int *value);

// Sections and keys of the settings file, with the readers' defaults.
namespace SettingsKeys {
inline const QString TheorySection = QStringLiteral("Teorijos langas");
inline const QString MovableSection = QStringLiteral("Testas su nesiojamais zodziais");
inline const QString UnderlineSection = QStringLiteral("Pabraukiami zodziai");
inline const QString SimpleSection = QStringLiteral("Paprastas testas");
inline const QString FontName = QStringLiteral("SriftName");
inline const QString FontSize = QStringLiteral("SriftSize");
inline const QString FontColor = QStringLiteral("SriftColor");
inline const QString BackgroundSection = QStringLiteral("Fonas");
inline const QString BackgroundFile = QStringLiteral("Fono failas");
inline const QString BackgroundDefault = QStringLiteral("Fonas1");
inline const QString StatusBarSection = QStringLiteral("Status Bar");
inline const QString StatusBarFontDefault = QStringLiteral("TimesLT");
inline constexpr int StatusBarSizeDefault = 10;
inline const QString PasswordSection = QStringLiteral("Pasw");
inline const QString PasswordKey = QStringLiteral("Pasw");
inline const QString PasswordDefault = QStringLiteral("gonduvi");
} // namespace SettingsKeys

// The four exercise window kinds that take their font from the settings file.
enum class FontKind
{
    Theory,
    Movable,
    Underline,
    Simple
};

struct FontSettings
{
    QString face;  // empty: the toolkit's default face stays
    int size = 0;  // points
    int color = 0; // red, green and blue in the low, middle and high byte
};

// Font sizes read from the settings file are kept to a sane range before any use (a size of 2147483647
// points would make every measurement overflow). Zero or less means "keep the default size".
inline constexpr int MaxFontSize = 200;
int saneFontSize(int size);

QString fontSection(FontKind kind);
int defaultFontSize(FontKind kind);
// The font of an exercise window, read with the readers' defaults.
FontSettings readFontSettings(const Settings &settings, FontKind kind);
