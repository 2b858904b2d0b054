#include "RecTassi.h"

#include "common/RecordBuffer.h"
#include "common/Testo.h"

void RecTassi::setPeriodo(const QString &key)
{
    Periodo = RecordBuffer::fixedText(key, 5);
}

QString RecTassi::periodo() const
{
    // Blanks only: any other character, a tab or a no-break space
    // included, is part of the key.
    return senzaSpazi(RecordBuffer(Periodo).text(0, 5));
}

QByteArray RecTassi::toBytes() const
{
    RecordBuffer b(Length);
    b.setInt16(0, NumRec);
    b.setRaw(2, Periodo);
    const float fields[] = {Medio7, Medio8, Medio1, Medio2, Medio3, Medio4, Medio5, Medio6,
                            Soglia1, Soglia2, Soglia3, Soglia4, Soglia5, Soglia6};
    int offset = 7;
    for (const float f : fields) {
        b.setSingle(offset, f);
        offset += 4;
    }
    b.setRaw(63, Riserva1);
    b.setRaw(64, Riserva2);
    return b.bytes();
}

RecTassi RecTassi::fromBytes(const QByteArray &bytes)
{
    const RecordBuffer b(bytes);
    RecTassi r;
    r.NumRec = b.int16(0);
    r.Periodo = b.raw(2, 5);
    float *fields[] = {&r.Medio7, &r.Medio8, &r.Medio1, &r.Medio2, &r.Medio3, &r.Medio4, &r.Medio5,
                       &r.Medio6, &r.Soglia1, &r.Soglia2, &r.Soglia3, &r.Soglia4, &r.Soglia5, &r.Soglia6};
    int offset = 7;
    for (float *f : fields) {
        *f = b.single(offset);
        offset += 4;
    }
    r.Riserva1 = b.raw(63, 1);
    r.Riserva2 = b.raw(64, 3);
    return r;
}
