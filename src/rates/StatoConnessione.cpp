/*
 * Answers whether the computer is connected. A replacement check installed by
 * impostaStatoConnessione answers when one is set. Otherwise each interface's state is read from
 * Qt and the IPv4 and IPv6 routing tables from /proc, all into a StatoRete, and collegato()
 * decides.
 */
#include "StatoConnessione.h"

#include "StatoRete.h"

#include <QFile>
#include <QNetworkInterface>

namespace {

std::function<bool()> &sostituto()
{
    // Empty until impostaStatoConnessione stores a check, and storing an empty function brings
    // back the system's check.
    static std::function<bool()> f;
    return f;
}

// A table of /proc, null when it cannot be read. Files of /proc tell no
// size: read to their end, within a sane bound.
QByteArray tabella(const char *nome)
{
    QFile f{QString::fromLatin1(nome)};
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    // A readable file with nothing in it is turned into an empty but non-null array, so only a
    // table that cannot be opened is null.
    const QByteArray testo = f.read(4 * 1024 * 1024);
    return testo.isNull() ? QByteArray("") : testo;
}

StatoRete delSistema()
{
    StatoRete s;
    const QList<QNetworkInterface> interfacce = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &i : interfacce) {
        StatoRete::Interfaccia r;
        r.nome = i.name();
        // An interface counts as active only when it is both up and running.
        r.attiva = i.flags().testFlag(QNetworkInterface::IsUp) && i.flags().testFlag(QNetworkInterface::IsRunning);
        r.loopback = i.flags().testFlag(QNetworkInterface::IsLoopBack);
        r.indirizzo = !i.addressEntries().isEmpty();
        s.interfacce.append(r);
    }
    s.percorsi = tabella("/proc/net/route");
    s.percorsiIpv6 = tabella("/proc/net/ipv6_route");
    return s;
}

} // namespace

bool StatoConnessione()
{
    if (sostituto())
        return sostituto()();
    return delSistema().collegato();
}

void impostaStatoConnessione(std::function<bool()> verifica)
{
    sostituto() = std::move(verifica);
}
