#include "StatoConnessione.h"

#include "ServerTassi.h"
#include "SessioneCurl.h"

#include <curl/curl.h>

bool StatoConnessione(const QString &server, int attesaMs)
{
    const ServerTassi s = ServerTassi::leggi(server);
    if (!s.valido())
        return false;
    SessioneCurl::inizializza();
    CURL *curl = curl_easy_init();
    if (!curl)
        return false;
    // libcurl resolves the name (within the time allowed) and opens the TCP
    // connection; with CONNECT_ONLY a plain "http" address stops right there
    // and sends nothing, whatever the server is.
    const QByteArray url = s.url(QStringLiteral("http"));
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http");
    curl_easy_setopt(curl, CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(attesaMs));
    const CURLcode esito = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    return esito == CURLE_OK;
}
