#pragma once

#include <QString>

class Settings;

// The authoring program's start-up password, kept in the settings file (section "Pasw", key "Pasw").
// The key holds either the password itself, or a hash of it in libsodium's Argon2id string form
// ("$argon2id$..."), which tells a reader of the settings file nothing. An absent key means the
// delivered default password.

// The longest password the password field takes (its characters in UTF-16 units, as it counts them): a
// longer one could never be typed back.
inline constexpr int MaxPasswordLength = 32767;

// The stored value: the key's value, or the default password when the key is absent.
QString storedPassword(const Settings &settings);

// Whether the entered password matches the stored value. A plain value is compared exactly (letter case,
// spaces, whole string) in time that does not depend on where the texts differ; a hash is checked by
// libsodium's verifier. The caller should drop the entered text right after.
bool passwordMatches(const QString &stored, const QString &entered);

// Empty when the stored value can be checked; else what is wrong with it (a hash libsodium cannot read).
QString storedPasswordProblem(const QString &stored, const QString &settingsPath);

// Empty when the password can be set; else why not: it is empty, not valid UTF-8 (given as bytes, from a
// terminal or a pipe), or longer than the password field takes.
QString newPasswordProblem(const QByteArray &utf8);

// The Argon2id string form of a password, with a fresh random salt. The limits default to libsodium's
// interactive ones; tests may pass smaller ones. Throws AppError when libsodium cannot make the hash.
QString hashPassword(const QString &password, unsigned long long opsLimit = 0, size_t memLimit = 0);

// Writes the hash of a new password into the settings file at `settingsPath`, keeping every other line.
void storePasswordHash(const QString &settingsPath, const QString &password);
