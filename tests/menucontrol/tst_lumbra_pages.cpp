/*
 * Tests the three property pages, the page host and the about box, each against a real control.
 * The FakePlatform records beeps, messages, file dialog settings, the file it returns and the URLs
 * it opens. setSelectedControls fills a page's text boxes from the first control, in a fixed
 * order. Apply writes them back in a fixed order, which a QSignalSpy on PropertyChanged records by
 * name. Changed() tells whether the page holds unapplied edits.
 */
#include "LumbraTestSupport.h"

#include "MenuItemObjects.h"
#include "MenuObjects.h"
#include "Menues.h"
#include "PropertyPageHost.h"
#include "dlgAbout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace LumbraTest;

namespace {

// Finds a page's text box by object name; null when there is none.
QLineEdit *box(QWidget *page, const char *name)
{
    return page->findChild<QLineEdit *>(QLatin1String(name));
}

// The names of the text boxes of a page in the order their text is set.
QStringList fillOrder(PropertyPage &page, Lumbrato *ctl)
{
    QStringList order;
    // The lambdas hold order by reference. Using watching as their context ends the connections
    // when it is destroyed at return, so later setText calls never reach the dead list.
    QObject watching; // the connections end with it
    for (QLineEdit *e : page.findChildren<QLineEdit *>())
        QObject::connect(e, &QLineEdit::textChanged, &watching,
                         [&order, e] { order << e->objectName(); });
    page.setSelectedControls({ctl});
    return order;
}

// The first argument of each PropertyChanged is the property's name.
QStringList changedNames(const QSignalSpy &spy)
{
    QStringList names;
    for (const auto &args : spy)
        names << args.at(0).toString();
    return names;
}

} // namespace

class TestLumbraPages : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pagesAndControls();
    void menuesFillAndApplyOrder();
    void menuesRefusesSeven();
    void menuesIgnoresTextThatIsNoNumber();
    void menuObjectsFillAndApplyOrder();
    void menuItemObjectsFillAndApplyOrder();
    void typingMarksThePageChanged();
    void cancelledIconDialogMarksNothing();
    void chosenIconIsAppliedOnlyOnApply();
    void unreadableIconFileStillMarksChanged();
    void onlyTheFirstControlIsUsed();
    void pageShowsTheGroupMadeCurrent();
    void aboutBoxLinks();

private:
    std::unique_ptr<FakePlatform> m_platform;
};

void TestLumbraPages::init()
{
    m_platform = std::make_unique<FakePlatform>();
}

void TestLumbraPages::cleanup()
{
    m_platform.reset();
}

void TestLumbraPages::pagesAndControls()
{
    Menues menues;
    MenuObjects objects;
    MenuItemObjects items;
    QCOMPARE(menues.Caption(), QStringLiteral("Menu principali"));
    QCOMPARE(objects.Caption(), QStringLiteral("Sotto Menu"));
    QCOMPARE(items.Caption(), QStringLiteral("Oggetti del Sotto Menu"));
    QCOMPARE(menues.size(), QSize(395, 233));
    // The page size and each box's geometry are fixed values, checked pixel for pixel.
    QCOMPARE(box(&menues, "txtMenusMax")->geometry(), QRect(12, 75, 46, 22));
    QCOMPARE(menues.findChild<QLabel *>("lblMenusMax")->text(),
             QStringLiteral("Numero massimo di menu:"));
    QCOMPARE(objects.findChild<QLabel *>("lblMenuItemsMax")->text(),
             QStringLiteral("Numero massimo di sottoMenu"));
    QCOMPARE(items.findChild<QPushButton *>("cmdBrowse")->text(), QStringLiteral("Seleziona..."));
    QVERIFY(items.findChild<QLabel *>("imgPicture"));
    QCOMPARE(items.findChild<QLabel *>("Label1")->text(), QStringLiteral("Icona del sotto Menu:"));
}

void TestLumbraPages::menuesFillAndApplyOrder()
{
    auto ctl = makeControl(120, 300, {1, 1, 1, 1}, 4);
    QVERIFY(ctl);
    ctl->setMenuAvvio(3);
    Menues page;
    QCOMPARE(fillOrder(page, ctl.get()),
             (QStringList{"txtMenuStartup", "txtMenusMax", "txtMenuCur"}));
    QCOMPARE(box(&page, "txtMenuStartup")->text(), QStringLiteral("3"));
    QCOMPARE(box(&page, "txtMenusMax")->text(), QStringLiteral("4"));
    QCOMPARE(box(&page, "txtMenuCur")->text(), QStringLiteral("4"));

    // New values: start group 2, two groups, current group 1; the control has four groups with
    // group 4 current.
    box(&page, "txtMenuStartup")->setText(QStringLiteral("2"));
    box(&page, "txtMenusMax")->setText(QStringLiteral("2"));
    box(&page, "txtMenuCur")->setText(QStringLiteral("1"));
    QSignalSpy changes(ctl.get(), &Lumbrato::PropertyChanged);
    page.Apply();
    // The count before the current group: lowering it moved the current
    // group to 2, and the box's 1 is what stays.
    QCOMPARE(changedNames(changes),
             (QStringList{"MenuAvvio", "MenuNome", "MenuCorrente", "MenuMax", "MenuNome",
                          "MenuCorrente"}));
    QCOMPARE(ctl->MenuAvvio(), 2);
    QCOMPARE(ctl->MenuMax(), 2);
    QCOMPARE(ctl->MenuCorrente(), 1);
    // A successful Apply clears the page's changed state.
    QVERIFY(!page.Changed());
}

void TestLumbraPages::menuesRefusesSeven()
{
    auto ctl = makeControl(120, 300, {1, 1}, 1);
    QVERIFY(ctl);
    Menues page;
    page.setSelectedControls({ctl.get()});
    // 7 is outside the allowed 0 to 6, so Apply beeps once, shows one message titled "Lumbrato"
    // and changes nothing. The box keeps the rejected text.
    box(&page, "txtMenusMax")->setText(QStringLiteral("7"));
    page.Apply();
    QCOMPARE(m_platform->beeps, 1);
    QCOMPARE(m_platform->messages,
             QStringList{QStringLiteral("La proprietà MenuMax deve essere compresa tra 0 e 6")});
    QCOMPARE(m_platform->titles, QStringList{QStringLiteral("Lumbrato")});
    QCOMPARE(ctl->MenuMax(), 2);
    QCOMPARE(ctl->menus()->Count(), 2);
    QCOMPARE(box(&page, "txtMenusMax")->text(), QStringLiteral("7"));
}

void TestLumbraPages::menuesIgnoresTextThatIsNoNumber()
{
    Lumbrato ctl;
    ctl.setMenuMax(3);
    Menues page;
    page.setSelectedControls({&ctl});
    // "tre" is not a number, so the current group stays 1, while " 2 " with spaces is read as 2.
    // No message appears for either.
    box(&page, "txtMenuCur")->setText(QStringLiteral("tre"));
    box(&page, "txtMenuStartup")->setText(QStringLiteral(" 2 "));
    page.Apply();
    QCOMPARE(ctl.MenuCorrente(), 1);
    QCOMPARE(ctl.MenuAvvio(), 2);
    QCOMPARE(m_platform->messages.size(), 0);
}

void TestLumbraPages::menuObjectsFillAndApplyOrder()
{
    Lumbrato ctl;
    ctl.setMenuNome(QStringLiteral("Archivio"));
    MenuObjects page;
    QCOMPARE(fillOrder(page, &ctl),
             (QStringList{"txtMenuItemsMax", "txtMenuItemCur", "txtMenuCaption"}));
    QCOMPARE(box(&page, "txtMenuCaption")->text(), QStringLiteral("Archivio"));

    // The current item is measured against the new count.
    box(&page, "txtMenuItemsMax")->setText(QStringLiteral("4"));
    box(&page, "txtMenuItemCur")->setText(QStringLiteral("4"));
    box(&page, "txtMenuCaption")->setText(QStringLiteral("File"));
    QSignalSpy changes(&ctl, &Lumbrato::PropertyChanged);
    page.Apply();
    const QStringList names = changedNames(changes);
    QCOMPARE(names.last(), QStringLiteral("MenuNome"));
    // The item count is applied before the current item, and the caption last.
    QVERIFY(names.indexOf("SottoMenuMax") < names.indexOf("SottoMenuCorrente"));
    QCOMPARE(ctl.SottoMenuMax(), 4);
    QCOMPARE(ctl.SottoMenuCorrente(), 4);
    QCOMPARE(ctl.menus()->Item(1)->Caption(), QStringLiteral("File"));
    QCOMPARE(m_platform->messages.size(), 0);
}

void TestLumbraPages::menuItemObjectsFillAndApplyOrder()
{
    Lumbrato ctl;
    ctl.setSottoMenuNome(QStringLiteral("Nuovo"));
    ctl.setSottoMenuChiave(QStringLiteral("k"));
    ctl.setSottoMenuTag(QStringLiteral("t"));
    MenuItemObjects page;
    QCOMPARE(fillOrder(page, &ctl),
             (QStringList{"txtMenuItemCaption", "txtMenuItemKey", "txtMenuItemTag"}));
    // The page holds the control's icon by cache key, and the picture label shows it.
    QCOMPARE(page.picture().cacheKey(), ctl.SottoMenuIcona().cacheKey());
    QVERIFY(!page.findChild<QLabel *>("imgPicture")->pixmap().isNull());

    QSignalSpy changes(&ctl, &Lumbrato::PropertyChanged);
    page.Apply();
    // Applied without a new icon, the icon read is written back.
    QCOMPARE(changedNames(changes),
             (QStringList{"SottoMenuNome", "SottoMenuIcona", "SottoMenuChiave", "SottoMenuTag"}));
    QCOMPARE(ctl.SottoMenuNome(), QStringLiteral("Nuovo"));
    QCOMPARE(ctl.SottoMenuChiave(), QStringLiteral("k"));
}

void TestLumbraPages::typingMarksThePageChanged()
{
    Lumbrato ctl;
    MenuItemObjects page;
    // changedStateChanged carries the new state, true once a box is typed in.
    QSignalSpy changed(&page, &PropertyPage::changedStateChanged);
    page.setSelectedControls({&ctl});
    QVERIFY(!page.Changed());
    box(&page, "txtMenuItemTag")->setText(QStringLiteral("x"));
    QVERIFY(page.Changed());
    QCOMPARE(changed.last().at(0).toBool(), true);
}

void TestLumbraPages::cancelledIconDialogMarksNothing()
{
    Lumbrato ctl;
    MenuItemObjects page;
    page.setSelectedControls({&ctl});
    const qint64 before = page.picture().cacheKey();
    // An empty fileToChoose makes the fake dialog return no file, i.e. a cancel. The dialog's
    // title, filter, suffix, owner box and start folder are still checked.
    m_platform->fileToChoose.clear();
    QTest::mouseClick(page.findChild<QPushButton *>("cmdBrowse"), Qt::LeftButton);
    QCOMPARE(m_platform->fileDialogs, 1);
    QCOMPARE(m_platform->fileDialogTitle, QStringLiteral("Seleziona icona"));
    QCOMPARE(m_platform->fileDialogFilter, QStringLiteral("File icona (*.ico)"));
    QCOMPARE(m_platform->fileDialogSuffix, QStringLiteral("ico"));
    QCOMPARE(m_platform->fileDialogOwner, box(&page, "txtMenuItemCaption"));
    QCOMPARE(m_platform->fileDialogFolder, QDir::currentPath());
    QVERIFY(!page.Changed());
    QCOMPARE(page.picture().cacheKey(), before);
}

void TestLumbraPages::chosenIconIsAppliedOnlyOnApply()
{
    QTemporaryDir dir;
    const QString ico = dir.filePath(QStringLiteral("rosso.ico"));
    // Writes a solid red icon through Qt's ICO image writer; the test fails here if that format
    // cannot be saved.
    QVERIFY(solidIcon(Qt::red).toImage().save(ico, "ICO"));
    Lumbrato ctl;
    MenuItemObjects page;
    page.setSelectedControls({&ctl});
    m_platform->fileToChoose = ico;
    QTest::mouseClick(page.findChild<QPushButton *>("cmdBrowse"), Qt::LeftButton);
    QVERIFY(page.Changed());
    QCOMPARE(page.picture().toImage().pixel(4, 4), qRgb(255, 0, 0));
    // Choosing a file only changes the page; the control keeps its old icon until Apply.
    QVERIFY(ctl.SottoMenuIcona().toImage().pixel(4, 4) != qRgb(255, 0, 0));
    page.Apply();
    QCOMPARE(ctl.SottoMenuIcona().toImage().pixel(4, 4), qRgb(255, 0, 0));
    // The control's picture cache then shows red in the 32x32 block at (0, 68).
    QVERIFY(blockIs(ctl.picCache().image(), 0, 68, 32, 32, Qt::red));
}

void TestLumbraPages::unreadableIconFileStillMarksChanged()
{
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("rotto.ico"));
    // The file holds bytes that are not an icon. Choosing it still marks the page changed, but the
    // picture keeps its old cache key.
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not an icon");
    f.close();
    Lumbrato ctl;
    MenuItemObjects page;
    page.setSelectedControls({&ctl});
    const qint64 before = page.picture().cacheKey();
    m_platform->fileToChoose = bad;
    QTest::mouseClick(page.findChild<QPushButton *>("cmdBrowse"), Qt::LeftButton);
    QVERIFY(page.Changed());
    QCOMPARE(page.picture().cacheKey(), before);
}

void TestLumbraPages::onlyTheFirstControlIsUsed()
{
    Lumbrato first, second;
    first.setMenuMax(3);
    second.setMenuMax(5);
    Menues page;
    // With two controls selected, only the first is read and only the first is written.
    page.setSelectedControls({&first, &second});
    QCOMPARE(box(&page, "txtMenusMax")->text(), QStringLiteral("3"));
    box(&page, "txtMenusMax")->setText(QStringLiteral("4"));
    page.Apply();
    QCOMPARE(first.MenuMax(), 4);
    QCOMPARE(second.MenuMax(), 5);
}

void TestLumbraPages::pageShowsTheGroupMadeCurrent()
{
    Lumbrato ctl;
    // Group 2 gets five items and group 1 is current again, so the pages start on group 1.
    ctl.setMenuMax(3);
    ctl.setMenuCorrente(2);
    ctl.setSottoMenuMax(5);
    ctl.setMenuCorrente(1);
    PropertyPageHost host({&ctl});
    auto *menues = qobject_cast<Menues *>(host.pages().at(0));
    QVERIFY(menues);
    QCOMPARE(box(menues, "txtMenuCur")->text(), QStringLiteral("1"));
    box(menues, "txtMenuCur")->setText(QStringLiteral("2"));
    // applyChanged writes the edited Menues page, making group 2 current. The second tab, opened
    // afterwards, shows group 2's caption "Menu2" and its count of 5.
    host.applyChanged();
    QCOMPARE(ctl.MenuCorrente(), 2);
    host.findChild<QTabWidget *>()->setCurrentIndex(1);
    QWidget *objects = host.pages().at(1);
    QCOMPARE(box(objects, "txtMenuCaption")->text(), QStringLiteral("Menu2"));
    QCOMPARE(box(objects, "txtMenuItemsMax")->text(), QStringLiteral("5"));
}

void TestLumbraPages::aboutBoxLinks()
{
    dlgAbout box;
    QCOMPARE(box.windowTitle(), QStringLiteral("Informazioni sul Controllo ActiveX Lumbrato"));
    auto *ok = box.findChild<QPushButton *>("cmdOK");
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    QVERIFY(ok->isDefault());
    // The dialog has neither a minimize nor a maximize button hint.
    QVERIFY(!(box.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(box.windowFlags() & Qt::WindowMaximizeButtonHint));

    // The version label opens nothing. The email and site labels each open one URL, in click
    // order: a mailto link to mailAddress(), then webAddress().
    QTest::mouseClick(box.findChild<QLabel *>("lblVersione"), Qt::LeftButton);
    QCOMPARE(m_platform->urls.size(), 0);
    QTest::mouseClick(box.findChild<QLabel *>("lblEmail"), Qt::LeftButton);
    QTest::mouseClick(box.findChild<QLabel *>("lblSito"), Qt::LeftButton);
    QCOMPARE(m_platform->urls.size(), 2);
    QCOMPARE(m_platform->urls.at(0), QUrl(QStringLiteral("mailto:") + dlgAbout::mailAddress()));
    QCOMPARE(m_platform->urls.at(1), QUrl(dlgAbout::webAddress()));
}

QTEST_MAIN(TestLumbraPages)
#include "tst_lumbra_pages.moc"
