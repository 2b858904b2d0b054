#include "Cp1252.h"

#include <iconv.h>

#include <cerrno>

namespace {

class Converter
{
public:
    Converter(const char *to, const char *from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (cd_ != iconv_t(-1))
            iconv_close(cd_);
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    // Converts one whole input; returns false when a character cannot be
    // converted (the output then holds what was converted before it).
    bool convert(const char *in, std::size_t inLen, QByteArray &out)
    {
        if (cd_ == iconv_t(-1))
            return false;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char buf[256];
        char *src = const_cast<char *>(in);
        std::size_t left = inLen;
        while (left > 0) {
            char *dst = buf;
            std::size_t room = sizeof buf;
            const std::size_t r = iconv(cd_, &src, &left, &dst, &room);
            out.append(buf, qsizetype(dst - buf));
            if (r == std::size_t(-1) && errno != E2BIG)
                return false;
        }
        return true;
    }

private:
    iconv_t cd_;
};

} // namespace

QByteArray Cp1252::encode(const QString &text)
{
    Converter conv("WINDOWS-1252", "UTF-8");
    QByteArray out;
    // One character at a time, so that an unmappable one becomes "?" and the
    // rest keeps its place.
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype len = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray utf8 = text.mid(i, len).toUtf8();
        QByteArray one;
        if (conv.convert(utf8.constData(), std::size_t(utf8.size()), one) && one.size() == 1)
            out += one;
        else
            out += '?';
        i += len - 1;
    }
    return out;
}

QString Cp1252::decode(const QByteArray &bytes)
{
    Converter conv("UTF-8", "WINDOWS-1252");
    QString out;
    for (const char b : bytes) {
        QByteArray one;
        if (conv.convert(&b, 1, one))
            out += QString::fromUtf8(one);
        else
            out += QChar(QChar::ReplacementCharacter);
    }
    return out;
}
