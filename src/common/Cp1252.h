#pragma once

#include <QByteArray>
#include <QString>

// The Windows-1252 code page of the data files, converted through iconv
// (read into tables once a run).
// A character the code page lacks is written as "?", and so is half a
// surrogate pair that stands alone (the character after it is kept). The
// five bytes the code page leaves without a letter read, as on Windows, as
// the control characters U+0081, U+008D, U+008F, U+0090 and U+009D, and are
// written back as such.
class Cp1252
{
public:
    static QByteArray encode(const QString &text);
    // Where the first character that encode() would write as "?" starts (a
    // "?" itself is no such character); -1 when the text has none.
    static qsizetype firstUnmappable(const QString &text);
    static QString decode(const QByteArray &bytes);
};
