#include "ScaricaTassi.h"

#include "ServerTassi.h"
#include "LibCurl.h"
#include "common/Testo.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>

#include <sys/socket.h>

namespace {

constexpr long AttesaConnessione = 20;    // seconds to connect
constexpr long AttesaRisposta = 30;       // seconds for each answer of the server
constexpr long TempoMinimaVelocita = 60;  // a transfer below 1 byte a second for this long fails

// The bound of the sessions made from now on.
int &tempoMassimo()
{
    static int millisecondi = ScaricaTassi::TempoMassimo;
    return millisecondi;
}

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

void ScaricaTassi::impostaTempoMassimo(int millisecondi)
{
    tempoMassimo() = millisecondi > 0 ? millisecondi : TempoMassimo;
}

ScaricaTassi::ScaricaTassi() : bufferErrore_(CURL_ERROR_SIZE + 1, '\0'), restante_(tempoMassimo())
{
    if (const LibCurl *lib = LibCurl::apri())
        curl_ = lib->easy_init();
}

ScaricaTassi::~ScaricaTassi()
{
    if (curl_) {
        // Closing the open connection says goodbye to the server ("QUIT")
        // and then waits for its answer, with none of the session's bound:
        // the connection is closed for reading first, so that the goodbye
        // goes out and nothing is waited for.
        const LibCurl *lib = LibCurl::apri();
        auto *curl = static_cast<CURL *>(curl_);
        curl_socket_t presa = CURL_SOCKET_BAD;
        if (lib->easy_getinfo(curl, CURLINFO_ACTIVESOCKET, &presa) == CURLE_OK && presa != CURL_SOCKET_BAD)
            ::shutdown(presa, SHUT_RD);
        lib->easy_cleanup(curl);
    }
    azzeraPassword(password_);
}

void ScaricaTassi::impostaServer(const QString &server, const QString &utente, const QString &password)
{
    server_ = server;
    utente_ = utente.toUtf8();
    azzeraPassword(password_);
    password_ = password.toUtf8();
}

bool ScaricaTassi::indirizzo(const QString &remoto, QByteArray &url)
{
    // Blank as VRN.ini reads a value: only blanks and tabs at the ends are
    // dropped; any other white space names a server, if not a valid one.
    if (senzaAiLati(server_, spazioOTab).isEmpty()) {
        errore_ = QStringLiteral("il file VRN.ini non indica il server dei tassi");
        return false;
    }
    const ServerTassi s = ServerTassi::leggi(server_);
    if (!s.valido()) {
        errore_ = QStringLiteral("indirizzo del server non valido");
        return false;
    }
    url = s.url(QStringLiteral("ftp"), remoto);
    return true;
}

bool ScaricaTassi::connetti()
{
    // The folder the server gives the account, without any transfer.
    QByteArray url;
    return indirizzo(QString(), url) && esegui(url, nullptr);
}

bool ScaricaTassi::scarica(const QString &remoto, const QString &locale)
{
    QByteArray url;
    if (!indirizzo(remoto, url))
        return false;
    QFile file(locale);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        errore_ = file.errorString();
        return false;
    }
    const bool ok = esegui(url, &file);
    if (!file.flush() && ok) {
        errore_ = file.errorString();
        return false;
    }
    file.close();
    return ok;
}

bool ScaricaTassi::esegui(const QByteArray &url, void *destinazione)
{
    const LibCurl *lib = LibCurl::apri();
    if (!lib) {
        errore_ = QStringLiteral("libreria libcurl non disponibile: ") + LibCurl::erroreApertura();
        return false;
    }
    auto *curl = static_cast<CURL *>(curl_);
    if (!curl) {
        errore_ = QString::fromUtf8(lib->easy_strerror(CURLE_FAILED_INIT));
        return false;
    }
    // Every transfer of the session draws on one allowance of time, so that
    // the whole session ends within its bound whatever the server does:
    // stalls in the greeting, the login, the TLS handshake or a command, a
    // file sent a byte at a time.
    if (restante_ <= 0) {
        errore_ = QString::fromUtf8(lib->easy_strerror(CURLE_OPERATION_TIMEDOUT));
        return false;
    }
    std::fill(bufferErrore_.begin(), bufferErrore_.end(), '\0');
    lib->easy_setopt(curl, CURLOPT_ERRORBUFFER, bufferErrore_.data());
    lib->easy_setopt(curl, CURLOPT_URL, url.constData());
    lib->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    lib->easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    lib->easy_setopt(curl, CURLOPT_PROXY, "");
    lib->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib->easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(restante_));
    // A name that takes long to resolve is given up at once when the time is
    // over, instead of waiting for the system's resolver to finish.
    lib->easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    lib->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, AttesaConnessione);
    lib->easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, AttesaRisposta);
    lib->easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    lib->easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, TempoMinimaVelocita);
    lib->easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(DimensioneMassima));
    lib->easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
    if (!utente_.isEmpty()) {
        lib->easy_setopt(curl, CURLOPT_USERNAME, utente_.constData());
        lib->easy_setopt(curl, CURLOPT_PASSWORD, password_.constData());
    }
    lib->easy_setopt(curl, CURLOPT_NOBODY, destinazione ? 0L : 1L);
    lib->easy_setopt(curl, CURLOPT_WRITEFUNCTION, &scrivi);
    lib->easy_setopt(curl, CURLOPT_WRITEDATA, destinazione);

    QElapsedTimer durata;
    durata.start();
    const CURLcode esito = lib->easy_perform(curl);
    restante_ -= durata.elapsed();
    lib->easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    if (esito == CURLE_OK) {
        errore_.clear();
        return true;
    }
    const QString testo = QString::fromUtf8(bufferErrore_.constData());
    errore_ = testo.isEmpty() ? QString::fromUtf8(lib->easy_strerror(esito)) : testo;
    return false;
}
