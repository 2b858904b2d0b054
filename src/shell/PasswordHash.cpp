#include "PasswordHash.h"

#include "common/StepFailure.h"

#include <QCryptographicHash>

#include <crypt.h>

#include <cstring>
#include <memory>

namespace {

constexpr unsigned long Cost = 12;
// The costs a stored hash may carry: the one written, and a little around it.
// A higher cost makes every check take seconds to hours, so a hash outside
// the range is refused unchecked.
constexpr int MinCost = 10;
constexpr int MaxCost = 14;

bool bcryptChar(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('/');
}

// "$2b$", two digits of cost, "$", 22 characters of salt and 31 of hash.
// "$2a$" and "$2y$", as other bcrypt writers mark the same hash, are taken
// alike; libxcrypt computes all three the same way for a password of up to
// 72 bytes, which is all that bcrypt reads.
bool wellFormed(const QString &hash)
{
    if (hash.size() != 60 || hash.at(6) != QLatin1Char('$'))
        return false;
    if (!hash.startsWith(QLatin1String("$2b$")) && !hash.startsWith(QLatin1String("$2a$"))
        && !hash.startsWith(QLatin1String("$2y$")))
        return false;
    auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : -1; };
    const int tens = digit(hash.at(4));
    const int units = digit(hash.at(5));
    if (tens < 0 || units < 0)
        return false;
    const int cost = tens * 10 + units;
    if (cost < MinCost || cost > MaxCost)
        return false;
    for (qsizetype i = 7; i < hash.size(); ++i) {
        if (!bcryptChar(hash.at(i)))
            return false;
    }
    return true;
}

// bcrypt reads a password up to its first NUL byte and at most 72 bytes of
// it, the NUL that ends it counted: a password of 72 bytes or more loses its
// end, and two passwords alike up to there would pass for each other. Such a
// password goes in as the text of its SHA-256 digest, which has neither;
// every shorter password goes in as it is, as it always did.
constexpr qsizetype BcryptBytes = 72;

bool fitsBcrypt(const QByteArray &utf8)
{
    return utf8.size() < BcryptBytes && !utf8.contains('\0');
}

QByteArray phraseOf(const QByteArray &utf8)
{
    if (fitsBcrypt(utf8))
        return utf8;
    return QCryptographicHash::hash(utf8, QCryptographicHash::Sha256).toBase64();
}

// Whether a password may have been hashed as it is by an earlier form, which
// did so with every password without a NUL: bcrypt then read its first 72
// bytes. A hash made so has no NUL in its 72 bytes of key, so no hash of the
// present forms is taken for one.
bool plainOfEarlierForm(const QByteArray &utf8)
{
    return !fitsBcrypt(utf8) && !utf8.contains('\0');
}

// The hash of the phrase as crypt(3) takes it: up to its first NUL byte and
// at most 72 bytes of it.
QString hashWith(const QByteArray &phrase, const QByteArray &setting)
{
    auto data = std::make_unique<crypt_data>();
    std::memset(data.get(), 0, sizeof(crypt_data));
    const char *out = crypt_rn(phrase.constData(), setting.constData(), data.get(), int(sizeof(crypt_data)));
    if (!out || out[0] == '*')
        return QString();
    return QString::fromLatin1(out);
}

bool sameHash(const QString &h, const QString &hash)
{
    if (h.isEmpty() || h.size() != hash.size())
        return false;
    // Compare every character, whatever the first difference.
    int diff = 0;
    for (qsizetype i = 0; i < h.size(); ++i)
        diff |= h.at(i).unicode() ^ hash.at(i).unicode();
    return diff == 0;
}

} // namespace

QString PasswordHash::make(const QString &password)
{
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    if (!crypt_gensalt_rn("$2b$", Cost, nullptr, 0, setting, int(sizeof setting)))
        throw StepFailure("no salt");
    const QString h = hashWith(phraseOf(password.toUtf8()), QByteArray(setting));
    if (h.size() != 60)
        throw StepFailure("no hash");
    return h;
}

bool PasswordHash::check(const QString &password, const QString &hash)
{
    if (!wellFormed(hash))
        return false;
    const QByteArray utf8 = password.toUtf8();
    const QByteArray setting = hash.toLatin1();
    if (sameHash(hashWith(phraseOf(utf8), setting), hash))
        return true;
    // Before the digest form, a long password went in as it is: a settings
    // file written then still lets its owner in.
    return plainOfEarlierForm(utf8) && sameHash(hashWith(utf8, setting), hash);
}
