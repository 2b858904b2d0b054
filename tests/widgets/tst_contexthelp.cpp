/*
 * Checks that a ContextHelp object, given a text pane and a set of widget/sentence pairs, writes a
 * widget's sentence into the pane when the pointer moves onto it. A fresh window is built for each
 * test function and deleted afterwards. The window holds the pane, a group box with two radio
 * buttons and a label, an editable combo box and a line edit. Sentences are registered for the
 * frame, for one of its options and for the combo. The pane is seeded with "prima", so a row
 * expecting that word shows that nothing was written.
 */
#include "widgets/ContextHelp.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest>

// The mouse-over help: a control's sentence shows while the pointer is over
// the control, and a frame's only while it is over the frame itself.
class TstContextHelp : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sentence_data();
    void sentence();
    void lastSentenceStays();

private:
    QWidget *window_ = nullptr;
    QTextEdit *help_ = nullptr;
};

void TstContextHelp::init()
{
    window_ = new QWidget;
    window_->resize(400, 400);
    auto *layout = new QVBoxLayout(window_);
    help_ = new QTextEdit(window_);
    help_->setObjectName(QStringLiteral("help"));
    layout->addWidget(help_);

    auto *frame = new QGroupBox(QStringLiteral("Frequenza"), window_);
    frame->setObjectName(QStringLiteral("Frame1"));
    // The minimum height and the 30-pixel top and bottom margins leave empty frame area below the
    // controls, where the pointer can land on the frame itself.
    frame->setMinimumHeight(160);
    auto *inner = new QVBoxLayout(frame);
    inner->setContentsMargins(20, 30, 20, 30);
    for (const char *name : {"Option1_0", "Option1_1"}) {
        auto *o = new QRadioButton(QString::fromLatin1(name), frame);
        o->setObjectName(QString::fromLatin1(name));
        inner->addWidget(o);
    }
    auto *label = new QLabel(QStringLiteral("etichetta"), frame);
    label->setObjectName(QStringLiteral("Label1"));
    inner->addWidget(label);
    layout->addWidget(frame);

    auto *combo = new QComboBox(window_);
    combo->setObjectName(QStringLiteral("Combo1"));
    // Only an editable combo box has a line edit, and the "Combo1/edit" row needs that edit to be
    // non-null.
    combo->setEditable(true);
    layout->addWidget(combo);

    auto *plain = new QLineEdit(window_);
    plain->setObjectName(QStringLiteral("senzaFrase"));
    layout->addWidget(plain);

    auto *help = new ContextHelp(help_, window_);
    help->add(frame, QStringLiteral("selezionare la frequenza"));
    // Option1_1 sits inside the frame but has its own sentence, while Option1_0 and the label have
    // none.
    help->add(frame->findChild<QRadioButton *>(QStringLiteral("Option1_1")), QStringLiteral("frase propria"));
    help->add(combo, QStringLiteral("scegliere l'anno"));

    window_->show();
    // Synthetic mouse moves are only delivered once the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    // The seed is set after show, so any later text other than "prima" can only come from the
    // help.
    help_->setPlainText(QStringLiteral("prima"));
}

void TstContextHelp::cleanup()
{
    // The window owns every widget built in init, so one delete clears the whole setup before the
    // next test function.
    delete window_;
    window_ = nullptr;
}

void TstContextHelp::sentence_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("text");

    QTest::newRow("frame itself") << "Frame1" << "selezionare la frequenza";
    // The frame's sentence must not show over its children; only the pointer on the frame's own
    // area brings it up.
    QTest::newRow("option inside the frame") << "Option1_0" << "prima";
    QTest::newRow("label inside the frame") << "Label1" << "prima";
    QTest::newRow("option with its own sentence") << "Option1_1" << "frase propria";
    // The pointer lands on the combo's inner edit, a child widget, yet the combo's sentence is
    // expected.
    QTest::newRow("edit field of a combo box") << "Combo1/edit" << "scegliere l'anno";
    QTest::newRow("box without a sentence") << "senzaFrase" << "prima";
}

void TstContextHelp::sentence()
{
    QFETCH(QString, target);
    QFETCH(QString, text);

    QWidget *w = nullptr;
    // The edit is reached through lineEdit() rather than by object name.
    if (target == QLatin1String("Combo1/edit"))
        w = window_->findChild<QComboBox *>(QStringLiteral("Combo1"))->lineEdit();
    else
        w = window_->findChild<QWidget *>(target);
    QVERIFY(w);
    // Straight onto the control, as a fast move from elsewhere lands.
    QPoint p(3, 3);
    if (target == QLatin1String("Frame1"))
        p = QPoint(5, w->height() - 5); // the frame's margin, below its controls
    QTest::mouseMove(w, p);
    // The pane may be updated from queued events, so the comparison is retried until it matches or
    // times out.
    QTRY_COMPARE(help_->toPlainText(), text);
}

void TstContextHelp::lastSentenceStays()
{
    auto *combo = window_->findChild<QComboBox *>(QStringLiteral("Combo1"));
    QTest::mouseMove(combo, QPoint(5, 5));
    QTRY_COMPARE(help_->toPlainText(), QStringLiteral("scegliere l'anno"));
    QTest::mouseMove(window_->findChild<QWidget *>(QStringLiteral("senzaFrase")), QPoint(5, 5));
    // Pending events get a short time to run, so a late clearing or overwrite of the pane would be
    // caught by the plain comparison that follows.
    QTest::qWait(20);
    QCOMPARE(help_->toPlainText(), QStringLiteral("scegliere l'anno"));
}

QTEST_MAIN(TstContextHelp)
#include "tst_contexthelp.moc"
