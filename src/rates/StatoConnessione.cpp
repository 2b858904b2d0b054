#include "StatoConnessione.h"

#include "ServerTassi.h"
#include "LibCurl.h"

bool StatoConnessione(const QString &server, int attesaMs)
{
    const ServerTassi s = ServerTassi::leggi(server);
    if (!s.valido())
        return false;
    const LibCurl *lib = LibCurl::apri();
    if (!lib)
        return false;
    CURL *curl = lib->easy_init();
    if (!curl)
        return false;
    // libcurl resolves the name (within the time allowed) and opens the TCP
    // connection; with CONNECT_ONLY a plain "http" address stops right there
    // and sends nothing, whatever the server is.
    const QByteArray url = s.url(QStringLiteral("http"));
    lib->easy_setopt(curl, CURLOPT_URL, url.constData());
    lib->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http");
    lib->easy_setopt(curl, CURLOPT_CONNECT_ONLY, 1L);
    lib->easy_setopt(curl, CURLOPT_PROXY, "");
    lib->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(attesaMs));
    const CURLcode esito = lib->easy_perform(curl);
    lib->easy_cleanup(curl);
    return esito == CURLE_OK;
}
