#include "widgets/CasellaTesto.h"
#include "widgets/FiltroNumeri.h"
#include "widgets/RegolaNumero.h"
#include "support/TextRoutes.h"

#include <QApplication>
#include <QClipboard>
#include <QtTest>

#include <memory>

// The number filter, as the boxes of every window have it: on a CasellaTesto
// without a sound, and through filtraTastoNumero with the beep.
class TstCasellaTesto : public QObject
{
    Q_OBJECT
private slots:
    void filter_data();
    void filter();
    void beeps_data();
    void beeps();
    void editingShortcuts_data();
    void editingShortcuts();
    void pasteGoesThroughTheFilter_data();
    void pasteGoesThroughTheFilter();
    void enterMovesOn();
    void everyRouteKeepsTheRule_data();
    void everyRouteKeepsTheRule();
    void aPieceTooLongForTheBoxIsRefusedWhole_data();
    void aPieceTooLongForTheBoxIsRefusedWhole();
    void textsOfTheProgramStand();
};

struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
Q_DECLARE_METATYPE(QList<Key>)
Q_DECLARE_METATYPE(QList<QKeySequence::StandardKey>)

static void type(QWidget *w, const QString &typed, const QList<Key> &keys)
{
    QTest::keyClicks(w, typed);
    for (const Key &k : keys)
        QTest::keyClick(w, k.key, k.modifiers);
}

void TstCasellaTesto::filter_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<Key>>("keys");
    QTest::addColumn<QString>("text");

    QTest::newRow("digits and a full stop") << "" << "12.5" << QList<Key>{} << "12,5";
    QTest::newRow("second comma") << "" << "1,2,3.4" << QList<Key>{} << "1,234";
    QTest::newRow("letters and signs") << "" << "a1-b2+e" << QList<Key>{} << "12";
    QTest::newRow("comma held in a selection") << "3,5" << "," << QList<Key>{} << "3,5";
    QTest::newRow("backspace") << "" << "123" << QList<Key>{{Qt::Key_Backspace, {}}} << "12";
    QTest::newRow("paste of letters") << "7" << "" << QList<Key>{{Qt::Key_V, Qt::ControlModifier}} << "7";
    QTest::newRow("escape") << "7" << "" << QList<Key>{{Qt::Key_Escape, {}}} << "7";
    QTest::newRow("a shortcut that edits nothing") << "7" << "" << QList<Key>{{Qt::Key_B, Qt::ControlModifier}}
                                                   << "7";
    QTest::newRow("alt digit") << "7" << "" << QList<Key>{{Qt::Key_1, Qt::AltModifier}} << "7";
    QTest::newRow("arrows and delete") << "123" << ""
                                       << QList<Key>{{Qt::Key_Home, {}}, {Qt::Key_Right, {}}, {Qt::Key_Delete, {}}}
                                       << "13";
}

void TstCasellaTesto::filter()
{
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QList<Key>, keys);
    QFETCH(QString, text);

    QApplication::clipboard()->setText(QStringLiteral("abc"));
    CasellaTesto box(QStringLiteral("NumeriD"), start);
    box.setFiltro(CasellaTesto::Filtro::Importo);
    box.selectAll();
    if (!typed.isEmpty() && typed != QLatin1String(","))
        box.end(false);
    type(&box, typed, keys);
    QCOMPARE(box.text(), text);
}

// A box that filters its keys with the beep and keeps the number rule on
// every other way in, as the loan tab's amount box.
class BoxWithBeep : public QLineEdit
{
public:
    BoxWithBeep() { RegolaNumero::applica(this, [this] { ++beeps; }); }
    int beeps = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (!filtraTastoNumero(this, event, [this] { ++beeps; }))
            QLineEdit::keyPressEvent(event);
    }
};

void TstCasellaTesto::beeps_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<Key>>("keys");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("text");

    QTest::newRow("good keys") << "" << "12.5" << QList<Key>{{Qt::Key_Backspace, {}}} << 0 << "12,";
    QTest::newRow("a letter") << "" << "x" << QList<Key>{} << 1 << "";
    QTest::newRow("a comma over one comma") << "1,5" << "," << QList<Key>{} << 1 << "1,5";
    QTest::newRow("a full stop over two commas") << "1,5,6" << "." << QList<Key>{} << 2 << "1,5,6";
    QTest::newRow("paste of letters") << "" << "" << QList<Key>{{Qt::Key_V, Qt::ControlModifier}} << 1 << "";
    QTest::newRow("escape") << "" << "" << QList<Key>{{Qt::Key_Escape, {}}} << 1 << "";
    QTest::newRow("arrows") << "12" << "" << QList<Key>{{Qt::Key_Left, {}}, {Qt::Key_End, {}}} << 0 << "12";
}

void TstCasellaTesto::beeps()
{
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QList<Key>, keys);
    QFETCH(int, beeps);
    QFETCH(QString, text);

    QApplication::clipboard()->setText(QStringLiteral("abc"));
    BoxWithBeep box;
    box.setText(start);
    type(&box, typed, keys);
    QCOMPARE(box.beeps, beeps);
    QCOMPARE(box.text(), text);
}

// The two filtered boxes: the calculation window's, without a sound, and
// one that filters through filtraTastoNumero with the beep, as the loan
// tab's boxes do.
static std::unique_ptr<QLineEdit> filteredBox(bool withBeep, const QString &text)
{
    if (withBeep) {
        auto box = std::make_unique<BoxWithBeep>();
        box->setText(text);
        return box;
    }
    auto box = std::make_unique<CasellaTesto>(QStringLiteral("fido"), text);
    box->setFiltro(CasellaTesto::Filtro::Importo);
    return box;
}

// The beeps of a box with the beep; 0 for the others.
static int beepsOf(const QLineEdit *box)
{
    const auto *b = dynamic_cast<const BoxWithBeep *>(box);
    return b ? b->beeps : 0;
}

void TstCasellaTesto::editingShortcuts_data()
{
    // The box's text, the platform's editing shortcuts pressed in turn and
    // what the clipboard held; the text and the clipboard after them.
    QTest::addColumn<bool>("withBeep");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QList<QKeySequence::StandardKey>>("shortcuts");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboardAfter");
    using K = QKeySequence;
    for (const bool withBeep : {false, true}) {
        const char *box = withBeep ? "with the beep" : "calculation window";
        auto row = [box](const char *name) -> QTestData & { return QTest::addRow("%s: %s", box, name); };
        row("select all, copy") << withBeep << "12,5" << QList<K::StandardKey>{K::SelectAll, K::Copy} << "x"
                                << "12,5"
                                << "12,5";
        row("select all, cut") << withBeep << "12,5" << QList<K::StandardKey>{K::SelectAll, K::Cut} << "x" << ""
                               << "12,5";
        row("cut, undo") << withBeep << "12,5" << QList<K::StandardKey>{K::SelectAll, K::Cut, K::Undo} << "x"
                         << "12,5"
                         << "12,5";
        row("cut, undo, redo") << withBeep << "12,5"
                               << QList<K::StandardKey>{K::SelectAll, K::Cut, K::Undo, K::Redo} << "x" << ""
                               << "12,5";
        row("paste of a figure at the end") << withBeep << "12" << QList<K::StandardKey>{K::Paste} << ",75"
                                            << "12,75"
                                            << ",75";
        row("select all, paste") << withBeep << "9,9" << QList<K::StandardKey>{K::SelectAll, K::Paste} << "3,5"
                                 << "3,5"
                                 << "3,5";
        row("paste, undo") << withBeep << "12" << QList<K::StandardKey>{K::Paste, K::Undo} << "3" << "12"
                           << "3";
    }
}

void TstCasellaTesto::editingShortcuts()
{
    // Every filtered box keeps the editing shortcuts that every other box
    // of the platform has, and none of them sounds.
    QFETCH(bool, withBeep);
    QFETCH(QString, start);
    QFETCH(QList<QKeySequence::StandardKey>, shortcuts);
    QFETCH(QString, clipboard);
    QFETCH(QString, text);
    QFETCH(QString, clipboardAfter);

    QApplication::clipboard()->setText(clipboard);
    const std::unique_ptr<QLineEdit> box = filteredBox(withBeep, start);
    for (const QKeySequence::StandardKey k : shortcuts) {
        QVERIFY(!QKeySequence::keyBindings(k).isEmpty());
        QTest::keySequence(box.get(), QKeySequence(k));
    }
    QCOMPARE(box->text(), text);
    QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
    QCOMPARE(beepsOf(box.get()), 0);
}

void TstCasellaTesto::pasteGoesThroughTheFilter_data()
{
    // The box's text, with the caret at its end or all of it selected, and
    // what is pasted, by Ctrl+V or Shift+Insert; the text after it.
    QTest::addColumn<bool>("withBeep");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");
    for (const bool withBeep : {false, true}) {
        const char *box = withBeep ? "with the beep" : "calculation window";
        auto row = [box](const char *name) -> QTestData & { return QTest::addRow("%s: %s", box, name); };
        row("digits and a comma") << withBeep << "" << false << "1234,56" << "1234,56";
        row("blanks and a line end around it") << withBeep << "" << false << " 200000\n" << "200000";
        row("a comma where the selection held the box's one") << withBeep << "1,5" << true << "2,5" << "2,5";
        row("letters") << withBeep << "7" << false << "abc" << "7";
        row("letters over a selection") << withBeep << "7" << true << "abc" << "7";
        row("a figure with a sign") << withBeep << "" << false << "-5" << "";
        row("a figure with a blank inside") << withBeep << "" << false << "1 000" << "";
        row("a figure with the currency") << withBeep << "" << false << "12,50 EUR" << "";
        row("a second comma") << withBeep << "1,5" << false << "2,5" << "1,5";
        row("a comma beside the box's one") << withBeep << "1,5" << false << "," << "1,5";
        // A full stop may separate the thousands: taken for the comma it
        // would make 1.234,56 read 1,23456 and 200.000 read 200.
        row("a full stop") << withBeep << "" << false << "12.5" << "";
        row("an amount as the program writes it") << withBeep << "" << false << "1.234,56" << "";
        row("thousands without decimals") << withBeep << "" << false << "200.000" << "";
    }
}

void TstCasellaTesto::pasteGoesThroughTheFilter()
{
    // A paste brings in a figure the filter takes as it stands, or nothing:
    // no character of it is dropped or changed, which would make another
    // figure of it.
    QFETCH(bool, withBeep);
    QFETCH(QString, start);
    QFETCH(bool, selected);
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    const bool refused = text == start;

    for (const QKeySequence &paste : {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}) {
        QApplication::clipboard()->setText(pasted);
        const std::unique_ptr<QLineEdit> box = filteredBox(withBeep, start);
        if (selected)
            box->selectAll();
        QTest::keySequence(box.get(), paste);
        QCOMPARE(box->text(), text);
        if (refused && selected)
            QCOMPARE(box->selectedText(), start); // the selection is not wiped either
        QCOMPARE(beepsOf(box.get()), withBeep && refused ? 1 : 0);
    }
}

void TstCasellaTesto::enterMovesOn()
{
    QWidget window;
    auto *first = new CasellaTesto(QStringLiteral("primo"), QString(), &window);
    auto *second = new CasellaTesto(QStringLiteral("secondo"), QString(), &window);
    first->setFiltro(CasellaTesto::Filtro::Importo);
    QWidget::setTabOrder(first, second);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    first->setFocus();
    QSignalSpy left(first, &CasellaTesto::lasciata);
    QTest::keyClick(first, Qt::Key_Return);
    QVERIFY(second->hasFocus());
    QCOMPARE(left.size(), 1);
}

void TstCasellaTesto::everyRouteKeepsTheRule_data()
{
    // The box's text with the caret at its end, what comes in, by which
    // route; the text after it. The box keeps its text and sounds where it
    // sounds at a refused key when it refuses what comes.
    QTest::addColumn<bool>("withBeep");
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("piece");
    QTest::addColumn<QString>("text");
    for (const bool withBeep : {false, true}) {
        for (const Route route :
             {Route::CtrlV, Route::ContextMenu, Route::MiddleButton, Route::Drop, Route::InputMethod}) {
            auto row = [&](const char *name) -> QTestData & {
                return QTest::addRow("%s, %s: %s", withBeep ? "with the beep" : "calculation window",
                                     routeName(route), name)
                    << withBeep << route;
            };
            row("a figure") << "" << "1234,56" << "1234,56";
            row("digits after a comma") << "12," << "75" << "12,75";
            row("blanks around a figure") << "" << " 200000\n" << "200000";
            row("an amount in euro as written") << "" << QString::fromUtf8("3.650.000,00 €") << "";
            row("letters inside a figure") << "" << "7,00abc9" << "";
            row("a figure and a letter") << "" << "1.234,56x" << "";
            row("a figure and a word") << "" << "10.000 euro" << "";
            row("a full stop alone") << "12" << "." << "12";
            row("a digit after the box's comma") << "1,5" << "2" << "1,52";
            row("a comma beside the box's one") << "1,5" << "," << "1,5";
            row("a minus sign") << "5" << "-" << "5";
            row("a blank") << "5" << " " << "5";
        }
    }
}

void TstCasellaTesto::everyRouteKeepsTheRule()
{
    QFETCH(bool, withBeep);
    QFETCH(Route, route);
    QFETCH(QString, start);
    QFETCH(QString, piece);
    QFETCH(QString, text);
    const bool refused = text == start;

    const std::unique_ptr<QLineEdit> box = filteredBox(withBeep, start);
    box->resize(200, 24);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    box->setFocus();
    box->end(false);
    const bool dropTaken = bringIn(box.get(), route, piece);
    QCOMPARE(box->text(), text);
    QCOMPARE(beepsOf(box.get()), withBeep && refused ? 1 : 0);
    // A refused drop is not taken at all: one taken and then undone would
    // let the source of a move delete what was dragged.
    if (route == Route::Drop)
        QCOMPARE(dropTaken, !refused);
}

void TstCasellaTesto::aPieceTooLongForTheBoxIsRefusedWhole_data()
{
    // The boxes hold 32,767 characters: a piece that would make the text
    // longer is refused whole, never cut to what fits.
    QTest::addColumn<bool>("withBeep");
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("digits");
    QTest::addColumn<bool>("taken");
    for (const bool withBeep : {false, true}) {
        for (const Route route : {Route::CtrlV, Route::ContextMenu, Route::MiddleButton, Route::Drop}) {
            auto row = [&](const char *name) -> QTestData & {
                return QTest::addRow("%s, %s: %s", withBeep ? "with the beep" : "calculation window",
                                     routeName(route), name)
                    << withBeep << route;
            };
            row("40,000 digits") << "" << 40000 << false;
            row("as many digits as the box holds") << "" << 32767 << true;
            row("one digit too many") << "" << 32768 << false;
            row("one digit too many beside a figure") << "12" << 32766 << false;
        }
    }
}

void TstCasellaTesto::aPieceTooLongForTheBoxIsRefusedWhole()
{
    QFETCH(bool, withBeep);
    QFETCH(Route, route);
    QFETCH(QString, start);
    QFETCH(int, digits);
    QFETCH(bool, taken);

    const std::unique_ptr<QLineEdit> box = filteredBox(withBeep, start);
    box->resize(200, 24);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    box->setFocus();
    box->end(false);
    const QString piece(digits, QLatin1Char('7'));
    bringIn(box.get(), route, piece);
    QCOMPARE(box->text().size(), taken ? start.size() + digits : start.size());
    QCOMPARE(beepsOf(box.get()), withBeep && !taken ? 1 : 0);

    // And no typed key goes beyond the limit either.
    if (taken) {
        QTest::keyClick(box.get(), Qt::Key_5);
        QCOMPARE(box->text().size(), start.size() + digits);
    }
}

void TstCasellaTesto::textsOfTheProgramStand()
{
    // What the program writes stands as written, its thousands separators
    // and all, and the user's edits on top of it keep the rule.
    CasellaTesto box(QStringLiteral("NumeriD"), QString());
    box.setFiltro(CasellaTesto::Filtro::Importo);
    box.resize(200, 24);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setText(QStringLiteral("1.234,50"));
    QCOMPARE(box.text(), QStringLiteral("1.234,50"));
    QVERIFY(box.hasAcceptableInput());
    // What comes in is judged whole, even where it matches the text that it
    // replaces but for a digit.
    box.selectAll();
    bringIn(&box, Route::ContextMenu, QStringLiteral("1.234,56"));
    QCOMPARE(box.text(), QStringLiteral("1.234,50"));
    box.setSelection(2, 3);
    bringIn(&box, Route::CtrlV, QStringLiteral("34,"));
    QCOMPARE(box.text(), QStringLiteral("1.234,50"));
    box.setSelection(6, 2);
    bringIn(&box, Route::InputMethod, QStringLiteral("75"));
    QCOMPARE(box.text(), QStringLiteral("1.234,75"));
    box.undo();
    QCOMPARE(box.text(), QStringLiteral("1.234,50"));
    box.end(false);
    QTest::keyClicks(&box, QStringLiteral("7"));
    QCOMPARE(box.text(), QStringLiteral("1.234,507"));
    bringIn(&box, Route::ContextMenu, QStringLiteral("abc"));
    QCOMPARE(box.text(), QStringLiteral("1.234,507"));
    bringIn(&box, Route::InputMethod, QStringLiteral("x"));
    QCOMPARE(box.text(), QStringLiteral("1.234,507"));

    // Undo brings back what the box held, the program's text included, and
    // a refused piece after it is still refused.
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Delete);
    QCOMPARE(box.text(), QString());
    box.undo();
    QCOMPARE(box.text(), QStringLiteral("1.234,507"));
    bringIn(&box, Route::MiddleButton, QStringLiteral("9 euro"));
    QCOMPARE(box.text(), QStringLiteral("1.234,507"));
    box.undo();
    QCOMPARE(box.text(), QStringLiteral("1.234,50"));
    box.redo();
    QCOMPARE(box.text(), QStringLiteral("1.234,507"));
    box.end(false);
    bringIn(&box, Route::ContextMenu, QStringLiteral(",5"));
    QCOMPARE(box.text(), QStringLiteral("1.234,507"));
    bringIn(&box, Route::ContextMenu, QStringLiteral("5"));
    QCOMPARE(box.text(), QStringLiteral("1.234,5075"));

    // A text longer than the box holds, written by the program, stays whole.
    const QString lungo(40000, QLatin1Char('1'));
    box.setText(lungo);
    QCOMPARE(box.text(), lungo);
}

QTEST_MAIN(TstCasellaTesto)
#include "tst_casellatesto.moc"
