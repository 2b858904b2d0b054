#pragma once

#include "RecordBuffer.h"

#include <QByteArray>
#include <QtGlobal>

#include <initializer_list>
#include <variant>
#include <vector>

// Where each field of a record type lies in its bytes, written once: the same
// table reads a record from its bytes and writes it to them, so the two ways
// cannot disagree. A number is a little-endian 16-bit integer or an IEEE
// single; any other field is kept as its raw bytes (text in the code page,
// reserved bytes), read at the table's width and written as it stands.
template <typename R>
class RecordLayout
{
public:
    struct Field
    {
        Field(int at, qint16 R::*field) : offset(at), member(field) {}
        Field(int at, float R::*field) : offset(at), member(field) {}
        Field(int at, QByteArray R::*field, int bytes) : offset(at), member(field), width(bytes) {}

        int offset;
        std::variant<qint16 R::*, float R::*, QByteArray R::*> member;
        int width = 0;
    };

    RecordLayout(int length, std::initializer_list<Field> fields) : length_(length), fields_(fields) {}

    QByteArray toBytes(const R &record) const
    {
        RecordBuffer b(length_);
        for (const Field &f : fields_) {
            if (const auto *number = std::get_if<qint16 R::*>(&f.member))
                b.setInt16(f.offset, record.**number);
            else if (const auto *single = std::get_if<float R::*>(&f.member))
                b.setSingle(f.offset, record.**single);
            else
                b.setRaw(f.offset, record.*std::get<QByteArray R::*>(f.member));
        }
        return b.bytes();
    }

    R fromBytes(const QByteArray &bytes) const
    {
        const RecordBuffer b(bytes);
        R record;
        for (const Field &f : fields_) {
            if (const auto *number = std::get_if<qint16 R::*>(&f.member))
                record.**number = b.int16(f.offset);
            else if (const auto *single = std::get_if<float R::*>(&f.member))
                record.**single = b.single(f.offset);
            else
                record.*std::get<QByteArray R::*>(f.member) = b.raw(f.offset, f.width);
        }
        return record;
    }

private:
    int length_;
    std::vector<Field> fields_;
};
