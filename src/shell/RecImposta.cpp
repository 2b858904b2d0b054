#include "RecImposta.h"

#include "common/RecordBuffer.h"
#include "common/RecordLayout.h"
#include "common/Testo.h"

namespace {

const RecordLayout<RecImposta> &layout()
{
    static const RecordLayout<RecImposta> fields(RecImposta::Length, {
        {0, &RecImposta::Riserva1, 60},
        {60, &RecImposta::Riserva2, 15},
        {75, &RecImposta::Valuta, 25},
        {100, &RecImposta::Decimali},
        {102, &RecImposta::NomeUtente, 30},
        {132, &RecImposta::PasswordUtente, 10},
        {142, &RecImposta::AccessoConPassword},
        {144, &RecImposta::HashPassword, 60},
        {204, &RecImposta::Riserva4, 5},
        {209, &RecImposta::Riserva5, 5},
        {214, &RecImposta::Riserva6, 4},
    });
    return fields;
}

} // namespace

RecImposta RecImposta::maiScritto()
{
    RecImposta r;
    r.Decimali = 2;
    return r;
}

QString RecImposta::nomeUtente() const
{
    QString nome = RecordBuffer(NomeUtente).text(0, int(NomeUtente.size()));
    const qsizetype nul = nome.indexOf(QChar(0));
    if (nul >= 0)
        nome.truncate(nul);
    return senzaSpazi(nome);
}

void RecImposta::setNomeUtente(const QString &nome)
{
    NomeUtente = RecordBuffer::fixedText(nome, int(NomeUtente.size()));
}

bool RecImposta::nomeUtenteValido(const QString &digitato) const
{
    return !NomeUtente.contains('\0') && senzaSpazi(digitato) == nomeUtente();
}

QByteArray RecImposta::toBytes() const
{
    return layout().toBytes(*this);
}

RecImposta RecImposta::fromBytes(const QByteArray &bytes)
{
    return layout().fromBytes(bytes);
}
