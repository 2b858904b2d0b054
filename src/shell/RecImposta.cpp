#include "RecImposta.h"

#include "common/RecordBuffer.h"

QByteArray RecImposta::toBytes() const
{
    RecordBuffer b(Length);
    b.setRaw(0, Riserva1);
    b.setRaw(60, Riserva2);
    b.setRaw(75, Valuta);
    b.setInt16(100, Decimali);
    b.setRaw(102, NomeUtente);
    b.setRaw(132, PasswordUtente);
    b.setInt16(142, AccessoConPassword);
    b.setRaw(144, HashPassword);
    b.setRaw(204, Riserva4);
    b.setRaw(209, Riserva5);
    b.setRaw(214, Riserva6);
    return b.bytes();
}

RecImposta RecImposta::fromBytes(const QByteArray &bytes)
{
    const RecordBuffer b(bytes);
    RecImposta r;
    r.Riserva1 = b.raw(0, 60);
    r.Riserva2 = b.raw(60, 15);
    r.Valuta = b.raw(75, 25);
    r.Decimali = b.int16(100);
    r.NomeUtente = b.raw(102, 30);
    r.PasswordUtente = b.raw(132, 10);
    r.AccessoConPassword = b.int16(142);
    r.HashPassword = b.raw(144, 60);
    r.Riserva4 = b.raw(204, 5);
    r.Riserva5 = b.raw(209, 5);
    r.Riserva6 = b.raw(214, 4);
    return r;
}
