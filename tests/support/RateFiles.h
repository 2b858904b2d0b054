#pragma once

#include "rates/RecTassi.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

// The two rate files as the program keeps them, for tests to write and
// read: "NtassiU.dat", one 67-byte record a period, numbered from 1 in the
// order given, and "NRectassiU.dat", the count as a little-endian 16-bit
// number.
namespace RateFiles {

// An example period: the quarter's key and the two averages of the current
// account given, the other averages a point or more above them.
inline RecTassi esempio(int quarter, int year, float medio1, float medio2)
{
    RecTassi r;
    r.setPeriodo(QString::number(quarter) + QString::number(year));
    r.Medio1 = medio1;
    r.Medio2 = medio2;
    r.Medio3 = medio1 + 2;
    r.Medio4 = medio2 + 2;
    r.Medio6 = medio1 + 3;
    r.Medio7 = medio1 + 1;
    r.Medio8 = medio2 + 1;
    return r;
}

inline QByteArray records(const QList<RecTassi> &periods)
{
    QByteArray bytes;
    qint16 k = 0;
    for (RecTassi r : periods) {
        r.NumRec = ++k;
        bytes += r.toBytes();
    }
    return bytes;
}

inline QByteArray count(int n)
{
    return QByteArray(1, char(n & 0xff)) + QByteArray(1, char((n >> 8) & 0xff));
}

inline bool writeFile(const QString &folder, const char *name, const QByteArray &bytes)
{
    QFile f(QDir(folder).filePath(QLatin1String(name)));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Both files, with n as the count (which may disagree with the records).
inline bool write(const QString &folder, const QList<RecTassi> &periods, int n)
{
    return writeFile(folder, "NtassiU.dat", records(periods)) && writeFile(folder, "NRectassiU.dat", count(n));
}

// Both files, with the count of the records given.
inline bool write(const QString &folder, const QList<RecTassi> &periods)
{
    return write(folder, periods, int(periods.size()));
}

// A file's bytes, empty when it cannot be read.
inline QByteArray read(const QString &folder, const char *name)
{
    QFile f(QDir(folder).filePath(QLatin1String(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace RateFiles
