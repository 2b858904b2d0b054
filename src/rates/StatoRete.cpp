#include "StatoRete.h"

namespace {

// Route flags of the kernel's routing tables.
constexpr unsigned PercorsoAttivo = 0x0001;  // RTF_UP
constexpr unsigned PercorsoRifiuto = 0x0200; // RTF_REJECT: "unreachable" and the like

bool tuttiZero(const QByteArray &campo)
{
    return !campo.isEmpty() && campo.count('0') == campo.size();
}

bool perIlLoopback(const QList<StatoRete::Interfaccia> &interfacce, const QByteArray &nome)
{
    if (nome == "lo")
        return true;
    for (const StatoRete::Interfaccia &i : interfacce) {
        if (i.loopback && i.nome.toUtf8() == nome)
            return true;
    }
    return false;
}

// Whether one line of a routing table is a usable default route: to every
// destination, in use, not a rejection, and not by loopback.
bool predefinito(const QList<StatoRete::Interfaccia> &interfacce, const QByteArray &destinazione,
                 const QByteArray &prefisso, const QByteArray &flag, const QByteArray &dispositivo)
{
    bool ok = false;
    const unsigned f = flag.toUInt(&ok, 16);
    return ok && tuttiZero(destinazione) && tuttiZero(prefisso) && (f & PercorsoAttivo) && !(f & PercorsoRifiuto)
        && !perIlLoopback(interfacce, dispositivo);
}

bool predefinitoIpv4(const QList<StatoRete::Interfaccia> &interfacce, const QByteArray &tabella)
{
    // "Iface Destination Gateway Flags RefCnt Use Metric Mask MTU Window IRTT",
    // after a line of headings.
    const QList<QByteArray> righe = tabella.split('\n');
    for (qsizetype r = 1; r < righe.size(); ++r) {
        const QList<QByteArray> c = righe.at(r).simplified().split(' ');
        if (c.size() >= 8 && predefinito(interfacce, c.at(1), c.at(7), c.at(3), c.at(0)))
            return true;
    }
    return false;
}

bool predefinitoIpv6(const QList<StatoRete::Interfaccia> &interfacce, const QByteArray &tabella)
{
    // "destination prefix source prefix next-hop metric refcount use flags
    // device", with no headings.
    for (const QByteArray &riga : tabella.split('\n')) {
        const QList<QByteArray> c = riga.simplified().split(' ');
        if (c.size() >= 10 && predefinito(interfacce, c.at(0), c.at(1), c.at(8), c.at(9)))
            return true;
    }
    return false;
}

} // namespace

bool StatoRete::collegato() const
{
    bool interfaccia = false;
    for (const Interfaccia &i : interfacce)
        interfaccia = interfaccia || (i.attiva && !i.loopback && i.indirizzo);
    if (!interfaccia)
        return false;
    if (percorsi.isNull() && percorsiIpv6.isNull())
        return true;
    return predefinitoIpv4(interfacce, percorsi) || predefinitoIpv6(interfacce, percorsiIpv6);
}
