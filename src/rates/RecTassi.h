#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The rates of one period (one quarter of one year): the average rates of
// each category and amount bracket and the threshold rates derived from
// them, as percentages in single precision. 67 packed bytes in the rate file.
struct RecTassi
{
    static constexpr int Length = 67;

    qint16 NumRec = 0;
    QByteArray Periodo = QByteArray(5, '\0'); // "12011": quarter digit + year
    float Medio7 = 0, Medio8 = 0, Medio1 = 0, Medio2 = 0;
    float Medio3 = 0, Medio4 = 0, Medio5 = 0, Medio6 = 0;
    float Soglia1 = 0, Soglia2 = 0, Soglia3 = 0;
    float Soglia4 = 0, Soglia5 = 0, Soglia6 = 0;
    QByteArray Riserva1 = QByteArray(1, '\0');
    QByteArray Riserva2 = QByteArray(3, '\0');

    // The key blank-padded or cut to five characters.
    void setPeriodo(const QString &key);
    // The key with the blanks at both ends trimmed.
    QString periodo() const;

    // Whether a quarter and a year make a key that the calculation looks
    // up: a quarter digit "1" to "4" and a year of four digits.
    static bool periodoValido(const QString &trimestre, const QString &anno);

    QByteArray toBytes() const;
    static RecTassi fromBytes(const QByteArray &bytes);
};
