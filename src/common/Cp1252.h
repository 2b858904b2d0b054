#pragma once

#include <QByteArray>
#include <QString>

// The Windows-1252 code page of the data files, converted through iconv
// (read into tables once a run).
// A character the code page lacks is written as "?"; a byte the code page
// leaves undefined reads as the Unicode replacement character.
class Cp1252
{
public:
    static QByteArray encode(const QString &text);
    static QString decode(const QByteArray &bytes);
};
