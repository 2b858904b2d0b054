#include "Cp1252.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>
#include <vector>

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

    // Converts one whole input from the initial state; returns false when a
    // character cannot be converted (the output then holds what was
    // converted before it).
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

// The code page read once from iconv: the text of every byte, and the byte
// of every character that a byte reads as. Anything else is asked of iconv
// character by character, through a converter that each thread opens once.
class Tables
{
public:
    static const Tables &get()
    {
        static const Tables tables;
        return tables;
    }

    const QString &decoded(unsigned char b) const { return decoded_[b]; }

    // The byte of a character, when a byte reads as it.
    bool encoded(char16_t c, char &b) const
    {
        if (c < latin_.size()) {
            if (latin_[c] < 0)
                return false;
            b = char(latin_[c]);
            return true;
        }
        const auto it = std::lower_bound(others_.begin(), others_.end(), std::make_pair(c, '\0'));
        if (it == others_.end() || it->first != c)
            return false;
        b = it->second;
        return true;
    }

private:
    Tables()
    {
        latin_.fill(-1);
        Converter conv("UTF-8", "WINDOWS-1252");
        std::vector<std::pair<char16_t, char>> all;
        for (int i = 0; i < 256; ++i) {
            const char b = char(i);
            QByteArray one;
            // The bytes that the code page leaves without a letter (81, 8D,
            // 8F, 90, 9D) read as the control character of the same number,
            // as Windows reads them, and are written back as they were.
            decoded_[std::size_t(i)] =
                conv.convert(&b, 1, one) ? QString::fromUtf8(one) : QString(QChar(char16_t(i)));
            if (decoded_[std::size_t(i)].size() == 1)
                all.emplace_back(decoded_[std::size_t(i)].at(0).unicode(), b);
        }
        // A character that two bytes read as is left to iconv.
        std::sort(all.begin(), all.end());
        for (std::size_t i = 0; i < all.size(); ++i) {
            const bool twice = (i > 0 && all[i - 1].first == all[i].first)
                || (i + 1 < all.size() && all[i + 1].first == all[i].first);
            if (twice)
                continue;
            if (all[i].first < latin_.size())
                latin_[all[i].first] = short(static_cast<unsigned char>(all[i].second));
            else
                others_.push_back(all[i]);
        }
    }

    std::array<QString, 256> decoded_;
    std::array<short, 256> latin_;                 // U+0000 to U+00FF
    std::vector<std::pair<char16_t, char>> others_; // sorted
};

// The byte of the character that starts at `i` (two units for a surrogate
// pair), which `len` gets the length of; false when the code page lacks it.
bool encodedAt(const QString &text, qsizetype i, char &b, qsizetype &len)
{
    const QChar c = text.at(i);
    len = 1;
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        len = 2;
    else if (c.isSurrogate())
        return false; // a half without its other half is no character at all
    else if (Tables::get().encoded(c.unicode(), b))
        return true;
    thread_local Converter conv("WINDOWS-1252", "UTF-8");
    const QByteArray utf8 = text.mid(i, len).toUtf8();
    QByteArray one;
    if (!conv.convert(utf8.constData(), std::size_t(utf8.size()), one) || one.size() != 1)
        return false;
    b = one.at(0);
    return true;
}

} // namespace

QByteArray Cp1252::encode(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    // One character at a time, so that an unmappable one becomes "?" and the
    // rest keeps its place.
    qsizetype len = 1;
    for (qsizetype i = 0; i < text.size(); i += len) {
        char b = 0;
        if (!encodedAt(text, i, b, len))
            b = '?';
        out += b;
    }
    return out;
}

qsizetype Cp1252::firstUnmappable(const QString &text)
{
    qsizetype len = 1;
    for (qsizetype i = 0; i < text.size(); i += len) {
        char b = 0;
        if (!encodedAt(text, i, b, len))
            return i;
    }
    return -1;
}

QString Cp1252::decode(const QByteArray &bytes)
{
    const Tables &tables = Tables::get();
    QString out;
    out.reserve(bytes.size());
    for (const char b : bytes)
        out += tables.decoded(static_cast<unsigned char>(b));
    return out;
}
