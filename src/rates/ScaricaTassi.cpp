#include "ScaricaTassi.h"

#include "ServerTassi.h"
#include "SessioneCurl.h"

#include <QFile>

#include <curl/curl.h>

#include <algorithm>

namespace {

constexpr long AttesaConnessione = 20;    // seconds to connect
constexpr long AttesaRisposta = 30;       // seconds for each answer of the server
constexpr long TempoMinimaVelocita = 60;  // a transfer below 1 byte a second for this long fails

size_t scrivi(char *dati, size_t, size_t quanti, void *destinazione)
{
    auto *file = static_cast<QFile *>(destinazione);
    if (!file)
        return quanti; // nothing is expected: the login alone
    if (file->size() + qint64(quanti) > ScaricaTassi::DimensioneMassima)
        return 0;
    return file->write(dati, qint64(quanti)) == qint64(quanti) ? quanti : 0;
}

void azzeraPassword(QByteArray &p)
{
    std::fill(p.begin(), p.end(), '\0');
    p.clear();
}

} // namespace

ScaricaTassi::ScaricaTassi() : bufferErrore_(CURL_ERROR_SIZE + 1, '\0')
{
    SessioneCurl::inizializza();
    curl_ = curl_easy_init();
}

ScaricaTassi::~ScaricaTassi()
{
    if (curl_)
        curl_easy_cleanup(static_cast<CURL *>(curl_));
    azzeraPassword(password_);
}

void ScaricaTassi::impostaServer(const QString &server, const QString &utente, const QString &password)
{
    server_ = server;
    utente_ = utente.toUtf8();
    azzeraPassword(password_);
    password_ = password.toUtf8();
}

bool ScaricaTassi::connetti()
{
    // The folder the server gives the account, without any transfer.
    const ServerTassi s = ServerTassi::leggi(server_);
    if (!s.valido()) {
        errore_ = QStringLiteral("indirizzo del server non valido");
        return false;
    }
    return esegui(s.url(QStringLiteral("ftp")), nullptr);
}

bool ScaricaTassi::scarica(const QString &remoto, const QString &locale)
{
    const ServerTassi s = ServerTassi::leggi(server_);
    if (!s.valido()) {
        errore_ = QStringLiteral("indirizzo del server non valido");
        return false;
    }
    QFile file(locale);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        errore_ = file.errorString();
        return false;
    }
    const bool ok = esegui(s.url(QStringLiteral("ftp"), remoto), &file);
    if (!file.flush() && ok) {
        errore_ = file.errorString();
        return false;
    }
    file.close();
    return ok;
}

bool ScaricaTassi::esegui(const QByteArray &url, void *destinazione)
{
    auto *curl = static_cast<CURL *>(curl_);
    if (!curl) {
        errore_ = QString::fromUtf8(curl_easy_strerror(CURLE_FAILED_INIT));
        return false;
    }
    std::fill(bufferErrore_.begin(), bufferErrore_.end(), '\0');
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, bufferErrore_.data());
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, AttesaConnessione);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, AttesaRisposta);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, TempoMinimaVelocita);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(DimensioneMassima));
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
    if (!utente_.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, utente_.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password_.constData());
    }
    curl_easy_setopt(curl, CURLOPT_NOBODY, destinazione ? 0L : 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &scrivi);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, destinazione);

    const CURLcode esito = curl_easy_perform(curl);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    if (esito == CURLE_OK) {
        errore_.clear();
        return true;
    }
    const QString testo = QString::fromUtf8(bufferErrore_.constData());
    errore_ = testo.isEmpty() ? QString::fromUtf8(curl_easy_strerror(esito)) : testo;
    return false;
}
