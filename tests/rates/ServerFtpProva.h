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
//
// Started with Tls::Offerta it offers TLS with a self-signed certificate
// made for the run (pyftpdlib's TLS handler, on pyOpenSSL), which no client
// trusts.
//
// avviaOstile() starts a hostile server instead, on the same account and
// folder: it falls silent at one point of the session, holding the
// connection open, or trickles the files it sends.
class ServerFtpProva
{
public:
    enum class Tls { Nessuna, Offerta };

    static constexpr const char *Utente = "tassi";
    static constexpr const char *Password = "prova-segreta";

    ~ServerFtpProva() { ferma(); }

    // Starts the server and waits until it accepts connections.
    bool avvia(Tls tls = Tls::Nessuna)
    {
        if (!cartella_.isValid() || !certificato_.isValid())
            return false;
        porta_ = portaLibera();
        if (porta_ == 0)
            return false;
        if (tls == Tls::Nessuna) {
            return parti({QStringLiteral("-m"), QStringLiteral("pyftpdlib"), QStringLiteral("-i"),
                          QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(porta_),
                          QStringLiteral("-d"), cartella_.path(), QStringLiteral("-u"), QLatin1String(Utente),
                          QStringLiteral("-P"), QLatin1String(Password)});
        }
        return parti({QStringLiteral("-c"), QLatin1String(ServerTls), QString::number(porta_), cartella_.path(),
                      QLatin1String(Utente), QLatin1String(Password),
                      certificato_.filePath(QStringLiteral("server.pem"))});
    }

    // Starts a hostile server. `comportamento` is "saluto" (no greeting
    // ever comes), "lento" (each file comes about one byte every half
    // second) or an FTP command at which the server falls silent for good,
    // reading on without answering ("AUTH" is first accepted, so that the
    // client's TLS handshake gets no answer).
    bool avviaOstile(const QString &comportamento)
    {
        if (!cartella_.isValid())
            return false;
        porta_ = portaLibera();
        if (porta_ == 0)
            return false;
        return parti({QStringLiteral("-c"), QLatin1String(ServerOstile), QString::number(porta_), cartella_.path(),
                      QLatin1String(Utente), QLatin1String(Password), comportamento});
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
    bool parti(const QStringList &argomenti)
    {
        processo_.setProgram(QStringLiteral("/usr/bin/python3"));
        processo_.setArguments(argomenti);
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

    static constexpr const char *ServerTls = R"(
import sys
from OpenSSL import crypto
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import TLS_FTPHandler
from pyftpdlib.servers import FTPServer
port, folder, user, password, pem = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5]
key = crypto.PKey()
key.generate_key(crypto.TYPE_RSA, 2048)
cert = crypto.X509()
cert.get_subject().CN = "127.0.0.1"
cert.set_serial_number(1)
cert.gmtime_adj_notBefore(0)
cert.gmtime_adj_notAfter(3600)
cert.set_issuer(cert.get_subject())
cert.set_pubkey(key)
cert.sign(key, "sha256")
with open(pem, "wb") as f:
    f.write(crypto.dump_privatekey(crypto.FILETYPE_PEM, key))
    f.write(crypto.dump_certificate(crypto.FILETYPE_PEM, cert))
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, folder, perm="elr")
TLS_FTPHandler.certfile = pem
TLS_FTPHandler.authorizer = authorizer
FTPServer(("127.0.0.1", port), TLS_FTPHandler).serve_forever()
)";

    static constexpr const char *ServerOstile = R"(
import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer
port, folder, user, password, hostile = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5]

class Trickle(ThrottledDTPHandler):
    write_limit = 2

class Hostile(FTPHandler):
    silent = False
    def handle(self):
        if hostile == "saluto":
            self.silent = True
        else:
            super().handle()
    def collect_incoming_data(self, data):
        if not self.silent:
            super().collect_incoming_data(data)
    def found_terminator(self):
        if self.silent:
            self._in_buffer = []
            self._in_buffer_len = 0
        else:
            super().found_terminator()
    def pre_process_command(self, line, cmd, arg):
        if cmd == hostile:
            if cmd == "AUTH":
                self.respond("234 AUTH accepted.")
            self.silent = True
            return
        super().pre_process_command(line, cmd, arg)

authorizer = DummyAuthorizer()
authorizer.add_user(user, password, folder, perm="elr")
Hostile.authorizer = authorizer
if hostile == "lento":
    Hostile.dtp_handler = Trickle
FTPServer(("127.0.0.1", port), Hostile).serve_forever()
)";

    QTemporaryDir cartella_;
    QTemporaryDir certificato_;
    QProcess processo_;
    int porta_ = 0;
};
