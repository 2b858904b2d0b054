/*
 * Turns the server setting into a host, a port and an IPv6 flag, and builds the ftp address from
 * them. A plain host name, with an optional port, is tried first. Then a bracketed IPv6 address
 * with an optional port is tried, and last a bare IPv6 address. A setting that matches none of
 * these, or has a port out of range, returns with an empty host, so valido() is false.
 */
#include "ServerTassi.h"

#include "common/Testo.h"

#include <QRegularExpression>
#include <QUrl>

ServerTassi ServerTassi::leggi(const QString &impostazione)
{
    ServerTassi s;
    // Only blanks and tabs around it are dropped, as VRN.ini drops them.
    const QString testo = senzaAiLati(impostazione, spazioOTab).toString();
    static const QRegularExpression nome(QStringLiteral("^([A-Za-z0-9._-]+)(?::([0-9]{1,5}))?$"));
    static const QRegularExpression v6(QStringLiteral("^\\[([0-9A-Fa-f:.]+)\\](?::([0-9]{1,5}))?$"));
    // The bare form has no port group, so "::1" matches here and keeps port 21.
    static const QRegularExpression v6nudo(QStringLiteral("^([0-9A-Fa-f]*:[0-9A-Fa-f:.]*)$"));

    QRegularExpressionMatch m = nome.match(testo);
    bool ipv6 = false;
    if (!m.hasMatch()) {
        m = v6.match(testo);
        ipv6 = true;
        if (!m.hasMatch())
            m = v6nudo.match(testo);
        if (!m.hasMatch())
            return s;
    }
    int porta = PortaFtp;
    // The check on lastCapturedIndex is needed because the bare IPv6 pattern has only one group. A
    // port of "0" or "70000" makes the setting invalid.
    if (m.lastCapturedIndex() >= 2 && !m.captured(2).isEmpty()) {
        porta = m.captured(2).toInt();
        if (porta < 1 || porta > 65535)
            return s;
    }
    s.host = m.captured(1);
    s.porta = porta;
    s.ipv6 = ipv6;
    return s;
}

QByteArray ServerTassi::url(const QString &schema, const QString &file) const
{
    const QString h = ipv6 ? QLatin1Char('[') + host + QLatin1Char(']') : host;
    // Percent-encoding turns characters such as "/" in the file name into escapes, so the name
    // cannot change the path of the address.
    return (schema + QStringLiteral("://") + h + QLatin1Char(':') + QString::number(porta) + QLatin1Char('/')
            + QString::fromLatin1(QUrl::toPercentEncoding(file)))
        .toLatin1();
}
