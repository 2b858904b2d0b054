/*
 * Drives the calendar child window of the program through real mouse and key events, on a fresh
 * program for each test. Each test opens the window with open(), which clicks the main window's
 * button and takes the form held by Forms::calendario(). It then works on the two calendars CAL1
 * and Cal2, the count label nrgg and the box Giorni. A date click in either calendar writes the
 * days from date 1 to date 2 into nrgg, while each change of the text in Giorni moves Cal2 to date
 * 1 plus that many days. clickDate() makes every date click a real change of the selection within
 * the month shown.
 */
#include "app/Forms.h"
#include "app/MDIForm1.h"
#include "app/Startup.h"
#include "calendar/Calendario.h"
#include "calendar/CasellaGiorni.h"
#include "common/Twips.h"
#include "rates/RateTable.h"
#include "shell/MainModule.h"
#include "shell/ProgramEnd.h"
#include "support/ProgramFixture.h"
#include "support/ScriptedDialogs.h"
#include "widgets/ChildWindows.h"

#include <QAction>
#include <QCalendarWidget>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

// The calendar tool in the main window, on a temporary data folder.
class TstCalendario : public ProgramFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void window();
    void commandsShowOneWindow();
    void dateClickShowsTheDays_data();
    void dateClickShowsTheDays();
    void typingMovesDate2AtEveryCharacter();
    void emptiedBoxSetsDate2ToDate1();
    void newDate1DoesNotMoveDate2();
    void dayCounts_data();
    void dayCounts();
    void groupedWhenNotEdited();

private:
    Calendario *open();
    void clickDate(QCalendarWidget *calendar, const QDate &date);

};

// Starts the temporary fixture before the program. The waits for exposure and activation let later
// focus changes and key clicks reach the widgets, and a failed wait ends the test before any step
// runs.
void TstCalendario::init()
{
    startFixture();
    main_ = Startup::run();
    QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
    main_->activateWindow();
    QApplication::setActiveWindow(main_.get());
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
}

// Undoes startFixture() after every test, so each test opens the calendar on a program of its own.
void TstCalendario::cleanup()
{
    stopFixture();
}

// Goes through the same button a user clicks, and returns whatever form Forms::calendario() holds
// after that click.
Calendario *TstCalendario::open()
{
    QTest::mouseClick(main_->SSCommand23, Qt::LeftButton);
    return Forms::calendario().get();
}

// A click with the mouse on the day of `date`, from another day of its month.
void TstCalendario::clickDate(QCalendarWidget *calendar, const QDate &date)
{
    // The grid of days is taken to be the calendar's QTableView child; without it no cell can be
    // located.
    auto *view = calendar->findChild<QTableView *>();
    QVERIFY(view);
    // Selecting the target first turns the calendar to its month and makes it the view's current
    // index, which gives the rectangle of its cell.
    calendar->setSelectedDate(date);
    const QRect cell = view->visualRect(view->currentIndex());
    QVERIFY(cell.isValid());
    // Moving the selection to a neighbour in the same month keeps that page, and so the cell, in
    // place, while making the click a real change of selection: day 1 steps forward to day 2, and
    // any other day steps back one.
    calendar->setSelectedDate(date.day() > 1 ? date.addDays(-1) : date.addDays(1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    // The click must land on the cell found above and leave exactly that date selected.
    QCOMPARE(calendar->selectedDate(), date);
}

// Checks the window as laid out. Its size and the positions of its four controls come from twips,
// and its frame has no minimise or maximise buttons. Both calendars share one date range and open
// on today, the two outputs start empty, and the fixed captions are present.
void TstCalendario::window()
{
    Calendario *c = open();
    QVERIFY(c);
    QCOMPARE(c->windowTitle(), QStringLiteral("Calendario"));
    QCOMPARE(c->size(), QSize(Twips::toPixels(5730), Twips::toPixels(6720)));
    auto *frame = qobject_cast<QMdiSubWindow *>(ChildWindows::frame(c));
    QVERIFY(frame);
    QVERIFY(!(frame->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(frame->contentsRect().size(), c->size()); // the frame fits the window
    QCOMPARE(c->CAL1->objectName(), QStringLiteral("CAL1"));
    QCOMPARE(c->Cal2->objectName(), QStringLiteral("Cal2"));
    QCOMPARE(c->nrgg->objectName(), QStringLiteral("nrgg"));
    QCOMPARE(c->Giorni->objectName(), QStringLiteral("Giorni"));
    for (QCalendarWidget *cal : {c->CAL1, c->Cal2}) {
        QCOMPARE(cal->minimumDate(), QDate(1753, 1, 1));
        QCOMPARE(cal->maximumDate(), QDate(9999, 12, 31));
        QCOMPARE(cal->selectedDate(), QDate::currentDate());
    }
    QCOMPARE(c->CAL1->pos(), QPoint(Twips::toPixels(120), Twips::toPixels(720)));
    QCOMPARE(c->Cal2->pos(), QPoint(Twips::toPixels(120), Twips::toPixels(3360)));
    QCOMPARE(c->nrgg->pos(), QPoint(Twips::toPixels(1080), Twips::toPixels(6240)));
    QCOMPARE(c->Giorni->pos(), QPoint(Twips::toPixels(3960), Twips::toPixels(6240)));
    QCOMPARE(c->nrgg->text(), QString());
    QCOMPARE(c->Giorni->text(), QString());
    QStringList labels;
    for (const QLabel *l : c->findChildren<QLabel *>())
        labels << l->text();
    // Each caption only has to appear on some label; the failure message names the one that is
    // missing.
    for (const char *text : {"Calendario", "Calendario 1", "Calendario 2", "nr.  giorni tra data 1 e data 2",
                             "data 2 = data1 + nr giorni"})
        QVERIFY2(labels.contains(QString::fromUtf8(text)), text);
}

// The button and the Cal action share one window. A second command reuses it, keeps its dates and
// brings its frame forward. Only after the frame is closed does the next command build a new
// window, starting on today.
void TstCalendario::commandsShowOneWindow()
{
    Calendario *c = open();
    c->CAL1->setSelectedDate(QDate(2000, 1, 1));
    main_->Cal->trigger();
    QCOMPARE(Forms::calendario().get(), c);
    QCOMPARE(c->CAL1->selectedDate(), QDate(2000, 1, 1)); // not loaded again
    QCOMPARE(main_->area->activeSubWindow(), ChildWindows::frame(c));
    ChildWindows::frame(c)->close();
    // Closing the frame must unload the form, not just hide it.
    QVERIFY(!Forms::calendario().isLoaded());
    main_->Cal->trigger();
    QCOMPARE(Forms::calendario().get()->CAL1->selectedDate(), QDate::currentDate());
}

void TstCalendario::dateClickShowsTheDays_data()
{
    QTest::addColumn<QDate>("date1");
    QTest::addColumn<QDate>("date2");
    QTest::addColumn<bool>("clickFirst"); // the click in CAL1 or in Cal2
    QTest::addColumn<QString>("days");
    // Each row clicks one calendar after setting the other, and nrgg must show
    // date1.daysTo(date2), which is negative when date 2 comes first.
    QTest::newRow("today in CAL1") << QDate::currentDate() << QDate::currentDate() << true << "0";
    QTest::newRow("today in Cal2") << QDate::currentDate() << QDate::currentDate() << false << "0";
    QTest::newRow("leap day, one back") << QDate(2024, 3, 1) << QDate(2024, 2, 29) << false << "-1";
    QTest::newRow("leap day, from CAL1") << QDate(2024, 3, 1) << QDate(2024, 2, 29) << true << "-1";
    // The span crosses a leap day, so one year ahead is 366 days, not 365.
    QTest::newRow("a year ahead") << QDate(2023, 3, 1) << QDate(2024, 3, 1) << false << "366";
    // The two ends of the calendars' range, so the count is the largest a click can produce.
    QTest::newRow("whole range") << QDate(1753, 1, 1) << QDate(9999, 12, 31) << true << "3012153";
}

void TstCalendario::dateClickShowsTheDays()
{
    QFETCH(QDate, date1);
    QFETCH(QDate, date2);
    QFETCH(bool, clickFirst);
    QFETCH(QString, days);
    Calendario *c = open();
    // The other calendar is set without a click, so only the click under test can fill nrgg.
    if (clickFirst) {
        c->Cal2->setSelectedDate(date2);
        clickDate(c->CAL1, date1);
    } else {
        c->CAL1->setSelectedDate(date1);
        clickDate(c->Cal2, date2);
    }
    QCOMPARE(c->nrgg->text(), days);
}

// Every key typed in Giorni moves Cal2 at once, counting from date 1, while nrgg keeps the count
// of the last date click.
void TstCalendario::typingMovesDate2AtEveryCharacter()
{
    Calendario *c = open();
    const QDate date1(2024, 2, 10);
    clickDate(c->CAL1, date1);
    QCOMPARE(c->nrgg->text(), QString::number(date1.daysTo(QDate::currentDate())));
    const QString shown = c->nrgg->text();
    c->Giorni->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(c->Giorni, Qt::Key_3);
    QCOMPARE(c->Cal2->selectedDate(), date1.addDays(3));
    QTest::keyClick(c->Giorni, Qt::Key_0);
    // Thirty days from the tenth of a leap February: 19 days reach its 29th and 11 more give the
    // 11th of March.
    QCOMPARE(c->Cal2->selectedDate(), QDate(2024, 3, 11));
    QCOMPARE(c->nrgg->text(), shown); // only a date click counts the days
    QTest::keyClick(c->Giorni, Qt::Key_Backspace);
    // Deleting the 0 leaves 3, so date 2 goes back to date 1 plus 3 days.
    QCOMPARE(c->Cal2->selectedDate(), date1.addDays(3));
}

// Typing -45 moves date 2 back 45 days. Emptying the box then makes date 2 equal to date 1 again,
// instead of leaving it where it was.
void TstCalendario::emptiedBoxSetsDate2ToDate1()
{
    Calendario *c = open();
    const QDate date1(2031, 7, 15);
    c->CAL1->setSelectedDate(date1);
    c->Giorni->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(c->Giorni, QStringLiteral("-45"));
    QCOMPARE(c->Cal2->selectedDate(), date1.addDays(-45));
    c->Giorni->selectAll();
    QTest::keyClick(c->Giorni, Qt::Key_Backspace);
    QCOMPARE(c->Giorni->text(), QString());
    QCOMPARE(c->Cal2->selectedDate(), date1);
    // The calendar turns to the month of its new date.
    QCOMPARE(c->Cal2->monthShown(), 7);
    QCOMPARE(c->Cal2->yearShown(), 2031);
}

// Only the box moves date 2. A new date 1 leaves date 2 in place and only recounts nrgg, and the
// next change of the box counts from the new date 1.
void TstCalendario::newDate1DoesNotMoveDate2()
{
    Calendario *c = open();
    // On a freshly opened window date 1 is today, so setText() alone, with no key typed, puts Cal2
    // ten days past today.
    c->Giorni->setText(QStringLiteral("10"));
    const QDate date2 = QDate::currentDate().addDays(10);
    QCOMPARE(c->Cal2->selectedDate(), date2);
    clickDate(c->CAL1, QDate(2020, 5, 5));
    QCOMPARE(c->Cal2->selectedDate(), date2);
    QCOMPARE(c->nrgg->text(), QString::number(QDate(2020, 5, 5).daysTo(date2)));
    // The next change of the box moves it from the new date 1.
    c->Giorni->setText(QStringLiteral("1"));
    QCOMPARE(c->Cal2->selectedDate(), QDate(2020, 5, 6));
}

void TstCalendario::dayCounts_data()
{
    QTest::addColumn<QDate>("date1");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date2"); // invalid: date 2 stays where it was
    const QDate d(2024, 2, 28);
    QTest::newRow("negative") << d << "-3" << QDate(2024, 2, 25);
    QTest::newRow("over the leap day") << d << "2" << QDate(2024, 3, 1);
    // Only the number at the start of the text counts and the rest is ignored, so 12 giorni moves
    // 12 days.
    QTest::newRow("number at the start") << d << "12 giorni" << QDate(2024, 3, 11);
    QTest::newRow("leading blank") << d << " 7" << QDate(2024, 3, 6);
    QTest::newRow("no number") << d << "abc" << d;
    QTest::newRow("lone minus") << d << "-" << d;
    // A dot is a decimal point and the fraction is cut toward zero: 1.9 gives 1 and -1.5 gives -1.
    QTest::newRow("fraction dropped") << d << "1.9" << QDate(2024, 2, 29);
    QTest::newRow("negative fraction dropped") << d << "-1.5" << QDate(2024, 2, 27);
    // A comma ends the number instead, so 2,9 counts 2 days.
    QTest::newRow("comma ends the number") << d << "2,9" << QDate(2024, 3, 1);
    QTest::newRow("exponent") << d << "1e2" << d.addDays(100);
    QTest::newRow("last day") << QDate(9999, 12, 30) << "1" << QDate(9999, 12, 31);
    // A result past the end of the calendars' range is no date at all, and Cal2 keeps its place.
    QTest::newRow("past the last day") << QDate(9999, 12, 30) << "2" << QDate();
    QTest::newRow("first day") << QDate(1753, 1, 2) << "-1" << QDate(1753, 1, 1);
    QTest::newRow("before the first day") << QDate(1753, 1, 2) << "-2" << QDate();
    // Counts far beyond any day count also give no date.
    QTest::newRow("huge") << d << "99999999999999999999" << QDate();
    QTest::newRow("huge negative") << d << "-99999999999999999999" << QDate();
    QTest::newRow("exponent beyond any number") << d << "1e999" << QDate();
}

void TstCalendario::dayCounts()
{
    QFETCH(QDate, date1);
    QFETCH(QString, text);
    QFETCH(QDate, date2);
    Calendario *c = open();
    c->CAL1->setSelectedDate(date1);
    // Cal2 starts on a date that no row expects, so a row that gives no date shows that Cal2 did
    // not move.
    const QDate before(2000, 6, 15);
    c->Cal2->setSelectedDate(before);
    // The text is set without focus or typing, the same way the box's own changes are applied.
    c->Giorni->setText(text);
    QCOMPARE(c->Cal2->selectedDate(), date2.isValid() ? date2 : before);
    // The static spostata() must return the date the window applied, and an invalid date where
    // Cal2 stayed put.
    QCOMPARE(Calendario::spostata(date1, text), date2);
    // No text in the table may close or unload the form.
    QVERIFY(Forms::calendario().isLoaded());
}

// While Giorni has focus it shows the text as typed. Out of focus it shows the grouped form, and
// testo() still returns the typed text.
void TstCalendario::groupedWhenNotEdited()
{
    Calendario *c = open();
    const QDate today = QDate::currentDate();
    c->Giorni->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(c->Giorni, QStringLiteral("1000"));
    QCOMPARE(c->Giorni->text(), QStringLiteral("1000"));
    QCOMPARE(c->Cal2->selectedDate(), today.addDays(1000));

    // Leaving the box shows the count grouped, without moving date 2 again.
    c->Cal2->setSelectedDate(today);
    // Cal2 is put back on today first, so any move caused by the regrouping on leaving the box
    // would show up as a changed date.
    QTest::keyClick(c->Giorni, Qt::Key_Tab);
    QVERIFY(!c->Giorni->hasFocus());
    QCOMPARE(c->Giorni->text(), QStringLiteral("1.000"));
    // The grouped text is only for display; testo() keeps the digits that the count was read from.
    QCOMPARE(c->Giorni->testo(), QStringLiteral("1000"));
    QCOMPARE(c->Cal2->selectedDate(), today);
    // Back in the box: the number as typed.
    c->Giorni->setFocus(Qt::OtherFocusReason);
    QCOMPARE(c->Giorni->text(), QStringLiteral("1000"));
    QCOMPARE(c->Cal2->selectedDate(), today);

    // A text set while the box is not edited is shown grouped at once.
    c->CAL1->setFocus(Qt::OtherFocusReason);
    c->Giorni->setText(QStringLiteral("-2500"));
    QCOMPARE(c->Giorni->text(), QStringLiteral("-2.500"));
    // Cal2 moves the full 2500 days back even though the box now shows a dot.
    QCOMPARE(c->Cal2->selectedDate(), today.addDays(-2500));

    // formato() groups a plain run of digits by threes from the right, using dots. Text with
    // anything else in it, numbers under four digits and the empty string come back unchanged.
    QCOMPARE(CasellaGiorni::formato(QStringLiteral("1234567")), QStringLiteral("1.234.567"));
    QCOMPARE(CasellaGiorni::formato(QStringLiteral("12")), QStringLiteral("12"));
    QCOMPARE(CasellaGiorni::formato(QStringLiteral("12 giorni")), QStringLiteral("12 giorni"));
    QCOMPARE(CasellaGiorni::formato(QStringLiteral("1.5")), QStringLiteral("1.5"));
    QCOMPARE(CasellaGiorni::formato(QString()), QString());
}

// QTEST_MAIN creates the application object that the widgets need before the test slots run.
QTEST_MAIN(TstCalendario)
#include "tst_calendario.moc"
