#pragma once

#include <QByteArray>
#include <QString>

// An FTP session with the rate server, on libcurl. It logs in with the
// account of the settings, using TLS when the server offers it and plain FTP
// otherwise (a server that offers TLS must show a certificate the system
// trusts), and fetches files by name from the folder the server gives the
// account. The password goes to libcurl alone: it is never put in an
// address, a message or a log.
//
// The session's transfers share one allowance of time (TempoMassimo): the
// time spent waiting for the server counts, the time the user takes to answer
// a question between two transfers does not.
//
// After a failure, ultimoErrore() holds libcurl's text of it.
class ScaricaTassi
{
public:
    // The largest file accepted: far more than a table of 200 periods.
    static constexpr qint64 DimensioneMassima = 1024 * 1024;
    // The longest a whole session may take, in milliseconds, whatever the
    // server does: the login, every transfer and the goodbye together. A
    // transfer the time runs out in fails with libcurl's text of it.
    static constexpr int TempoMassimo = 2 * 60 * 1000;

    // The bound the sessions made from now on keep; tests lower it. 0 puts
    // TempoMassimo back.
    static void impostaTempoMassimo(int millisecondi);

    ScaricaTassi();
    ~ScaricaTassi();
    ScaricaTassi(const ScaricaTassi &) = delete;
    ScaricaTassi &operator=(const ScaricaTassi &) = delete;

    // The server ("host" or "host:port"), the account and its password.
    void impostaServer(const QString &server, const QString &utente, const QString &password);

    // Connects and logs in; the connection stays open for the transfers.
    bool connetti();

    // Fetches the remote file into the local path, replacing what the path
    // held; on failure the local file may hold a part of it.
    bool scarica(const QString &remoto, const QString &locale);

    QString ultimoErrore() const { return errore_; }

private:
    // The address of a remote file on the server of the settings (of the
    // account's folder for an empty name); false, with the message, when
    // the settings name no server or the setting is no valid address.
    bool indirizzo(const QString &remoto, QByteArray &url);
    bool esegui(const QByteArray &url, void *destinazione);

    void *curl_ = nullptr;
    QByteArray bufferErrore_;
    QString errore_;
    QString server_;
    QByteArray utente_;
    QByteArray password_;
    qint64 restante_; // milliseconds left for the transfers
};
