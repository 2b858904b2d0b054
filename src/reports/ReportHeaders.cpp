#include "ReportHeaders.h"

namespace {

QStringList header(const char *title)
{
    const QString dashes(ReportHeaders::DashLength, QLatin1Char('-'));
    return {dashes, QLatin1String(title), dashes};
}

} // namespace

QStringList ReportHeaders::TestataTrimestre()
{
    // Columns: quarter, average rate, rate, threshold, excess, interest and
    // its rate, maximum-overdraft commission and its rate, over-limit charges
    // and their rate, fees and their rate, other charges and their rate.
    return header(" Trim."
                  "    ind. medio"
                  " VRN.Tot"
                  " Soglia"
                  " Supero"
                  "     Interessi"
                  " VRN In."
                  " C. Max Scop."
                  " VRN CMS"
                  "   Ecc.ext."
                  " VRN Ecc."
                  "   Spese"
                  "  VRN SP."
                  "    Oneri"
                  " VRN On.");
}

QStringList ReportHeaders::TestataPeriodo()
{
    return header("   dal"
                  "      al"
                  "       ind. medio"
                  " VRN.Tot"
                  "     Interessi"
                  " VRN In."
                  " C. Max Scop."
                  " VRN CMS"
                  "   Ecc.ext."
                  " VRN Ecc."
                  "     Spese"
                  "  VRN SP."
                  "      Oneri"
                  " VRN On.");
}
