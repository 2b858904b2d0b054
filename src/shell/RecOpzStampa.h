#pragma once

#include <QByteArray>
#include <QtGlobal>

// The print-options record, one record of 55 bytes in "OpzStampa.DAT".
struct RecOpzStampa
{
    static constexpr int Length = 55;
    static constexpr const char *FileName = "OpzStampa.DAT";

    QByteArray Orientamento = QByteArray(1, '\0'); // "1" portrait, "2" landscape
    qint16 RighePaginaVerticale = 0;
    qint16 RighePagina = 0;
    QByteArray Riserva1 = QByteArray(30, '\0');
    QByteArray Riserva2 = QByteArray(4, '\0');
    QByteArray Riserva3 = QByteArray(4, '\0');
    QByteArray Riserva4 = QByteArray(4, '\0');
    QByteArray Riserva5 = QByteArray(4, '\0');
    QByteArray Riserva6 = QByteArray(4, '\0');

    // The record that a print-options file never written stands for: the
    // settings dialog's own design values, portrait chosen, 70 lines a page
    // for the print of the preview and 45 for the report prints.
    static RecOpzStampa maiScritto();

    QByteArray toBytes() const;
    static RecOpzStampa fromBytes(const QByteArray &bytes);
};
