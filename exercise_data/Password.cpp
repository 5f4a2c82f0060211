/*
 * Checks and stores the authoring program's start-up password with libsodium. passwordMatches
 * chooses by prefix: an Argon2id string goes to libsodium's verifier, and any other value is
 * compared as a plain password through fixed-size digests. hashPassword makes a new hash and
 * storePasswordHash saves it. storedPasswordProblem and newPasswordProblem return message text
 * instead of throwing. Each function that calls libsodium runs initSodium first, and password
 * bytes are held in WipedBytes, so they are zeroed on every exit, exceptions included.
 */
#include "Password.h"

#include "AppError.h"
#include "DataMessages.h"
#include "Settings.h"
#include "Utf8Check.h"

#include <sodium.h>

namespace {

const char *const HashPrefix = "$argon2id$";

void initSodium()
{
    // sodium_init returns 1 when already initialised, so calling it on every entry is harmless;
    // only a negative result is a failure.
    if (sodium_init() < 0)
        throw AppError(DataMessages::passwordLibraryFailed());
}

// Overwrites the bytes before they are freed.
struct WipedBytes
{
    explicit WipedBytes(const QString &text) : bytes(text.toUtf8()) {}
    // Zeroing runs in the destructor, so it also happens when a libsodium call throws or the
    // function returns early.
    ~WipedBytes() { sodium_memzero(bytes.data(), size_t(bytes.size())); }
    QByteArray bytes;
};

} // namespace

QString storedPassword(const Settings &settings)
{
    return settings.readString(SettingsKeys::PasswordSection, SettingsKeys::PasswordKey,
                               SettingsKeys::PasswordDefault);
}

bool passwordMatches(const QString &stored, const QString &entered)
{
    initSodium();
    const WipedBytes expected(stored), given(entered);
    // The prefix alone decides the path: a plain password that happens to begin with "$argon2id$"
    // would be handed to the verifier.
    if (stored.startsWith(QLatin1String(HashPrefix)))
        return crypto_pwhash_str_verify(expected.bytes.constData(), given.bytes.constData(),
                                        size_t(given.bytes.size())) == 0;
    // Equal digests mean equal texts; comparing digests of fixed size takes the same time wherever the
    // texts differ, and whatever their lengths.
    unsigned char a[crypto_generichash_BYTES], b[crypto_generichash_BYTES];
    crypto_generichash(a, sizeof a, reinterpret_cast<const unsigned char *>(expected.bytes.constData()),
                       size_t(expected.bytes.size()), nullptr, 0);
    crypto_generichash(b, sizeof b, reinterpret_cast<const unsigned char *>(given.bytes.constData()),
                       size_t(given.bytes.size()), nullptr, 0);
    // sodium_memcmp takes constant time for the fixed digest size.
    const bool same = sodium_memcmp(a, b, sizeof a) == 0;
    sodium_memzero(a, sizeof a);
    sodium_memzero(b, sizeof b);
    return same;
}

QString storedPasswordProblem(const QString &stored, const QString &settingsPath)
{
    if (!stored.startsWith(QLatin1String(HashPrefix)))
        return {};
    initSodium();
    const QByteArray hash = stored.toUtf8();
    // -1: not a hash string libsodium can read (any limits do for telling that).
    if (crypto_pwhash_str_needs_rehash(hash.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                       crypto_pwhash_MEMLIMIT_INTERACTIVE) < 0)
        return DataMessages::passwordHashDamaged(settingsPath);
    return {};
}

QString newPasswordProblem(const QByteArray &utf8)
{
    if (utf8.isEmpty())
        return DataMessages::passwordEmpty();
    if (!isWellFormedUtf8(utf8))
        return DataMessages::passwordNotUtf8();
    // The length is counted in UTF-16 units after decoding, so a character outside the BMP counts
    // as two.
    if (QString::fromUtf8(utf8).size() > MaxPasswordLength)
        return DataMessages::passwordTooLong(MaxPasswordLength);
    return {};
}

QString hashPassword(const QString &password, unsigned long long opsLimit, size_t memLimit)
{
    initSodium();
    const WipedBytes plain(password);
    char out[crypto_pwhash_STRBYTES];
    // A zero limit picks libsodium's interactive value, so the defaults of the declaration give
    // the normal hash.
    if (crypto_pwhash_str_alg(out, plain.bytes.constData(), size_t(plain.bytes.size()),
                              opsLimit ? opsLimit : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              memLimit ? memLimit : crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw AppError(DataMessages::passwordLibraryFailed());
    // libsodium writes a NUL-terminated ASCII string, so Latin-1 decoding reads it unchanged.
    return QString::fromLatin1(out);
}

void storePasswordHash(const QString &settingsPath, const QString &password)
{
    Settings settings(settingsPath);
    settings.writeString(SettingsKeys::PasswordSection, SettingsKeys::PasswordKey, hashPassword(password));
    // The new hash reaches the file only when save is called.
    settings.save();
}
