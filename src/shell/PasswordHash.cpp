#include "PasswordHash.h"

#include "common/StepFailure.h"

#include <crypt.h>

#include <cstring>
#include <memory>

namespace {

constexpr unsigned long Cost = 12;

QString hashWith(const QString &password, const QByteArray &setting)
{
    auto data = std::make_unique<crypt_data>();
    std::memset(data.get(), 0, sizeof(crypt_data));
    const QByteArray phrase = password.toUtf8();
    const char *out = crypt_rn(phrase.constData(), setting.constData(), data.get(), int(sizeof(crypt_data)));
    if (!out || out[0] == '*')
        return QString();
    return QString::fromLatin1(out);
}

} // namespace

QString PasswordHash::make(const QString &password)
{
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    if (!crypt_gensalt_rn("$2b$", Cost, nullptr, 0, setting, int(sizeof setting)))
        throw StepFailure("no salt");
    const QString h = hashWith(password, QByteArray(setting));
    if (h.size() != 60)
        throw StepFailure("no hash");
    return h;
}

bool PasswordHash::check(const QString &password, const QString &hash)
{
    const QString h = hashWith(password, hash.toLatin1());
    if (h.isEmpty() || h.size() != hash.size())
        return false;
    // Compare every character, whatever the first difference.
    int diff = 0;
    for (qsizetype i = 0; i < h.size(); ++i)
        diff |= h.at(i).unicode() ^ hash.at(i).unicode();
    return diff == 0;
}
