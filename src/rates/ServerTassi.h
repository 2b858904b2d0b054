#pragma once

#include <QString>

// The rate server's address as the settings give it: a host name or address,
// optionally followed by ":port" (an IPv6 address with a port in brackets,
// "[::1]:2121"). Without a port the FTP port, 21. Blanks and tabs around it
// are dropped, as VRN.ini drops them; other white space makes it invalid.
//
// Only letters, digits, dots, hyphens and underscores make a host name (and
// hex digits, colons and dots an IPv6 address), so that nothing in the
// setting can change what the address names.
struct ServerTassi
{
    static constexpr int PortaFtp = 21;

    QString host;
    int porta = PortaFtp;
    bool ipv6 = false;

    // Whether the setting was a valid address.
    bool valido() const { return !host.isEmpty(); }

    static ServerTassi leggi(const QString &impostazione);

    // "ftp://host:port/" followed by the remote file name.
    QByteArray url(const QString &schema, const QString &file = QString()) const;
};
