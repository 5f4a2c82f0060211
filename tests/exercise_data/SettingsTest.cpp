/*
 * Tests Settings, which reads and writes an INI file stored in Windows-1257. Readers match section
 * and key names regardless of case and fall back to the given default. Writers change or add keys
 * in memory, and save writes the file back with every untouched line kept as it was. A Settings on
 * a missing file acts as empty, and the first save creates the file. readFontSettings reads the
 * font entries of each window and keeps the size within range.
 */
#include "Settings.h"
#include "AppError.h"
#include "Encoding.h"
#include "TestSupport.h"

class SettingsTest : public TempDirTest
{
protected:
    QString ini() const { return path("TILVORA.INI"); }
};

TEST_F(SettingsTest, MissingFileGivesEveryDefault)
{
    // With no file, every read returns its default. The four font sizes differ by window, and the
    // face is empty.
    const Settings s(ini());
    EXPECT_EQ(readFontSettings(s, FontKind::Theory).size, 14);
    EXPECT_EQ(readFontSettings(s, FontKind::Movable).size, 14);
    EXPECT_EQ(readFontSettings(s, FontKind::Underline).size, 12);
    EXPECT_EQ(readFontSettings(s, FontKind::Simple).size, 10);
    EXPECT_EQ(readFontSettings(s, FontKind::Simple).color, 0);
    EXPECT_EQ(readFontSettings(s, FontKind::Theory).face, QString());
    EXPECT_EQ(s.readString(SettingsKeys::StatusBarSection, SettingsKeys::FontName,
                           SettingsKeys::StatusBarFontDefault),
              QStringLiteral("TimesLT"));
    EXPECT_EQ(s.readString(SettingsKeys::BackgroundSection, SettingsKeys::BackgroundFile,
                           SettingsKeys::BackgroundDefault),
              QStringLiteral("Fonas1"));
    EXPECT_EQ(
        s.readString(SettingsKeys::PasswordSection, SettingsKeys::PasswordKey, SettingsKeys::PasswordDefault),
        QStringLiteral("gonduvi"));
}

TEST_F(SettingsTest, ReadsCaseInsensitivelyAfterTheFirstEqualsSignTrimmed)
{
    // Section and key names differ in case, and the key has leading spaces. The value is
    // everything after the first '=', trimmed of spaces and tabs, so a later '=' stays in it.
    // Lines ending in LF alone are read too.
    writeBytes(ini(),
               encodeWindows1257(QStringLiteral("[teorijos LANGAS]\r\n  sriftname =  Times New Roman = x \r\n"
                                                "SriftSize=\t16\r\n[Fonas]\nFono failas=Fonas3\n")));
    const Settings s(ini());
    EXPECT_EQ(s.readString("Teorijos langas", "SriftName", ""), QStringLiteral("Times New Roman = x"));
    EXPECT_EQ(s.readInteger("TEORIJOS LANGAS", "sriftsize", 14), 16);
    EXPECT_EQ(s.readString("Fonas", "Fono failas", "Fonas1"), QStringLiteral("Fonas3"));
    // A key belongs only to the section it follows.
    EXPECT_EQ(s.readString("Fonas", "SriftName", "d"), QStringLiteral("d")); // key of another section
}

TEST_F(SettingsTest, IntegerValues)
{
    struct Case
    {
        const char *value;
        int expected;
    } cases[] = {
        {"255", 255}, {"0x0000FF", 255}, {"0XfF", 255}, {"$FF", 255}, {"-3", -3},         {"0x", 7},
        {"$", 7},     {"abc", 7},        {"12px", 7},   {"", 7},      {"0xFFFFFFFF", -1}, {"99999999999", 7},
    };
    // Decimal with a sign is accepted, as is hex after "0x", "0X" or "$". Missing digits, trailing
    // junk or decimal overflow give the default. Hex up to eight digits is read as 32 bits, so
    // 0xFFFFFFFF gives -1.
    for (const Case &c : cases) {
        writeBytes(ini(), QByteArray("[A]\r\nK=") + c.value + "\r\n");
        EXPECT_EQ(Settings(ini()).readInteger("A", "K", 7), c.expected) << c.value;
    }
}

TEST_F(SettingsTest, WritesReplaceOrAddAndLeaveEveryOtherLineAsItWas)
{
    // A comment, an odd byte Windows-1257 does not define, a blank line: all must survive.
    const QByteArray original = "; mokytojo pastaba\r\n[Fonas]\r\nFono failas = Fonas2\r\nX=\x81\r\n\r\n"
                                "[Pasw]\r\nPasw=slaptas\r\n";
    writeBytes(ini(), original);
    Settings s(ini());
    // An existing key is rewritten as "Key=value", keeping the file's spelling of the key and
    // dropping the spaces. A new key goes after the section's last line that has text, before its
    // blank line. A new section is appended after an empty line. The comment line and the
    // undefined byte 0x81 come through unchanged.
    s.writeString("FONAS", "fono failas", "Fonas4");
    s.writeInteger("Fonas", "Naujas", 5);
    s.writeString("Teorijos langas", "SriftName", "Žemaitė");
    s.save();
    EXPECT_EQ(readBytes(ini()),
              QByteArray("; mokytojo pastaba\r\n[Fonas]\r\nFono failas=Fonas4\r\nX=\x81\r\nNaujas=5\r\n\r\n"
                         "[Pasw]\r\nPasw=slaptas\r\n\r\n[Teorijos langas]\r\nSriftName=") +
                  encodeWindows1257("Žemaitė") + "\r\n");
    const Settings again(ini());
    EXPECT_EQ(again.readString("Teorijos langas", "SriftName", ""), QStringLiteral("Žemaitė"));
    EXPECT_EQ(again.readInteger("Fonas", "Naujas", 0), 5);
}

TEST_F(SettingsTest, FirstSaveCreatesTheFileAndUnencodableValueIsRefused)
{
    Settings s(ini());
    // The unencodable value is refused at writeString, not at save. The same message is checked
    // three times, for the character, the key and the file name.
    EXPECT_APP_ERROR(s.writeString("Teorijos langas", "SriftName", QStringLiteral("字体")), "字");
    EXPECT_APP_ERROR(s.writeString("Teorijos langas", "SriftName", QStringLiteral("字体")), "„SriftName“");
    EXPECT_APP_ERROR(s.writeString("Teorijos langas", "SriftName", QStringLiteral("字体")), "TILVORA.INI");
    s.writeInteger("Paprastas testas", "SriftSize", 10);
    s.save();
    // The first save holds only the added section, with no leading empty line.
    EXPECT_EQ(readBytes(ini()), QByteArray("[Paprastas testas]\r\nSriftSize=10\r\n"));
}

TEST_F(SettingsTest, SaveIntoAMissingFolderFailsWithTheFileNamed)
{
    // Building Settings for a path in a missing folder succeeds; only save fails, naming the file.
    Settings s(path("nera/TILVORA.INI"));
    s.writeString("A", "B", "C");
    EXPECT_APP_ERROR(s.save(), "TILVORA.INI");
}

TEST_F(SettingsTest, ValueWrittenBackUnchangedKeepsBytesWindows1257LeavesUndefined)
{
    // 0xA1 and 0xA5 have no character in Windows-1257; a teacher's file may hold them all the same.
    const QByteArray file = "[Teorijos langas]\r\nSriftName=Arial\xa1\xa5\r\nSriftSize=12\r\n";
    writeBytes(ini(), file);
    Settings s(ini());
    // Reading the value holding 0xA1 and 0xA5 and writing it back unchanged does not throw, and
    // save reproduces the original bytes.
    s.writeString("Teorijos langas", "SriftName", s.readString("Teorijos langas", "SriftName", ""));
    s.writeString("Teorijos langas", "SriftSize", "14");
    s.save();
    EXPECT_EQ(readBytes(ini()), QByteArray("[Teorijos langas]\r\nSriftName=Arial\xa1\xa5\r\nSriftSize=14\r\n"));
}

TEST_F(SettingsTest, FontSizesAreKeptToASaneRange)
{
    // 2147483647 and 0x7fffffff are clamped to MaxFontSize. Movable has no entry and keeps its
    // default of 14.
    writeBytes(ini(), "[Teorijos langas]\r\nSriftSize=2147483647\r\n[Paprastas testas]\r\nSriftSize=-5\r\n"
                      "[Pabraukiami zodziai]\r\nSriftSize=0x7fffffff\r\n");
    const Settings s(ini());
    EXPECT_EQ(readFontSettings(s, FontKind::Theory).size, MaxFontSize);
    EXPECT_EQ(readFontSettings(s, FontKind::Underline).size, MaxFontSize);
    EXPECT_LE(readFontSettings(s, FontKind::Simple).size, 0); // keeps the window's default size
    EXPECT_EQ(readFontSettings(s, FontKind::Movable).size, 14);
}
