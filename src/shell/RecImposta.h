#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The settings record, one record of 218 bytes in "Imposta.DAT". Text fields
// are kept as their raw bytes (Windows-1252, blank-padded), so that what was
// read is written back unchanged; the user name, which the settings dialog
// shows and the login compares, is read and set through nomeUtente() and
// setNomeUtente().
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

    // The record that a settings file never written stands for: the
    // settings dialog's own design values (2 decimals), no login.
    static RecImposta maiScritto();

    // The user name: the field's text up to its first NUL character,
    // without the blanks at either end.
    QString nomeUtente() const;
    // The name as typed, cut or padded with blanks to the field's width.
    void setNomeUtente(const QString &nome);
    // Whether a typed name is the stored one, both without the blanks at
    // either end. A field that holds a NUL byte was not written whole by a
    // save, and no typed name matches it.
    bool nomeUtenteValido(const QString &digitato) const;

    QByteArray toBytes() const;
    static RecImposta fromBytes(const QByteArray &bytes);
};
