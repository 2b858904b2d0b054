#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The computer's network as the connection check sees it: its interfaces
// and its routing tables. Whether the computer is connected at all is read
// from them alone; no server is asked, so a rate server that is down or
// misnamed is a failure of the login, not a missing connection.
struct StatoRete
{
    struct Interfaccia
    {
        QString nome;
        bool attiva = false;   // up, with its link running
        bool loopback = false;
        bool indirizzo = false; // holds at least one address
    };

    QList<Interfaccia> interfacce;
    // The IPv4 and IPv6 routing tables as the system writes them in
    // /proc/net/route and /proc/net/ipv6_route; null when a table could not
    // be read.
    QByteArray percorsi;
    QByteArray percorsiIpv6;

    // Connected: an interface other than loopback is up with an address,
    // and a default route leaves by an interface other than loopback. When
    // neither routing table can be read, the interfaces alone decide.
    bool collegato() const;
};
