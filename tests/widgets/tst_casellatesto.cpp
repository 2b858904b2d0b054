#include "widgets/CasellaTesto.h"
#include "widgets/FiltroNumeri.h"

#include <QApplication>
#include <QClipboard>
#include <QtTest>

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
    void enterMovesOn();
};

struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
Q_DECLARE_METATYPE(QList<Key>)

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
    QTest::newRow("paste") << "7" << "" << QList<Key>{{Qt::Key_V, Qt::ControlModifier}} << "7";
    QTest::newRow("escape") << "7" << "" << QList<Key>{{Qt::Key_Escape, {}}} << "7";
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

// A box that filters its keys with the beep, as the loan tab's amount box.
class BoxWithBeep : public QLineEdit
{
public:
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
    QTest::newRow("paste") << "" << "" << QList<Key>{{Qt::Key_V, Qt::ControlModifier}} << 1 << "";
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

QTEST_MAIN(TstCasellaTesto)
#include "tst_casellatesto.moc"
