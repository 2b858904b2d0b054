#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The settings record, one record of 218 bytes in "Imposta.DAT". Text fields
// are kept as their raw bytes so that what was read is written back
// unchanged; the accessors convert from and to the code page.
struct RecImposta
{
    static constexpr int Length = 218;
    static constexpr const char *FileName = "Imposta.DAT";

    QByteArray Riserva1 = QByteArray(60, '\0');
    QByteArray Riserva2 = QByteArray(15, '\0');
    QByteArray Valuta = QByteArray(25, '\0');
    qint16 Decimali = 0;
    QByteArray NomeUtente = QByteArray(30, '\0');
    QByteArray PasswordUtente = QByteArray(10, '\0');
    qint16 AccessoConPassword = 0;
    QByteArray HashPassword = QByteArray(60, '\0');
    QByteArray Riserva4 = QByteArray(5, '\0');
    QByteArray Riserva5 = QByteArray(5, '\0');
    QByteArray Riserva6 = QByteArray(4, '\0');

    QByteArray toBytes() const;
    static RecImposta fromBytes(const QByteArray &bytes);
};
