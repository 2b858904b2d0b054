/*
 * Sets the default locale to English, records each program figure and checks that Qt's Cancel
 * button reads "Cancel", then calls Startup::italianLocale once, so every later test runs after
 * that switch. qtTexts and calendarNames build Qt widgets and read their texts, so they show only
 * what the switch changed in Qt's own strings. programFiguresUnchanged compares each figure,
 * computed by figure() both before and after the switch, against one fixed expected text, so a
 * figure that followed the default locale would fail on one side.
 */
#include "app/Startup.h"
#include "calendar/Calendario.h"
#include "calendar/CasellaGiorni.h"
#include "common/ItalianNumber.h"
#include "common/NumberFormat.h"
#include "rates/ElencoTassi.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

// Qt's own texts in Italian on a system whose language is English, while
// the program's own texts and figures stay as they are.
class TstStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void qtTexts_data();
    void qtTexts();
    void calendarNames();
    void programFiguresUnchanged_data();
    void programFiguresUnchanged();

private:
    static QString figure(const QString &name);
    // Figures keyed by row name, captured in initTestCase while the English default is in force.
    QMap<QString, QString> before_;
};

// Maps a row name to the text one program routine gives for a fixed input; an unknown name gives
// an empty string, which fails any comparison.
QString TstStartup::figure(const QString &name)
{
    if (name == QLatin1String("importo"))
        return NumberFormat::format(-1234567.125, QStringLiteral("#,###,###,##0.00"));
    if (name == QLatin1String("decimali"))
        return NumberFormat::plain(1234.5);
    if (name == QLatin1String("lettura"))
        return QString::number(ItalianNumber::read(QStringLiteral("1.234,5")));
    if (name == QLatin1String("giorni"))
        return CasellaGiorni::formato(QStringLiteral("1000"));
    if (name == QLatin1String("tasso"))
        return ElencoTassi::tasso(7.5);
    if (name == QLatin1String("data")) {
        QDateEdit d;
        // An all-numeric display format, so the text holds no locale-dependent month or day names.
        d.setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d.setDate(QDate(2024, 12, 5));
        return d.text();
    }
    return QString();
}

void TstStartup::initTestCase()
{
    // A system in English.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QMessageBox english;
    // Proves Qt's texts are English before the switch, so the later "Annulla" rows show that the
    // switch itself changed them.
    QCOMPARE(english.addButton(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
    for (const char *name : {"importo", "decimali", "lettura", "giorni", "tasso", "data"})
        before_.insert(QLatin1String(name), figure(QLatin1String(name)));

    // Called only after the figures are captured; the data functions and tests below all run after
    // it.
    Startup::italianLocale();
}

void TstStartup::qtTexts_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expected");

    // The exit question and every question with OK and Cancel.
    QMessageBox box;
    // Texts are read while the rows are built, which QtTest does after initTestCase, so they
    // reflect the Italian switch.
    QTest::newRow("message box OK") << "QMessageBox" << box.addButton(QMessageBox::Ok)->text() << "OK";
    QTest::newRow("message box Cancel") << "QMessageBox" << box.addButton(QMessageBox::Cancel)->text() << "Annulla";
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QTest::newRow("button box Cancel") << "QDialogButtonBox" << buttons.button(QDialogButtonBox::Cancel)->text()
                                       << "Annulla";

    // The file dialog of the reports.
    QFileDialog files(nullptr, QStringLiteral("Apri report"));
    // Qt's own widget dialog is needed, because the lookups below go by the object names of its
    // child labels and button box.
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptOpen);
    auto label = [&files](const char *name) {
        const QLabel *l = files.findChild<QLabel *>(QLatin1String(name));
        // A missing label yields "(none)", so the row fails instead of dereferencing null.
        return l ? l->text() : QStringLiteral("(none)");
    };
    QTest::newRow("file dialog, Look in") << "QFileDialog" << label("lookInLabel") << "Cerca in:";
    QTest::newRow("file dialog, File name") << "QFileDialog" << label("fileNameLabel") << "&Nome del file:";
    const auto *accept = files.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    // Without the button box the row gets an empty string and fails.
    QTest::newRow("file dialog, Open") << "QFileDialog"
                                       << (accept ? accept->button(QDialogButtonBox::Open)->text() : QString())
                                       << "&Apri";

    // The printer set-up.
    QPrinter printer;
    QPrintDialog print(&printer);
    QTest::newRow("print dialog") << "QPrintDialog" << print.windowTitle() << "Stampa";
}

void TstStartup::qtTexts()
{
    QFETCH(QString, shown);
    QFETCH(QString, expected);
    QCOMPARE(shown, expected);
}

void TstStartup::calendarNames()
{
    // The calendar tool's calendars: Italian month and day names, the week
    // from Monday.
    Calendario window;
    // December is shown, so the month button must read "dicembre".
    window.CAL1->setCurrentPage(2024, 12);
    const auto *month = window.CAL1->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
    QVERIFY(month);
    QCOMPARE(month->text(), QStringLiteral("dicembre"));
    const auto *days = window.CAL1->findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
    QVERIFY(days);
    QStringList names;
    for (int column = 0; column < 7; ++column)
        names << days->model()->index(0, column).data().toString();
    QCOMPARE(names, QStringList({"lun", "mar", "mer", "gio", "ven", "sab", "dom"}));
}

void TstStartup::programFiguresUnchanged_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("amount pattern") << "importo" << "-1.234.567,13";
    QTest::newRow("plain decimal text") << "decimali" << "1234,5";
    QTest::newRow("number read") << "lettura" << "1234.5";
    QTest::newRow("day count") << "giorni" << "1.000";
    QTest::newRow("listed rate") << "tasso" << " 7,50";
    QTest::newRow("date box") << "data" << "05/12/2024";
}

void TstStartup::programFiguresUnchanged()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(figure(name), expected);
    // The value captured under the English default must match too: a figure that followed the
    // default locale would differ between the two.
    QCOMPARE(before_.value(name), expected);
}

QTEST_MAIN(TstStartup)
#include "tst_startup.moc"
