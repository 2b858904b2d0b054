#pragma once

#include <QLineEdit>

// The box that receives a line taken out of a report list, "testo da
// inserire": it shows the line and lets the user change it before inserting
// it again.
//
// A line of any length is kept whole. The box itself shows only the first
// `MaxMostrati` characters of a longer one, since a line edit lays out and
// draws its whole text at every change and every blink of the cursor (a line
// of megabytes would freeze the window and take gigabytes). While the box
// still shows what it was given, riga() is the whole line; once the user
// changes it, riga() is the box's text.
class CasellaRiga : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr qsizetype MaxMostrati = 65536;

    explicit CasellaRiga(QWidget *parent = nullptr);

    void mostraRiga(const QString &riga);
    // The line to insert.
    QString riga() const;

private:
    QString riga_;     // the whole line last given
    QString mostrato_; // what the box showed of it
};
