/*
 * Drives the rate window through its own controls, on rate files that RateFiles writes into a
 * temporary folder, with every message box answered and recorded by ScriptedDialogs. init resets
 * the MainModule and RateTable singletons, points the data path at that folder, writes two periods
 * out of time order and opens the window. cleanup tears down in the reverse order. The helpers
 * type through real key events, pick combo entries, recall a period the way a user pick does, and
 * read back the listing lines, their hidden keys and the period list. The checks compare the
 * controls, the table in memory and the bytes of NtassiU.dat (67 bytes a record) and
 * NRectassiU.dat (a two-byte count, low byte first).
 */
#include "rates/usurari.h"
#include "calculation/ContoCorrenteDati.h"
#include "calculation/GrigliaTassi.h"
#include "rates/ElencoTassi.h"
#include "rates/IntestazioneElenco.h"
#include "rates/RateTable.h"
#include "shell/MainModule.h"
#include "support/RateFiles.h"
#include "support/ScriptedDialogs.h"

#include <QtTest>

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QToolButton>

#include <memory>

// The rate-table window driven through its controls, on rate files the test
// writes into a temporary data folder.
class TstUsurari : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void loadFillsTheLists();
    void typingAndLeavingAnAverage();
    void keyFilter();
    void enterFollowsTheTabOrder();
    void leaveRules_data();
    void leaveRules();
    void typedThresholdKeptUntilItsAverageIsLeft();
    void saveNewPeriod();
    void saveExistingPeriod();
    void saveLeavesUnreadBoxesAtZero();
    void recallFillsEveryBox();
    void largeValueShiftsItsLine();
    void emptyKeyListed();
    void saveWithoutQuarterOrYear_data();
    void saveWithoutQuarterOrYear();
    void fullTableRefusesANewPeriod();
    void saveThatCannotBeWrittenChangesNothing();
    void unmatchedEntryChangesNothing();
    void clearRecallsTheFirstPeriod();
    void savedPeriodReachesTheCalculation();
    void headingsStandOverTheirColumns_data();
    void headingsStandOverTheirColumns();

private:
    // Looks a control up by object name and stops the whole run with qFatal when it is missing, so
    // a renamed control fails at once instead of through a null pointer.
    template <typename T = QWidget>
    T *w(const char *name) const
    {
        T *found = win_->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QLineEdit *box(const char *name) const { return w<QLineEdit>(name); }
    QString text(const char *name) const { return box(name)->text(); }
    // With leave true a Tab follows the keys, so the box's leave rules run, as they do when a user
    // moves on.
    void type(const char *name, const QString &keys, bool leave = true);
    void choose(const char *combo, const QString &entry);
    void recall(int index);
    void openWindow();
    void writeRates(const QList<RecTassi> &records);
    QByteArray fileBytes(const char *name) const;
    QStringList shownLines() const;
    QStringList prefixes() const;
    QStringList periodList() const;
    static RecTassi period(const QString &key, float base);

    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogs> dialogs_;
    std::unique_ptr<usurari> win_;
};

// Every rate is derived from base, so a recalled value shows both which box and which record it
// came from: base 20 gives Medio1 20.1, Medio5 2 and Soglia5 4, which a test reads back as
// "20,10", "2,00" and "4,00". The record has six thresholds and no seventh or eighth.
RecTassi TstUsurari::period(const QString &key, float base)
{
    RecTassi r;
    r.setPeriodo(key);
    r.Medio1 = base + 0.1f;
    r.Medio2 = base + 0.2f;
    r.Medio3 = base + 0.3f;
    r.Medio4 = base + 0.4f;
    r.Medio5 = base / 10;
    r.Medio6 = base + 0.6f;
    r.Medio7 = base + 0.7f;
    r.Medio8 = base + 0.8f;
    r.Soglia1 = base + 1.1f;
    r.Soglia2 = base + 1.2f;
    r.Soglia3 = base + 1.3f;
    r.Soglia4 = base + 1.4f;
    r.Soglia5 = base / 5;
    r.Soglia6 = base + 1.6f;
    return r;
}

void TstUsurari::writeRates(const QList<RecTassi> &records)
{
    // A failure here marks the test failed but only returns from this helper. The calling test
    // goes on.
    QVERIFY(RateFiles::write(dir_.path(), records));
}

QByteArray TstUsurari::fileBytes(const char *name) const
{
    return RateFiles::read(dir_.path(), name);
}

void TstUsurari::openWindow()
{
    // load reads the files under the data path, so the files must already be written when a test
    // opens a window.
    win_ = std::make_unique<usurari>();
    win_->load();
    // type() checks focus after setFocus and after Tab, and that only works in the active window.
    QApplication::setActiveWindow(win_.get());
    QVERIFY(QTest::qWaitForWindowActive(win_.get()));
}

void TstUsurari::init()
{
    QVERIFY(dir_.isValid());
    // dir_ lives for the whole run while init runs before every test, so the folder is emptied
    // here and each test starts with only the files it writes itself.
    QDir(dir_.path()).removeRecursively();
    QDir().mkpath(dir_.path());
    MainModule::instance().reset();
    // The data path is given with a trailing separator.
    MainModule::instance().PercorsoDati = dir_.path() + QLatin1Char('/');
    // Without this reset, load would keep whatever table the last test left in memory.
    RateTable::instance().reset();
    dialogs_ = std::make_unique<ScriptedDialogs>();
    // Stored in the order they were entered, not in time order.
    writeRates({period(QStringLiteral("22011"), 10), period(QStringLiteral("12012"), 20)});
    openWindow();
}

void TstUsurari::cleanup()
{
    // The window goes first, while the singletons and scripted dialogs it may still touch exist.
    win_.reset();
    dialogs_.reset();
    RateTable::instance().reset();
    MainModule::instance().reset();
}

void TstUsurari::type(const char *name, const QString &keys, bool leave)
{
    QLineEdit *b = box(name);
    b->setFocus(Qt::OtherFocusReason);
    QVERIFY(b->hasFocus());
    // Selecting everything and pressing Backspace empties the box through key events, so the key
    // filter sees every change.
    b->selectAll();
    QTest::keyClick(b, Qt::Key_Backspace);
    QTest::keyClicks(b, keys);
    if (leave) {
        QTest::keyClick(b, Qt::Key_Tab);
        // A box still holding focus means its leave rules never ran.
        QVERIFY(!b->hasFocus());
    }
}

void TstUsurari::choose(const char *combo, const QString &entry)
{
    auto *c = w<QComboBox>(combo);
    const int i = c->findText(entry);
    QVERIFY2(i >= 0, qPrintable(QStringLiteral("no entry ") + entry));
    c->setCurrentIndex(i);
}

void TstUsurari::recall(int index)
{
    auto *c = w<QComboBox>("Combo3");
    QVERIFY(index < c->count());
    // What the list does when the user picks an entry.
    c->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, which Qt emits only for a user's choice, so
    // the signal is emitted here by hand.
    emit c->activated(index);
}

QStringList TstUsurari::shownLines() const
{
    QStringList lines;
    for (int i = 0; i < win_->List1->count(); ++i)
        lines << win_->List1->item(i)->text();
    return lines;
}

QStringList TstUsurari::prefixes() const
{
    QStringList p;
    for (int i = 0; i < win_->List1->count(); ++i)
        p << win_->List1->item(i)->data(Qt::UserRole).toString();
    return p;
}

QStringList TstUsurari::periodList() const
{
    QStringList p;
    for (int i = 0; i < win_->Combo3->count(); ++i)
        p << win_->Combo3->itemText(i);
    return p;
}

void TstUsurari::loadFillsTheLists()
{
    QCOMPARE(win_->windowTitle(), QStringLiteral("interessi usurari"));
    QCOMPARE(w<QLabel>("Label2")->text(), QStringLiteral(" classi di importo   in euro"));
    auto *years = w<QComboBox>("Combo2");
    QCOMPARE(years->itemText(0), QStringLiteral("1997"));
    // The year list runs from 1997 to the current year, so it has the current year minus 1996
    // entries.
    QCOMPARE(years->itemText(years->count() - 1), QString::number(QDate::currentDate().year()));
    QCOMPARE(years->count(), QDate::currentDate().year() - 1997 + 1);
    auto *quarters = w<QComboBox>("Combo1");
    QCOMPARE(quarters->count(), 4);
    QCOMPARE(quarters->itemText(3), QStringLiteral("4"));
    // Nothing is chosen at start. Later saves depend on this, since a save with no quarter or year
    // is refused.
    for (const char *name : {"Combo1", "Combo2", "Combo3"}) {
        QCOMPARE(w<QComboBox>(name)->currentIndex(), -1);
        QCOMPARE(w<QComboBox>(name)->currentText(), QString());
    }
    // The boxes start out holding "0", with no decimals.
    QCOMPARE(text("TM4"), QStringLiteral("0"));
    QCOMPARE(text("TU8"), QStringLiteral("0"));

    // Periods in time order, whatever the order of the records.
    QCOMPARE(periodList(), QStringList({QStringLiteral("2011 2° trim. "), QStringLiteral("2012 1° trim. ")}));
    // Four lines per period. With two periods that makes eight keys, and with three, as in
    // saveNewPeriod, twelve.
    QCOMPARE(prefixes(), QStringList({"20112A", "20112B", "20112C", "20112D", "20121A", "20121B", "20121C",
                                      "20121D"}));
    // The prefix stays out of sight.
    QCOMPARE(shownLines().at(0).left(22), QStringLiteral(" 2° trim. 2011  1° S. "));
    // The fourth line of each period is a rule of 100 dashes.
    QCOMPARE(shownLines().at(3), QString(100, QLatin1Char('-')));
    QCOMPARE(win_->List1->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(w<QToolButton>("SSCommand6")->toolTip(), QStringLiteral("scarica tassi dal server"));
    QCOMPARE(w<QToolButton>("Pulisci")->toolTip(), QStringLiteral(" Cancella immissione "));
}

void TstUsurari::typingAndLeavingAnAverage()
{
    type("TM1", QStringLiteral("12.5"), false);
    // A full stop typed in the box comes out as a comma.
    QCOMPARE(text("TM1"), QStringLiteral("12,5"));
    QTest::keyClick(box("TM1"), Qt::Key_Tab);
    // Leaving the average formats it to two decimals and sets its threshold to 1.5 times the
    // average: 12.5 × 1.5 = 18.75.
    QCOMPARE(text("TM1"), QStringLiteral("12,50"));
    QCOMPARE(text("TU1"), QStringLiteral("18,75"));
}

void TstUsurari::keyFilter()
{
    type("TU3", QStringLiteral("7,5"), false);
    QLineEdit *b = box("TU3");
    // a second comma, typed or from a full stop, letters and signs are dropped
    QTest::keyClicks(b, QStringLiteral(",.ab-+ e"));
    QCOMPARE(b->text(), QStringLiteral("7,5"));
    // with the comma selected, a comma is still dropped
    b->selectAll();
    QTest::keyClick(b, Qt::Key_Comma);
    QCOMPARE(b->text(), QStringLiteral("7,5"));
    // Escape leaves the text as it is.
    QTest::keyClick(b, Qt::Key_Escape);
    QCOMPARE(b->text(), QStringLiteral("7,5"));
    QTest::keyClick(b, Qt::Key_End);
    // From "7,5" the two Backspaces remove "5" and then the comma, leaving "7". The full stop of
    // ".25" then passes as the only comma, giving "7,25".
    QTest::keyClick(b, Qt::Key_Backspace);
    QTest::keyClick(b, Qt::Key_Backspace);
    QTest::keyClicks(b, QStringLiteral(".25"));
    QCOMPARE(b->text(), QStringLiteral("7,25"));
}

void TstUsurari::enterFollowsTheTabOrder()
{
    // The Return order differs from the numbering: boxes 7 and 8 follow 2, then come 3, 4, 6 and
    // 5, each average before its threshold.
    const QStringList order{"TM1", "TU1", "TM2", "TU2", "TM7", "TU7", "TM8", "TU8",
                            "TM3", "TU3", "TM4", "TU4", "TM6", "TU6", "TM5", "TU5"};
    box("TM1")->setFocus(Qt::OtherFocusReason);
    // The loop stops at the last box, so where Return goes from TU5 is left unchecked.
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        QLineEdit *from = box(qPrintable(order.at(i)));
        QVERIFY(from->hasFocus());
        QTest::keyClick(from, Qt::Key_Return);
        QVERIFY2(box(qPrintable(order.at(i + 1)))->hasFocus(), qPrintable(order.at(i + 1)));
    }
    // The lists come before the boxes.
    w<QComboBox>("Combo2")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(box("TM1")->hasFocus());
    // The leave rules ran on the way: every average was "0".
    QCOMPARE(text("TM7"), QStringLiteral("0,00"));
    QCOMPARE(text("TU7"), QStringLiteral("0,00"));
}

void TstUsurari::leaveRules_data()
{
    // Each row names an average box, the text typed into it and the threshold box's text before
    // and after leaving it. The threshold box takes the same number as the average box.
    QTest::addColumn<QString>("average");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("thresholdBefore");
    QTest::addColumn<QString>("averageAfter");
    QTest::addColumn<QString>("thresholdAfter");
    QTest::newRow("emptied average becomes 0") << "TM3" << "" << "9,99" << "0" << "0,00";
    QTest::newRow("commission left empty stays empty") << "TM5" << "" << "3,33" << "" << "3,33";
    // 10.25 × 1.5 = 15.375, shown as 15,38.
    QTest::newRow("half a cent rounds away from zero") << "TM2" << "10,25" << "" << "10,25" << "15,38";
    QTest::newRow("commission with a number") << "TM5" << "0,5" << "" << "0,50" << "0,75";
    // 2.005 rounds to 2.01 first, and 2.01 × 1.5 = 3.015 shows as 3,02. Multiplying the typed
    // 2.005 would give 3.0075, which shows as 3,01.
    QTest::newRow("rounded before it is multiplied") << "TM8" << "2,005" << "" << "2,01" << "3,02";
    // A lone comma is no number, so both boxes keep their text.
    QTest::newRow("no number keeps the threshold") << "TM6" << "," << "4,44" << "," << "4,44";
    QTest::newRow("three digits") << "TM4" << "100" << "" << "100,00" << "150,00";
}

void TstUsurari::leaveRules()
{
    QFETCH(QString, average);
    QFETCH(QString, typed);
    QFETCH(QString, thresholdBefore);
    QFETCH(QString, averageAfter);
    QFETCH(QString, thresholdAfter);
    const QString threshold = QStringLiteral("TU") + average.mid(2);
    // setText sends no key or focus events, so the starting threshold is set without running any
    // leave rule.
    box(qPrintable(threshold))->setText(thresholdBefore);
    type(qPrintable(average), typed);
    QCOMPARE(text(qPrintable(average)), averageAfter);
    QCOMPARE(text(qPrintable(threshold)), thresholdAfter);
}

void TstUsurari::typedThresholdKeptUntilItsAverageIsLeft()
{
    type("TM1", QStringLiteral("10"));
    QCOMPARE(text("TU1"), QStringLiteral("15,00"));
    // A threshold typed by hand is only formatted. Its average is not touched.
    type("TU1", QStringLiteral("20"));
    QCOMPARE(text("TU1"), QStringLiteral("20,00"));
    QCOMPARE(text("TM1"), QStringLiteral("10,00"));

    choose("Combo1", QStringLiteral("3"));
    choose("Combo2", QStringLiteral("2011"));
    // The leave of the box runs before the click of the button.
    box("TU2")->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(box("TU2"), QStringLiteral("1"));
    QTest::mouseClick(w("OK"), Qt::LeftButton);
    const RateTable &t = RateTable::instance();
    // The keys are quarter then year. A found period gives an index above zero, and TabTassi
    // counts its records from 1.
    const int k = t.CercaPeriodo(QStringLiteral("32011"));
    QVERIFY(k > 0);
    // The stored threshold is the typed 20, not the 15 derived from the average.
    QCOMPARE(t.TabTassi[std::size_t(k)].Soglia1, 20.0f);
    QCOMPARE(t.TabTassi[std::size_t(k)].Medio1, 10.0f);

    // Leaving the average again puts the derived threshold back.
    type("TM1", QStringLiteral("10"));
    // Leaving the average once more, with no new keys typed, still derives the threshold again and
    // replaces the typed 20.
    type("TU1", QStringLiteral("20"));
    box("TM1")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(box("TM1"), Qt::Key_Tab);
    QCOMPARE(text("TU1"), QStringLiteral("15,00"));
}

void TstUsurari::saveNewPeriod()
{
    const QByteArray before = fileBytes("NtassiU.dat");
    // The two records that init wrote, 67 bytes each.
    QCOMPARE(before.size(), 2 * 67);
    choose("Combo1", QStringLiteral("1"));
    choose("Combo2", QStringLiteral("2011"));
    type("TM1", QStringLiteral("12,5"));
    type("TM2", QStringLiteral("10,25"));
    type("TM5", QStringLiteral("0,7"));
    type("TU6", QStringLiteral("9"));
    QTest::mouseClick(w("OK"), Qt::LeftButton);

    QVERIFY(dialogs_->messages.isEmpty());
    const QByteArray after = fileBytes("NtassiU.dat");
    QCOMPARE(after.size(), 3 * 67);
    // A new period is appended, so the records already stored keep their bytes and their place in
    // the file.
    QCOMPARE(after.left(2 * 67), before);
    // The count file now holds 3, low byte first.
    QCOMPARE(fileBytes("NRectassiU.dat"), QByteArray("\x03\x00", 2));
    const RecTassi r = RecTassi::fromBytes(after.mid(2 * 67));
    // NumRec is the record's place in the file: third.
    QCOMPARE(r.NumRec, qint16(3));
    QCOMPARE(r.periodo(), QStringLiteral("12011"));
    QCOMPARE(r.Medio1, 12.5f);
    QCOMPARE(r.Soglia1, 18.75f);
    QCOMPARE(r.Medio2, 10.25f);
    // 10.25 × 1.5 = 15.375, stored as 15.38.
    QCOMPARE(r.Soglia2, 15.38f);
    QCOMPARE(r.Medio5, 0.7f);
    // The commission's threshold is 0.7 × 1.5.
    QCOMPARE(r.Soglia5, 1.05f);
    QCOMPARE(r.Soglia6, 9.0f);
    QCOMPARE(r.Medio3, 0.0f); // never typed: its box still held "0"
    // The last four bytes of the appended record are zero.
    QCOMPARE(after.mid(2 * 67 + 63, 4), QByteArray(4, '\0'));

    QCOMPARE(RateTable::instance().NumTassi, qint16(3));
    // After a save no record is current.
    QCOMPARE(RateTable::instance().RecCorrente, qint16(0));
    // The new period lists first because it is the earliest, although it is the last in the file.
    QCOMPARE(periodList(), QStringList({QStringLiteral("2011 1° trim. "), QStringLiteral("2011 2° trim. "),
                                        QStringLiteral("2012 1° trim. ")}));
    QCOMPARE(prefixes().mid(0, 5), QStringList({"20111A", "20111B", "20111C", "20111D", "20112A"}));
    QCOMPARE(win_->List1->count(), 12);
    QCOMPARE(shownLines().at(0),
             QStringLiteral(" 1° trim. 2011  1° S. 12,50  18,75   0,00   0,00   0,00   0,00   1,05"));
    QCOMPARE(shownLines().at(1),
             QStringLiteral("                2° S. 10,25  15,38   0,00   0,00   0,00   0,00"));
    QCOMPARE(shownLines().at(2),
             QStringLiteral("                3° S.                              0,00   9,00"));
    // The boxes are empty but for the two derived thresholds; the quarter
    // and year lists are back on their first entries.
    for (const char *name : {"TM1", "TM2", "TM3", "TM4", "TM5", "TM6", "TM7", "TM8", "TU1", "TU2", "TU3", "TU4",
                             "TU5", "TU6"})
        QVERIFY2(text(name).isEmpty(), name);
    // TU7 shows "0", the value derived from the emptied TM7.
    QCOMPARE(text("TU7"), QStringLiteral("0"));
    QCOMPARE(w<QComboBox>("Combo1")->currentText(), QStringLiteral("1"));
    QCOMPARE(w<QComboBox>("Combo2")->currentText(), QStringLiteral("1997"));
}

void TstUsurari::saveExistingPeriod()
{
    const QByteArray before = fileBytes("NtassiU.dat");
    choose("Combo1", QStringLiteral("2"));
    choose("Combo2", QStringLiteral("2011"));
    type("TM1", QStringLiteral("7"));

    // The Cancel answer is queued before the click, because the dialog is answered as soon as it
    // is asked.
    dialogs_->answers.enqueue(Dialogs::Cancel);
    QTest::mouseClick(w("OK"), Qt::LeftButton);
    QCOMPARE(dialogs_->messages.size(), 1);
    const Dialogs::Message &m = dialogs_->messages.first();
    QCOMPARE(m.text, QStringLiteral("il periodo che stai salvando esiste già. vuoi sovrascrivere i dati?"));
    QCOMPARE(m.title, QStringLiteral("ATTENZIONE!"));
    QCOMPARE(m.buttons, Dialogs::Ok | Dialogs::Cancel);
    QCOMPARE(m.icon, Dialogs::Warning);
    // Cancel is the default button, so confirming with Enter overwrites nothing.
    QCOMPARE(m.defaultButton, Dialogs::Cancel);
    QCOMPARE(fileBytes("NtassiU.dat"), before);
    // After a Cancel the typed average and the chosen quarter stay, ready for another try.
    QCOMPARE(text("TM1"), QStringLiteral("7,00"));
    QCOMPARE(w<QComboBox>("Combo1")->currentText(), QStringLiteral("2"));

    dialogs_->answers.enqueue(Dialogs::Ok);
    QTest::mouseClick(w("OK"), Qt::LeftButton);
    const QByteArray after = fileBytes("NtassiU.dat");
    QCOMPARE(after.size(), before.size());
    // "22011" was the first record written, so the overwrite changes only the first 67 bytes.
    QCOMPARE(after.mid(67), before.mid(67)); // the other record stays
    const RecTassi r = RecTassi::fromBytes(after.left(67));
    QCOMPARE(r.NumRec, qint16(1));
    QCOMPARE(r.Medio1, 7.0f);
    // 7 × 1.5 = 10.5.
    QCOMPARE(r.Soglia1, 10.5f);
    // An overwrite leaves the count at 2.
    QCOMPARE(fileBytes("NRectassiU.dat"), QByteArray("\x02\x00", 2));
    QCOMPARE(RateTable::instance().NumTassi, qint16(2));
    QCOMPARE(RateTable::instance().RecCorrente, qint16(0));
    QVERIFY(text("TM1").isEmpty());
    QCOMPARE(w<QComboBox>("Combo1")->currentText(), QStringLiteral("1"));
    QCOMPARE(periodList().size(), 2);
    QVERIFY(shownLines().at(0).contains(QStringLiteral(" 7,00  10,50")));
}

void TstUsurari::saveLeavesUnreadBoxesAtZero()
{
    // Boxes emptied by a save hold no number: a new period saved at once
    // stores 0 for them; an existing one keeps what it held.
    choose("Combo1", QStringLiteral("4"));
    choose("Combo2", QStringLiteral("2011"));
    type("TM1", QStringLiteral("5"));
    QTest::mouseClick(w("OK"), Qt::LeftButton);
    choose("Combo1", QStringLiteral("4"));
    choose("Combo2", QStringLiteral("2011"));
    type("TM2", QStringLiteral("6"));
    dialogs_->answers.enqueue(Dialogs::Ok);
    QTest::mouseClick(w("OK"), Qt::LeftButton);
    const RecTassi &r = RateTable::instance().TabTassi[3];
    // Medio1 and Soglia1 keep what the first save stored, because after the save their boxes held
    // no number.
    QCOMPARE(r.Medio1, 5.0f);
    QCOMPARE(r.Soglia1, 7.5f);
    QCOMPARE(r.Medio2, 6.0f);
    QCOMPARE(r.Soglia2, 9.0f);
    // The record in memory and the one in the file are the same bytes.
    QCOMPARE(RecTassi::fromBytes(fileBytes("NtassiU.dat").mid(2 * 67)).toBytes(), r.toBytes());
}

void TstUsurari::recallFillsEveryBox()
{
    // Entry 1 in time order is the 2012 first quarter, which is record 2 in the file.
    recall(1); // 2012 1° trim.: record 2
    QCOMPARE(RateTable::instance().RecCorrente, qint16(2));
    // Built by period() from base 20. TU7 and TU8 are derived from their averages: 20.70 × 1.5 =
    // 31.05 and 20.80 × 1.5 = 31.20.
    const QStringList expected{"20,10", "20,20", "20,30", "20,40", "2,00", "20,60", "20,70", "20,80",
                               "21,10", "21,20", "21,30", "21,40", "4,00", "21,60", "31,05", "31,20"};
    QStringList shown;
    for (int k = 1; k <= 8; ++k)
        shown << text(qPrintable(QStringLiteral("TM%1").arg(k)));
    for (int k = 1; k <= 8; ++k)
        shown << text(qPrintable(QStringLiteral("TU%1").arg(k)));
    QCOMPARE(shown, expected);
    QCOMPARE(w<QComboBox>("Combo1")->currentText(), QStringLiteral("1"));
    QCOMPARE(w<QComboBox>("Combo2")->currentText(), QStringLiteral("2012"));
}

void TstUsurari::largeValueShiftsItsLine()
{
    choose("Combo1", QStringLiteral("3"));
    choose("Combo2", QStringLiteral("2012"));
    // TM1 at 100 gives a threshold of 150. TM7 at 8 gives 12, which shows as the third and fourth
    // values on the first line.
    type("TM1", QStringLiteral("100"));
    type("TM7", QStringLiteral("8"));
    QTest::mouseClick(w("OK"), Qt::LeftButton);
    const int i = prefixes().indexOf(QStringLiteral("20123A"));
    QVERIFY(i >= 0);
    // The wider number pushes the rest of its own line one place right. The second line keeps the
    // usual columns.
    QCOMPARE(shownLines().at(i),
             QStringLiteral(" 3° trim. 2012  1° S. 100,00  150,00   8,00  12,00   0,00   0,00   0,00"));
    QCOMPARE(shownLines().at(i + 1),
             QStringLiteral("                2° S.  0,00   0,00   0,00   0,00   0,00   0,00"));
}

// A period stored under an empty key (five blanks) by an earlier version is
// listed with an empty year and quarter, and recalled.
void TstUsurari::emptyKeyListed()
{
    // The third record has an empty key, which the file holds as blanks.
    writeRates({period(QStringLiteral("22011"), 10), period(QStringLiteral("12012"), 20), period(QString(), 3)});
    openWindow();
    QCOMPARE(RateTable::instance().NumTassi, qint16(3));
    QCOMPARE(fileBytes("NtassiU.dat").mid(2 * 67 + 2, 5), QByteArray("     "));
    QCOMPARE(periodList().first(), QStringLiteral("      ° trim. "));
    // An empty key still takes the line letter, so its key is blanks plus "A". It lists first,
    // ahead of every year.
    QCOMPARE(prefixes().first(), QStringLiteral("     A"));
    QCOMPARE(shownLines().first().left(22), QStringLiteral("  ° trim.       1° S. "));
    recall(0);
    // Record 3 was built from base 3, so Medio1 is 3.1.
    QCOMPARE(text("TM1"), QStringLiteral("3,10"));
}

// The window opens with no quarter and no year chosen; a save without both,
// or with a quarter or a year that is not one, would store a period no
// calculation finds. It says so and writes nothing.
void TstUsurari::saveWithoutQuarterOrYear_data()
{
    // Each row holds the text put into the quarter and year lists. An empty text leaves the list
    // untouched, with nothing chosen.
    QTest::addColumn<QString>("quarter");
    QTest::addColumn<QString>("year");
    QTest::newRow("neither, as the window opens") << "" << "";
    QTest::newRow("no year") << "1" << "";
    QTest::newRow("no quarter") << "" << "2011";
    QTest::newRow("no quarter digit") << "5" << "2011";
    QTest::newRow("a year of two digits") << "1" << "11";
    QTest::newRow("quarter and year run together") << "12" << "011";
}

void TstUsurari::saveWithoutQuarterOrYear()
{
    QFETCH(QString, quarter);
    QFETCH(QString, year);
    const QByteArray rates = fileBytes("NtassiU.dat");
    const QByteArray count = fileBytes("NRectassiU.dat");
    QCOMPARE(w<QComboBox>("Combo1")->currentText(), QString());
    QCOMPARE(w<QComboBox>("Combo2")->currentText(), QString());
    for (const auto &[combo, typed] : {std::pair{"Combo1", quarter}, std::pair{"Combo2", year}}) {
        if (!typed.isEmpty())
            w<QComboBox>(combo)->setEditText(typed);
    }
    type("TM1", QStringLiteral("3"));
    QTest::mouseClick(w("OK"), Qt::LeftButton);
    QCOMPARE(dialogs_->messages.size(), 1);
    const Dialogs::Message &m = dialogs_->messages.first();
    QCOMPARE(m.text, QStringLiteral("Scegli il trimestre e l'anno del periodo da salvare."));
    // Only an Ok button, so nothing is asked and nothing is saved.
    QCOMPARE(m.buttons, Dialogs::Buttons(Dialogs::Ok));
    QCOMPARE(fileBytes("NtassiU.dat"), rates);
    QCOMPARE(fileBytes("NRectassiU.dat"), count);
    QCOMPARE(RateTable::instance().NumTassi, qint16(2));
    QCOMPARE(periodList().size(), 2);
    // What the user typed stays, to be saved once the period is chosen.
    QCOMPARE(text("TM1"), QStringLiteral("3,00"));
    // What was put into the quarter list stays too.
    QCOMPARE(w<QComboBox>("Combo1")->currentText(), quarter);
    choose("Combo1", QStringLiteral("1"));
    choose("Combo2", QStringLiteral("2011"));
    QTest::mouseClick(w("OK"), Qt::LeftButton);
    // The second click succeeds without any further message.
    QCOMPARE(dialogs_->messages.size(), 1);
    QCOMPARE(RateTable::instance().NumTassi, qint16(3));
    // A new period is appended as record 3.
    QCOMPARE(RateTable::instance().TabTassi[3].periodo(), QStringLiteral("12011"));
    QCOMPARE(RateTable::instance().TabTassi[3].Medio1, 3.0f);
}

void TstUsurari::fullTableRefusesANewPeriod()
{
    QList<RecTassi> records;
    // Keys run quarter 1 to 4, then the next year: k = 0 gives "11800" and k = 5 gives "21801", so
    // all 200 differ. The bases repeat every 50 records.
    for (int k = 0; k < 200; ++k)
        records << period(QStringLiteral("%1%2").arg(k % 4 + 1).arg(1800 + k / 4), float(k % 50));
    writeRates(records);
    openWindow();
    QCOMPARE(RateTable::instance().NumTassi, qint16(200));
    QCOMPARE(win_->Combo3->count(), 200);
    const QByteArray rates = fileBytes("NtassiU.dat");
    const QByteArray count = fileBytes("NRectassiU.dat");

    choose("Combo1", QStringLiteral("1"));
    choose("Combo2", QStringLiteral("2011"));
    type("TM1", QStringLiteral("9"));
    QTest::mouseClick(w("OK"), Qt::LeftButton);
    QCOMPARE(dialogs_->messages.size(), 1);
    // With 200 periods stored, a new one is refused. The text comes from RateTable itself, not
    // from the window.
    QCOMPARE(dialogs_->messages.first().text, RateTable::messaggio(RateTable::Esito::TabellaPiena));
    QCOMPARE(fileBytes("NtassiU.dat"), rates);
    QCOMPARE(fileBytes("NRectassiU.dat"), count);
    QCOMPARE(RateTable::instance().NumTassi, qint16(200));
    QCOMPARE(win_->Combo3->count(), 200);
    // What the user typed stays, to be saved over a stored period instead.
    QCOMPARE(text("TM1"), QStringLiteral("9,00"));
    QCOMPARE(w<QComboBox>("Combo2")->currentText(), QStringLiteral("2011"));
}

void TstUsurari::saveThatCannotBeWrittenChangesNothing()
{
    // A failed save must leave this file as it was.
    const QByteArray rates = fileBytes("NtassiU.dat");
    // A folder in place of the count file: a new period cannot be counted.
    QVERIFY(QFile::remove(dir_.filePath(QStringLiteral("NRectassiU.dat"))));
    // A folder with the count file's name cannot be written as a file, so the save fails.
    QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("NRectassiU.dat")));
    choose("Combo1", QStringLiteral("1"));
    choose("Combo2", QStringLiteral("2011"));
    type("TM1", QStringLiteral("9"));
    QTest::mouseClick(w("OK"), Qt::LeftButton);
    QCOMPARE(dialogs_->messages.size(), 1);
    QCOMPARE(dialogs_->messages.first().text, RateTable::messaggio(RateTable::Esito::ScritturaFallita));
    QCOMPARE(fileBytes("NtassiU.dat"), rates);
    QCOMPARE(RateTable::instance().NumTassi, qint16(2));
    QCOMPARE(win_->Combo3->count(), 2);
    // After the failure the typed value stays on screen, for another try.
    QCOMPARE(text("TM1"), QStringLiteral("9,00"));

    // A rewrite into a folder that is gone.
    MainModule::instance().PercorsoDati = dir_.filePath(QStringLiteral("manca")) + QLatin1Char('/');
    choose("Combo1", QStringLiteral("2"));
    dialogs_->answers.enqueue(Dialogs::Ok);
    QTest::mouseClick(w("OK"), Qt::LeftButton);
    // Three messages in all: the first failure, the overwrite question, and this failure.
    QCOMPARE(dialogs_->messages.size(), 3);
    QCOMPARE(dialogs_->messages.last().text, RateTable::messaggio(RateTable::Esito::ScritturaFallita));
    // The record in memory keeps its value from init (base 10 + 0.1), so a failed rewrite is not
    // applied to the table either.
    QCOMPARE(RateTable::instance().TabTassi[1].Medio1, 10.1f);
    QCOMPARE(fileBytes("NtassiU.dat"), rates);
    QCOMPARE(text("TM1"), QStringLiteral("9,00"));
}

void TstUsurari::unmatchedEntryChangesNothing()
{
    // A key with a blank inside gives an entry whose key finds no period.
    writeRates({period(QStringLiteral("1 011"), 5), period(QStringLiteral("12012"), 20)});
    openWindow();
    QCOMPARE(periodList().first(), QStringLiteral(" 011 1° trim. "));
    recall(1);
    // Entry 1 is the 2012 first quarter, record 2.
    QCOMPARE(RateTable::instance().RecCorrente, qint16(2));
    type("TM1", QStringLiteral("1"));
    // A copy of the record, to show that the failed recall left it untouched.
    const RecTassi before = RateTable::instance().TabTassi[1];
    recall(0);
    // A recall that finds nothing keeps the current record, the typed box, the other boxes and the
    // year as they were.
    QCOMPARE(RateTable::instance().RecCorrente, qint16(2));
    QCOMPARE(text("TM1"), QStringLiteral("1,00"));
    QCOMPARE(text("TM2"), QStringLiteral("20,20"));
    QCOMPARE(w<QComboBox>("Combo2")->currentText(), QStringLiteral("2012"));
    QCOMPARE(RateTable::instance().TabTassi[1].toBytes(), before.toBytes());
}

void TstUsurari::clearRecallsTheFirstPeriod()
{
    recall(1);
    // Pulisci recalls the earliest period in time order, "22011", which is record 1.
    QTest::mouseClick(w("Pulisci"), Qt::LeftButton);
    QCOMPARE(RateTable::instance().RecCorrente, qint16(1));
    QCOMPARE(w<QComboBox>("Combo3")->currentText(), QStringLiteral("2011 2° trim. "));
    QCOMPARE(w<QComboBox>("Combo1")->currentText(), QStringLiteral("2"));
    QCOMPARE(w<QComboBox>("Combo2")->currentText(), QStringLiteral("2011"));
    // These boxes come out empty after Pulisci, while the derived TU7 and TU8 are still filled in.
    for (const char *name : {"TM1", "TM5", "TM8", "TU1", "TU6"})
        QVERIFY2(text(name).isEmpty(), name);
    QCOMPARE(text("TU7"), QStringLiteral("16,05")); // 1.5 x 10.7
    // 1.5 × 10.8.
    QCOMPARE(text("TU8"), QStringLiteral("16,20"));
}

void TstUsurari::savedPeriodReachesTheCalculation()
{
    choose("Combo1", QStringLiteral("1"));
    choose("Combo2", QStringLiteral("2011"));
    type("TM1", QStringLiteral("12,5"));
    type("TM2", QStringLiteral("11"));
    QTest::mouseClick(w("OK"), Qt::LeftButton);

    // The calculation window's lookup of that year, on the program's table.
    ContoCorrenteDati d;
    d.categoria = CategoriaConto::ContoCorrente;
    // chiaviTrimestre gives the keys for the quarter of that date, and cerca looks them up in the
    // table the window saved to.
    GrigliaTassi::cerca(d, GrigliaTassi::chiaviTrimestre(QDate(2011, 3, 1)), RateTable::instance());
    // The calculation gets text with a comma and no trailing zeros: 12.5 becomes "12,5" and 11
    // becomes "11".
    QCOMPARE(d.TS[0][0], QStringLiteral("12,5"));
    // 10,1 is the Medio1 that init stored for "22011".
    QCOMPARE(d.TS[0][1], QStringLiteral("10,1"));
    QCOMPARE(d.TS[1][0], QStringLiteral("11"));
}

void TstUsurari::headingsStandOverTheirColumns_data()
{
    // The fonts of the set-up: the window's font for the headings, and
    // "Courier New" for the listing as fontconfig maps it, or another
    // fixed-width font in its place.
    QTest::addColumn<QString>("headings");
    QTest::addColumn<QString>("listing");
    QTest::newRow("DejaVu Sans, Courier New") << "DejaVu Sans" << "";
    QTest::newRow("Liberation Sans, Courier New") << "Liberation Sans" << "";
    QTest::newRow("DejaVu Serif, Courier New") << "DejaVu Serif" << "";
    QTest::newRow("Liberation Serif, Courier New") << "Liberation Serif" << "";
    QTest::newRow("DejaVu Sans, DejaVu Sans Mono") << "DejaVu Sans" << "DejaVu Sans Mono";
    QTest::newRow("Liberation Sans, DejaVu Sans Mono") << "Liberation Sans" << "DejaVu Sans Mono";
    QTest::newRow("DejaVu Sans, Liberation Mono") << "DejaVu Sans" << "Liberation Mono";
}

void TstUsurari::headingsStandOverTheirColumns()
{
    QFETCH(QString, headings);
    QFETCH(QString, listing);
    for (const QString &family : {headings, listing}) {
        // Rows whose fonts are not installed are skipped rather than failed.
        if (!family.isEmpty() && !QFontDatabase::hasFamily(family))
            QSKIP(qPrintable(family + QStringLiteral(" is not installed")));
    }
    // Rates under 10, so that every column stands two blanks or more from
    // the next.
    win_.reset();
    RateTable::instance().reset();
    writeRates({period(QStringLiteral("22011"), 1)});
    // The program's font, as the desktop gives it, until the test ends.
    struct FontBack
    {
        QFont font = QApplication::font();
        ~FontBack() { QApplication::setFont(font); }
    } back;
    // The application font is set before the window opens, so the headings are built in it.
    QApplication::setFont(QFont(headings, 9));
    openWindow();
    if (!listing.isEmpty()) {
        QFont f(listing);
        // The listing font is changed after the window opens.
        f.setPointSizeF(8.25);
        win_->List1->setFont(f);
    }
    QCoreApplication::processEvents();
    QCOMPARE(QFontInfo(win_->Label19->font()).family(), headings);
    QCOMPARE(QFontInfo(win_->List1->font()).family(), listing.isEmpty() ? QStringLiteral("Liberation Mono") : listing);
    QCOMPARE(win_->Label16->text(), QStringLiteral("                                                    conto corrente        scop. non affidati         conto anticipi"));
    QCOMPARE(win_->Label19->text(), QStringLiteral("        Trimestre         scaglione    t. medio   t. soglia     t. medio   t. soglia      t. medio   t. soglia      C.M.S."));
    QCoreApplication::processEvents();
    const QImage shot = win_->grab().toImage();
    // A pixel counts as ink when its grey value is below 160.
    auto ink = [&shot](int x, int y) { return qGray(shot.pixel(x, y)) < 160; };

    // The columns of the first line of the listing, as drawn: runs of ink
    // parted by two blanks or more.
    const double advance = QFontMetricsF(win_->List1->font()).horizontalAdvance(QLatin1Char('0'));
    const QRect item = win_->List1->visualItemRect(win_->List1->item(0));
    const QPoint itemAt = win_->List1->viewport()->mapTo(win_.get(), item.topLeft());
    const int viewRight = win_->List1->viewport()->mapTo(win_.get(), QPoint(win_->List1->viewport()->width(), 0)).x();
    QList<std::pair<int, int>> columns;
    int gap = 0;
    for (int x = std::max(0, itemAt.x()); x < viewRight; ++x) {
        bool inked = false;
        for (int y = itemAt.y(); y < itemAt.y() + item.height() && !inked; ++y)
            inked = ink(x, y);
        if (!inked) {
            ++gap;
            continue;
        }
        if (columns.isEmpty() || gap > 1.85 * advance)
            columns.append({x, x});
        columns.last().second = x;
        gap = 0;
    }
    // The period, the bracket and the seven rates.
    QCOMPARE(columns.size(), 9);
    // Each pair joins an average column with its threshold, one pair under each of Label16's three
    // group headings. The commission column has no group heading.
    const QList<std::pair<int, int>> pairs{{columns.at(2).first, columns.at(3).second},
                                           {columns.at(4).first, columns.at(5).second},
                                           {columns.at(6).first, columns.at(7).second}};

    struct Case
    {
        IntestazioneElenco *heading;
        QList<std::pair<int, int>> under;
    };
    // Each word group of Label19 is checked over one listing column, and each group of Label16
    // over one pair of columns.
    for (const Case &c : {Case{win_->Label19, columns}, Case{win_->Label16, pairs}}) {
        const QStringList words = c.heading->gruppi();
        const QList<QRect> places = c.heading->riquadri();
        QCOMPARE(places.size(), c.under.size());
        QCOMPARE(words.size(), c.under.size());
        // riquadri gives places within the heading, so they are moved by its offset in the window
        // before being compared with the grab.
        const int left = c.heading->mapTo(win_.get(), QPoint(0, 0)).x();
        const int top = c.heading->mapTo(win_.get(), QPoint(0, 0)).y();
        for (qsizetype i = 0; i < places.size(); ++i) {
            const QRect r = places.at(i).translated(left, top);
            // The centre of each word's place must fall inside the ink span of the column under
            // it.
            const double centre = r.left() + r.width() / 2.0;
            QVERIFY2(centre >= c.under.at(i).first && centre <= c.under.at(i).second,
                     qPrintable(QStringLiteral("\"%1\" centred at %2, its column from %3 to %4")
                                    .arg(words.at(i)).arg(centre).arg(c.under.at(i).first).arg(c.under.at(i).second)));
            // Whole, inside the heading and apart from the next word.
            QVERIFY2(places.at(i).left() >= 0 && places.at(i).right() < c.heading->width(), qPrintable(words.at(i)));
            if (i > 0)
                QVERIFY2(places.at(i).left() > places.at(i - 1).right() + 1, qPrintable(words.at(i)));
        }
        // The words are drawn there and nowhere else.
        QList<bool> drawn(places.size(), false);
        for (int x = left; x < left + c.heading->width(); ++x) {
            for (int y = top; y < top + c.heading->height(); ++y) {
                if (!ink(x, y))
                    continue;
                qsizetype i = 0;
                // Each place is widened by one pixel on each side before ink is matched to it.
                while (i < places.size() && !places.at(i).translated(left, top).adjusted(-1, 0, 1, 0).contains(x, y))
                    ++i;
                QVERIFY2(i < places.size(), qPrintable(QStringLiteral("ink at %1, %2").arg(x).arg(y)));
                drawn[i] = true;
            }
        }
        // Every word left some ink, so none is missing from the drawing.
        QVERIFY(!drawn.contains(false));
    }

    // Scrolled sideways, the listing takes its headings along.
    QScrollBar *sideways = win_->List1->horizontalScrollBar();
    // The listing must be wide enough to scroll at least 14 pixels.
    QVERIFY(sideways->maximum() >= 14);
    const QList<QRect> before = win_->Label16->riquadri();
    sideways->setValue(14);
    QCoreApplication::processEvents();
    const QList<QRect> after = win_->Label16->riquadri();
    QCOMPARE(after.size(), before.size());
    for (qsizetype i = 0; i < after.size(); ++i)
        QCOMPARE(after.at(i), before.at(i).translated(-14, 0));
}

QTEST_MAIN(TstUsurari)
#include "tst_usurari.moc"
