#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// One fixed-length record as its bytes: little-endian 16-bit integers, IEEE
// single floats and fixed-width Windows-1252 text, each at its offset.
// Reads outside the buffer see zeros; writes outside it are ignored.
class RecordBuffer
{
public:
    explicit RecordBuffer(int length) : bytes_(length, '\0') {}
    explicit RecordBuffer(const QByteArray &bytes) : bytes_(bytes) {}

    const QByteArray &bytes() const { return bytes_; }
    int length() const { return int(bytes_.size()); }

    qint16 int16(int offset) const;
    void setInt16(int offset, qint16 value);

    float single(int offset) const;
    void setSingle(int offset, float value);

    QByteArray raw(int offset, int width) const;
    void setRaw(int offset, const QByteArray &value); // exactly value.size() bytes

    // Text left-aligned and padded with blanks to the width, cut when longer.
    QString text(int offset, int width) const;
    void setText(int offset, int width, const QString &value);

    static QByteArray fixedText(const QString &value, int width);

private:
    QByteArray bytes_;
};
