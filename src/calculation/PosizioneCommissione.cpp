#include "PosizioneCommissione.h"

#include "ContoCorrenteDati.h"
#include "common/ItalianNumber.h"
#include "common/NumberFormat.h"
#include "common/Step.h"

namespace {

double n(const QString &text)
{
    return ItalianNumber::read(text);
}

} // namespace

void PosizioneCommissione::latoInteressi(ContoCorrenteDati &d)
{
    if (d.ComMS == QLatin1String("0"))
        return;
    d.Line22 = true;
    d.Line27 = false;
    Step::run([&] { d.TInt = NumberFormat::plain(n(d.IntSc) + n(d.CMSc) + n(d.ECCSC)); });
    Step::run([&] { d.TSpes = NumberFormat::plain(n(d.SpeseSc) + n(d.OneriSc)); });
}

void PosizioneCommissione::latoSpese(ContoCorrenteDati &d)
{
    if (d.ComMS2 == QLatin1String("0"))
        return;
    d.Line27 = true;
    d.Line22 = false;
    Step::run([&] { d.TInt = NumberFormat::plain(n(d.IntSc) + n(d.ECCSC)); });
    Step::run([&] { d.TSpes = NumberFormat::plain(n(d.SpeseSc) + n(d.OneriSc) + n(d.CMSc)); });
}
