/*
 * Every typed accessor funnels through raw and setRaw, which touch only bytes inside the buffer;
 * integers and floats are converted to and from little-endian, and text is converted through
 * Cp1252, with fixedText giving it its exact width.
 */
#include "RecordBuffer.h"

#include "Cp1252.h"

#include <QtEndian>

#include <cstring>

qint16 RecordBuffer::int16(int offset) const
{
    const QByteArray b = raw(offset, 2);
    return qFromLittleEndian<qint16>(b.constData());
}

void RecordBuffer::setInt16(int offset, qint16 value)
{
    char b[2];
    qToLittleEndian<qint16>(value, b);
    setRaw(offset, QByteArray(b, 2));
}

float RecordBuffer::single(int offset) const
{
    const QByteArray b = raw(offset, 4);
    const quint32 bits = qFromLittleEndian<quint32>(b.constData());
    float f;
    // Copies the little-endian bits into the float instead of casting the pointer, so the bytes
    // are reinterpreted without aliasing.
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

void RecordBuffer::setSingle(int offset, float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    char b[4];
    qToLittleEndian<quint32>(bits, b);
    setRaw(offset, QByteArray(b, 4));
}

QByteArray RecordBuffer::raw(int offset, int width) const
{
    // Starts as zeros, so bytes outside the buffer read as 0: offset -1, width 2 gives 0 followed
    // by byte 0.
    QByteArray out(width, '\0');
    for (int i = 0; i < width; ++i) {
        const int at = offset + i;
        if (at >= 0 && at < bytes_.size())
            out[i] = bytes_.at(at);
    }
    return out;
}

void RecordBuffer::setRaw(int offset, const QByteArray &value)
{
    for (int i = 0; i < value.size(); ++i) {
        const int at = offset + i;
        if (at >= 0 && at < bytes_.size())
            bytes_[at] = value.at(i);
    }
}

QString RecordBuffer::text(int offset, int width) const
{
    return Cp1252::decode(raw(offset, width));
}

void RecordBuffer::setText(int offset, int width, const QString &value)
{
    setRaw(offset, fixedText(value, width));
}

QByteArray RecordBuffer::fixedText(const QString &value, int width)
{
    // Cut after encoding, so width counts bytes; "AB" at width 4 becomes "AB  ".
    QByteArray b = Cp1252::encode(value).left(width);
    if (b.size() < width)
        b.append(width - b.size(), ' ');
    return b;
}
