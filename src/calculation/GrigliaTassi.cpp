#include "GrigliaTassi.h"

#include "ContoCorrenteDati.h"
#include "common/Arith.h"
#include "common/ItalianNumber.h"
#include "common/NumberFormat.h"
#include "common/Step.h"
#include "rates/RateTable.h"

#include <QDate>

#include <algorithm>

double GrigliaTassi::usura(double &tasso, bool nuovaNorma)
{
    double t = 0;
    if (nuovaNorma)
        t = tasso < 16 ? tasso * 0.25 + tasso + 4 : tasso + 8;
    else
        t = tasso * 1.5;
    tasso = t;
    return ItalianNumber::read(NumberFormat::format(t, QStringLiteral("##.00")));
}

std::array<QString, 4> GrigliaTassi::chiaviTrimestre(const QDate &dal)
{
    const QString anno = dal.toString(QStringLiteral("dd/MM/yyyy")).right(4);
    std::array<QString, 4> chiavi;
    for (int i = 1; i <= 4; ++i)
        chiavi[std::size_t(i - 1)] = QLatin1Char(' ') + QString::number(i) + anno;
    return chiavi;
}

namespace {

// All three brackets, and the means, back to "0": a quarter that the lookup
// does not find shows no figure of an earlier calculation.
void azzera(ContoCorrenteDati &d)
{
    const QString zero = QStringLiteral("0");
    for (std::size_t fascia = 0; fascia < 3; ++fascia) {
        d.TS[fascia].fill(zero);
        d.TU[fascia].fill(zero);
    }
    d.TSM = zero;
    d.TUM = zero;
    d.TSM2 = zero;
    d.TUM2 = zero;
}

// Column `colonna` (0 to 3) of one bracket from one average rate. An
// average of 0 is no rate (a period typed with other categories only, or a
// bracket the period did not have): its threshold shows "0", as a box
// without a figure does, and neither the means nor the threshold choice
// take it.
void riempi(ContoCorrenteDati &d, int fascia, int colonna, float medio)
{
    const auto f = std::size_t(fascia);
    const auto c = std::size_t(colonna);
    Step::run([&] { d.TS[f][c] = NumberFormat::plainSingle(medio); });
    if (medio == 0) {
        d.TU[f][c] = QStringLiteral("0");
        return;
    }
    Step::run([&] {
        double argomento = medio; // a scratch copy, widened to double
        d.TU[f][c] = NumberFormat::plain(GrigliaTassi::usura(argomento, d.nuovaNorma));
    });
}

// Column `colonna` from the averages of the category: brackets 1 and 2, and
// bracket 3 where the category has one, else "NN" in it. False when there is
// no category to fill.
bool riempiColonna(ContoCorrenteDati &d, int colonna, const RecTassi &r)
{
    auto dueFasce = [&](float primo, float secondo) {
        riempi(d, 0, colonna, primo);
        riempi(d, 1, colonna, secondo);
        d.TS[2][std::size_t(colonna)] = QStringLiteral("NN");
        d.TU[2][std::size_t(colonna)] = QStringLiteral("NN");
    };
    switch (d.categoria) {
    case CategoriaConto::ContoCorrente:
        dueFasce(r.Medio1, r.Medio2);
        return true;
    case CategoriaConto::SenzaAffidamento:
        dueFasce(r.Medio7, r.Medio8);
        return true;
    case CategoriaConto::Anticipi:
        riempi(d, 0, colonna, r.Medio3);
        riempi(d, 1, colonna, r.Medio4);
        riempi(d, 2, colonna, r.Medio6);
        return true;
    case CategoriaConto::Nessuna:
        break;
    }
    return false;
}

} // namespace

GrigliaTassi::Trovati GrigliaTassi::cerca(ContoCorrenteDati &d, const std::array<QString, 4> &chiavi,
                                          const RateTable &tabella)
{
    Trovati trovati{};
    const int ultimo = std::min<int>(tabella.NumTassi, RateTable::MaxPeriodi);
    for (const QString &chiaveGrezza : chiavi) {
        const QString chiave = chiaveGrezza.trimmed();
        for (int k = 1; k <= ultimo; ++k) {
            const RecTassi &r = tabella.TabTassi[std::size_t(k)];
            if (r.periodo() != chiave)
                continue;
            // the column is the quarter digit the key starts with
            const int colonna = chiave.left(1).toInt() - 1;
            if (colonna >= 0 && colonna < 4 && riempiColonna(d, colonna, r))
                trovati[std::size_t(colonna)] = true;
        }
    }
    return trovati;
}

void GrigliaTassi::medie(ContoCorrenteDati &d)
{
    auto conta = [](const ContoCorrenteDati::Riga &riga) {
        qint16 n = 0;
        for (const QString &s : riga)
            if (s != QLatin1String("0"))
                ++n;
        return n == 0 ? qint16(1) : n;
    };
    const qint16 nA = conta(d.TS[0]);
    const qint16 nB = conta(d.TS[1]);

    // Summed in single precision, quarter 1 to quarter 4.
    auto media = [](const ContoCorrenteDati::Riga &riga, qint16 n) {
        float somma = float(ItalianNumber::readPlain(riga[0]));
        for (std::size_t q = 1; q < 4; ++q)
            somma = somma + float(ItalianNumber::readPlain(riga[q]));
        const float m = somma / float(n);
        Arith::checked(m);
        return m;
    };
    float medioA = 0, sogliaA = 0, medioB = 0, sogliaB = 0;
    Step::run([&] { medioA = media(d.TS[0], nA); });
    Step::run([&] { sogliaA = media(d.TU[0], nA); });
    Step::run([&] { medioB = media(d.TS[1], nB); });
    Step::run([&] { sogliaB = media(d.TU[1], nB); });

    const QString formato = QStringLiteral("##.000");
    d.TSM = NumberFormat::formatSingle(medioA, formato);
    d.TUM = NumberFormat::formatSingle(sogliaA, formato);
    d.TSM2 = NumberFormat::formatSingle(medioB, formato);
    d.TUM2 = NumberFormat::formatSingle(sogliaB, formato);
}

GrigliaTassi::Trovati GrigliaTassi::compila(ContoCorrenteDati &d, const RateTable &tabella)
{
    azzera(d);
    std::array<QString, 4> chiavi;
    Trovati trovati{};
    Step::run([&] { chiavi = chiaviTrimestre(d.dal); });
    Step::run([&] { trovati = cerca(d, chiavi, tabella); });
    Step::run([&] { medie(d); });
    return trovati;
}
