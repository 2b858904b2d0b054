// Saves pictures of VRN's windows as a user sees them, with example figures
// typed in, so that they can be looked at on a machine without a display:
//
//     xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/screenshots DIR
//
// (QT_QPA_PLATFORM=offscreen works too, with Qt's own window frames.) The
// program runs on a new data folder that holds two quarters of example
// rates, and answers its own messages; each message shown is written out.
// The pictures, in DIR:
//
//   vrn.png               the main window after the start
//   contocorrente.png     the current-account tab after the Bank of Italy formula
//   report.png            the "Report" tab with the row of that calculation
//   riepilogo.png         the print preview of the calculation summary
//   mutuo.png             the loan tab with a solved loan and its plan
//   report-finestra.png   the stand-alone report window
//   tassi.png             the rate-table window with the first period recalled
//   preferenze.png        the settings dialog as a first run shows it
#include "app/Forms.h"
#include "app/MDIForm1.h"
#include "app/Startup.h"
#include "app/Taeg.h"
#include "calculation/ContoCorrenteTab.h"
#include "loan/MutuoTab.h"
#include "rates/RateTable.h"
#include "rates/usurari.h"
#include "reports/ReportTab.h"
#include "reports/STP1.h"
#include "reports/STP2.h"
#include "settings/Form23.h"
#include "support/RateFiles.h"
#include "support/ScriptedDialogs.h"
#include "widgets/ChildWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <cstdio>

namespace {

QTextStream err(stderr);

template <typename T = QWidget>
T *control(QWidget *in, const char *name)
{
    T *found = in->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Types into a box from scratch and leaves it with Tab, as a user does.
void type(QWidget *in, const char *name, const QString &keys)
{
    auto *box = control<QLineEdit>(in, name);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, keys);
    QTest::keyClick(box, Qt::Key_Tab);
}

void click(QWidget *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Saves the picture of a window with its frame (the main window has none).
bool save(QWidget *window, const QDir &out, const char *file)
{
    QTest::qWait(50);
    const QString path = out.filePath(QLatin1String(file));
    if (!ChildWindows::frame(window)->grab().save(path)) {
        err << "cannot write " << path << Qt::endl;
        return false;
    }
    err << path << Qt::endl;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        err << "usage: screenshots DIR" << Qt::endl;
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VRN"));
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        err << "cannot make " << out.path() << Qt::endl;
        return 1;
    }
    Startup::italianLocale();

    // The first two quarters of 2011, or of a later year once the year list
    // no longer goes back to 2011.
    QTemporaryDir data;
    const QString folder = data.path() + QLatin1Char('/');
    qputenv("VRN_DATA_DIR", QFile::encodeName(data.path()));
    int year = 2011;
    if (year <= QDate::currentDate().year() - 20)
        year = QDate::currentDate().year() - 10;
    RateTable::instance().LeggiTassi(folder);
    RateTable::instance().aggiungiPeriodo(folder, RateFiles::esempio(1, year, 12.5f, 11.0f));
    RateTable::instance().aggiungiPeriodo(folder, RateFiles::esempio(2, year, 11.87f, 10.0f));
    RateTable::instance().reset();

    ScriptedDialogs dialogs;
    std::unique_ptr<MDIForm1> main = Startup::run();
    main->resize(1280, 1024);
    QApplication::setActiveWindow(main.get());
    QTest::qWait(150);
    bool ok = save(main.get(), out, "vrn.png");

    Taeg *taeg = Forms::taeg().get();
    ContoCorrenteTab *cc = taeg->contoCorrente;
    auto *years = control<QComboBox>(cc, "Combo1");
    years->setCurrentIndex(years->findText(QLatin1Char(' ') + QString::number(year)));
    click(control(cc, "Command3"));
    click(control(cc, "Command8"));
    type(cc, "NumeriD", QStringLiteral("9100000"));
    type(cc, "intDare", QStringLiteral("1822,34"));
    type(cc, "ComMS", QStringLiteral("150"));
    type(cc, "speseN", QStringLiteral("120"));
    type(cc, "fido", QStringLiteral("50000"));
    click(control(cc, "OK"));
    ok = save(taeg, out, "contocorrente.png") && ok;

    click(cc->Via);
    taeg->SSTab1->setCurrentWidget(taeg->report);
    ok = save(taeg, out, "report.png") && ok;

    taeg->SSTab1->setCurrentWidget(cc);
    click(cc->SSCommand2);
    ok = save(Forms::stp1().get(), out, "riepilogo.png") && ok;

    ChildWindows::bringToFront(taeg);
    MutuoTab *mutuo = taeg->mutuo;
    taeg->SSTab1->setCurrentWidget(mutuo);
    control<QLineEdit>(mutuo, "txtData")->setText(QStringLiteral("15/03/2011"));
    control<QLineEdit>(mutuo, "anniX")->setText(QStringLiteral("20"));
    control<QLineEdit>(mutuo, "txtImporto")->setText(QStringLiteral("100.000"));
    control<QLineEdit>(mutuo, "txtNumRate")->setText(QStringLiteral("240"));
    control<QLineEdit>(mutuo, "txtTasso")->setText(QStringLiteral("5"));
    control<QLineEdit>(mutuo, "SpesaUT")->setText(QStringLiteral("1.000"));
    control<QLineEdit>(mutuo, "SpesaM")->setText(QStringLiteral("2"));
    click(control<QPushButton>(mutuo, "CmdCalcola"));
    ok = save(taeg, out, "mutuo.png") && ok;

    click(main->SSCommand11);
    ok = save(Forms::stp2().get(), out, "report-finestra.png") && ok;

    usurari *tassi = Forms::tassi().show();
    auto *periods = control<QComboBox>(tassi, "Combo3");
    periods->setCurrentIndex(0);
    emit periods->activated(0);
    ok = save(tassi, out, "tassi.png") && ok;

    click(main->SSCommand21);
    ok = save(Forms::form23().get(), out, "preferenze.png") && ok;

    for (const Dialogs::Message &m : dialogs.messages)
        err << "message: " << m.text << Qt::endl;
    main.reset();
    return ok ? 0 : 1;
}
