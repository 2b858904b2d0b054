#pragma once

#include <QDate>
#include <QWidget>

class CasellaGiorni;
class QCalendarWidget;
class QLabel;

// The calendar tool: two month calendars, the number of days from the first
// date to the second, and the second date moved to the first plus a number
// of days typed by the user.
class Calendario : public QWidget
{
    Q_OBJECT
public:
    static constexpr int WidthTwips = 5730;
    static constexpr int HeightTwips = 6720;

    // The dates both calendars can show.
    static QDate primaData() { return QDate(1753, 1, 1); }
    static QDate ultimaData() { return QDate(9999, 12, 31); }

    explicit Calendario(QWidget *parent = nullptr);

    // Both dates become today; the day count and the day box start empty.
    void load();

    // The first date plus the days that `testo` starts with (whole days, the
    // fraction dropped); an invalid date when the result lies outside the
    // calendars' range.
    static QDate spostata(const QDate &data1, const QString &testo);

    QLabel *lblTitolo = nullptr;
    QCalendarWidget *CAL1 = nullptr;
    QCalendarWidget *Cal2 = nullptr;
    QLabel *nrgg = nullptr;
    CasellaGiorni *Giorni = nullptr;

    // The window's own fixed size, which its frame in the main window keeps.
    QSize sizeHint() const override;

private:
    void DateClick();
    void Giorni_Change();
};
