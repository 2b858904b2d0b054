#pragma once

#include <QFile>
#include <QString>

// Whether a shared library whose file name contains part is mapped into
// this process now (from /proc/self/maps).
inline bool isMapped(const QString &part)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = maps.readAll();
    for (const QByteArray &line : text.split('\n')) {
        const int slash = line.lastIndexOf('/');
        if (slash >= 0 && QString::fromLocal8Bit(line.mid(slash + 1)).contains(part))
            return true;
    }
    return false;
}
