/*
 * Builds the rate-table listing texts from a stored RecTassi. The period key gives the year and
 * quarter, and each line joins fixed labels with rates formatted through NumberFormat to five
 * characters. The column tables give the character spans the heading lines up with.
 */
#include "ElencoTassi.h"

#include "CaselleTassi.h"

#include "common/NumberFormat.h"
#include "common/RecordBuffer.h"
#include "common/Testo.h"

namespace {

const QString Cinque = QStringLiteral("@@@@@");

// The places of line A as shown: " 1° trim. 2011  1° S. " and then the
// rates, five characters each with two blanks between them.
constexpr int Periodo = 1;
constexpr int LunghezzaPeriodo = 13;
constexpr int Scaglione = 16;
constexpr int LunghezzaScaglione = 5;
// 28 counts from the start of the full line, including its 6-character prefix, so rates start at
// character 22 of the shown line, then 29, 36 and so on every 7.
constexpr int PrimoTasso = 28 - ElencoTassi::LunghezzaPrefisso;
constexpr int LunghezzaTasso = 5;
constexpr int PassoTassi = LunghezzaTasso + 2;
constexpr int Tassi = 7;
const QString DueDecimali = QStringLiteral("#0.00");

QString chiaveGrezza(const RecTassi &r)
{
    // The stored key holds the quarter digit first, then the four characters of the year.
    return RecordBuffer(r.Periodo).text(0, 5);
}

} // namespace

QString ElencoTassi::anno(const RecTassi &r)
{
    return chiaveGrezza(r).right(4);
}

QString ElencoTassi::trimestre(const RecTassi &r)
{
    return chiaveGrezza(r).left(1);
}

QString ElencoTassi::tasso(double valore)
{
    return NumberFormat::formatText(NumberFormat::format(valore, DueDecimali), Cinque);
}

QString ElencoTassi::tassoSingolo(float valore)
{
    return NumberFormat::formatText(NumberFormat::formatSingle(valore, DueDecimali), Cinque);
}

QStringList ElencoTassi::righe(const RecTassi &r)
{
    const QString y = anno(r);
    const QString q = trimestre(r);
    const QString sep = QStringLiteral("  ");
    // The thresholds of the overdrafts are never stored: derived from the
    // stored average, in double precision, as the window derives them.
    const double soglia7 = CaselleTassi::sogliaDi(double(r.Medio7));
    const double soglia8 = CaselleTassi::sogliaDi(double(r.Medio8));

    QString a = y + q + QStringLiteral("A") + QStringLiteral(" ") + q + QStringLiteral("° trim. ") + y
        + QStringLiteral("  1° S. ") + tassoSingolo(r.Medio1) + sep + tassoSingolo(r.Soglia1) + sep
        + tassoSingolo(r.Medio7) + sep + tasso(soglia7) + sep + tassoSingolo(r.Medio3) + sep
        + tassoSingolo(r.Soglia3) + sep + tassoSingolo(r.Soglia5);
    // Lines B and C leave the period column blank and put their bracket at character 16 and their
    // rates under those of line A.
    QString b = y + q + QStringLiteral("B") + QStringLiteral("                2° S. ") + tassoSingolo(r.Medio2)
        + sep + tassoSingolo(r.Soglia2) + sep + tassoSingolo(r.Medio8) + sep + tasso(soglia8) + sep
        + tassoSingolo(r.Medio4) + sep + tassoSingolo(r.Soglia4);
    // Its 28 further blanks put Medio6 at character 50, under the fifth rate of line A.
    QString c = y + q + QStringLiteral("C")
        + QStringLiteral("                3° S.                             ") + tassoSingolo(r.Medio6) + sep
        + tassoSingolo(r.Soglia6);
    // Line D is a rule of 100 dashes that closes the period.
    QString d = y + q + QStringLiteral("D") + QString(100, QLatin1Char('-'));
    return {a, b, c, d};
}

QString ElencoTassi::voce(const RecTassi &r)
{
    return anno(r) + QStringLiteral(" ") + trimestre(r) + QStringLiteral("° trim. ");
}

QString ElencoTassi::chiaveVoce(const QString &voce)
{
    // mid(5, 1) takes the quarter digit that follows the year and its blank.
    return senzaSpazi(voce.mid(5, 1) + senzaSpazi(voce.left(4)));
}

QList<ElencoTassi::Colonna> ElencoTassi::colonneTassi()
{
    QList<Colonna> c{{Periodo, LunghezzaPeriodo}, {Scaglione, LunghezzaScaglione}};
    for (int i = 0; i < Tassi; ++i)
        c.append({PrimoTasso + i * PassoTassi, LunghezzaTasso});
    return c;
}

QList<ElencoTassi::Colonna> ElencoTassi::colonneCategorie()
{
    QList<Colonna> c;
    for (int i = 0; i < 3; ++i)
        c.append({PrimoTasso + 2 * i * PassoTassi, PassoTassi + LunghezzaTasso});
    return c;
}
