#pragma once

#include <QElapsedTimer>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

// A real FTP server on loopback for the download tests: Debian's pyftpdlib
// on a free port, with one account and a temporary folder of its own. It
// listens on 127.0.0.1 only and is stopped when the object goes.
class ServerFtpProva
{
public:
    static constexpr const char *Utente = "tassi";
    static constexpr const char *Password = "prova-segreta";

    ~ServerFtpProva() { ferma(); }

    // Starts the server and waits until it accepts connections.
    bool avvia()
    {
        if (!cartella_.isValid())
            return false;
        porta_ = portaLibera();
        if (porta_ == 0)
            return false;
        processo_.setProgram(QStringLiteral("/usr/bin/python3"));
        processo_.setArguments({QStringLiteral("-m"), QStringLiteral("pyftpdlib"), QStringLiteral("-i"),
                                QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(porta_),
                                QStringLiteral("-d"), cartella_.path(), QStringLiteral("-u"),
                                QLatin1String(Utente), QStringLiteral("-P"), QLatin1String(Password)});
        // The server logs every session on its error channel: kept quiet.
        processo_.setStandardOutputFile(QProcess::nullDevice());
        processo_.setStandardErrorFile(QProcess::nullDevice());
        processo_.start();
        if (!processo_.waitForStarted(10000))
            return false;
        QElapsedTimer attesa;
        attesa.start();
        while (attesa.elapsed() < 15000) {
            if (processo_.state() != QProcess::Running)
                return false;
            QTcpSocket prova;
            prova.connectToHost(QHostAddress::LocalHost, quint16(porta_));
            if (prova.waitForConnected(300))
                return true;
            QThread::msleep(100);
        }
        return false;
    }

    void ferma()
    {
        if (processo_.state() == QProcess::NotRunning)
            return;
        processo_.terminate();
        if (!processo_.waitForFinished(5000)) {
            processo_.kill();
            processo_.waitForFinished(5000);
        }
    }

    int porta() const { return porta_; }
    QString indirizzo() const { return QStringLiteral("127.0.0.1:%1").arg(porta_); }
    // The folder the account sees after login.
    QString cartella() const { return cartella_.path(); }

    // A loopback port that nothing listens on (at the moment of asking).
    static int portaLibera()
    {
        QTcpServer s;
        if (!s.listen(QHostAddress::LocalHost, 0))
            return 0;
        return s.serverPort();
    }

private:
    QTemporaryDir cartella_;
    QProcess processo_;
    int porta_ = 0;
};
