#include "RecOpzStampa.h"

#include "common/RecordBuffer.h"

QByteArray RecOpzStampa::toBytes() const
{
    RecordBuffer b(Length);
    b.setRaw(0, Orientamento);
    b.setInt16(1, RighePaginaVerticale);
    b.setInt16(3, RighePagina);
    b.setRaw(5, Riserva1);
    b.setRaw(35, Riserva2);
    b.setRaw(39, Riserva3);
    b.setRaw(43, Riserva4);
    b.setRaw(47, Riserva5);
    b.setRaw(51, Riserva6);
    return b.bytes();
}

RecOpzStampa RecOpzStampa::fromBytes(const QByteArray &bytes)
{
    const RecordBuffer b(bytes);
    RecOpzStampa r;
    r.Orientamento = b.raw(0, 1);
    r.RighePaginaVerticale = b.int16(1);
    r.RighePagina = b.int16(3);
    r.Riserva1 = b.raw(5, 30);
    r.Riserva2 = b.raw(35, 4);
    r.Riserva3 = b.raw(39, 4);
    r.Riserva4 = b.raw(43, 4);
    r.Riserva5 = b.raw(47, 4);
    r.Riserva6 = b.raw(51, 4);
    return r;
}
