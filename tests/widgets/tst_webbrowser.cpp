/*
 * Checks that WebBrowser loads its engine module only when a real page is first shown. When the
 * module is missing or unloadable, it shows the avviso line instead of a view. setModuleFolders
 * sets where the module is looked for; an empty list is the search that finds the module in these
 * tests. isMapped reports whether a library is loaded in the process. The checks that the engine
 * library is not yet mapped must run before moduleLoadsOnFirstPage, because after that the engine
 * stays mapped.
 */
#include "widgets/WebBrowser.h"
#include "support/MappedLibraries.h"

#include <QLabel>
#include <QtTest>

#include <memory>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer the tests that start the engine are skipped; elsewhere the macro expands
// to nothing.
#define SKIP_BROWSER_ENGINE() QSKIP("the browser engine's own code does not run under AddressSanitizer")
#else
#define SKIP_BROWSER_ENGINE()
#endif

// The web tab's browser and its engine module, loaded on the first page to
// show. The functions run in this order in one process: the engine, once
// loaded, stays.
class TstWebBrowser : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptyAddressLoadsNothing_data();
    void emptyAddressLoadsNothing();
    void missingModuleSaysSo_data();
    void missingModuleSaysSo();
    void moduleLoadsOnFirstPage();
    void moduleFoundLater();

private:
    QString writePage(const QString &file, const QString &title);

    // One temporary folder holds every page written by the test and is removed with the test
    // object.
    QTemporaryDir dir_;
    // The window owns browser_ as a child, so resetting it in cleanup also deletes the browser;
    // init then assigns a new one.
    std::unique_ptr<QWidget> window_;
    WebBrowser *browser_ = nullptr;
};

void TstWebBrowser::initTestCase()
{
    // The browser engine refuses to run as root with its sandbox.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

void TstWebBrowser::init()
{
    // Each function starts from the default module search, whatever the previous one set.
    WebBrowser::setModuleFolders({});
    window_ = std::make_unique<QWidget>();
    window_->resize(640, 480);
    browser_ = new WebBrowser(window_.get());
    browser_->setGeometry(0, 0, 640, 480);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TstWebBrowser::cleanup()
{
    window_.reset();
    WebBrowser::setModuleFolders({});
}

QString TstWebBrowser::writePage(const QString &file, const QString &title)
{
    QFile page(dir_.filePath(file));
    if (!page.open(QIODevice::WriteOnly))
        return QString();
    page.write("<html><head><title>" + title.toUtf8() + "</title></head><body>VRN</body></html>");
    // Returns the page as a file URL string for navigate().
    return QUrl::fromLocalFile(page.fileName()).toString();
}

void TstWebBrowser::emptyAddressLoadsNothing_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("empty") << "";
    // An address of only blanks must be treated like an empty one.
    QTest::newRow("blanks") << "   ";
}

void TstWebBrowser::emptyAddressLoadsNothing()
{
    QFETCH(QString, address);
    browser_->navigate(address);
    // No view, no warning, no title and no engine libraries: nothing at all is loaded for an empty
    // address.
    QVERIFY(!browser_->view());
    QVERIFY(browser_->url().isEmpty());
    QVERIFY(!browser_->avviso()->isVisible());
    QVERIFY(browser_->title().isEmpty());
    QVERIFY(!isMapped(QStringLiteral("vrnweb")));
    QVERIFY(!isMapped(QStringLiteral("libQt6WebEngine")));
}

void TstWebBrowser::missingModuleSaysSo_data()
{
    QTest::addColumn<QByteArray>("content"); // of the module file; null: no file
    QTest::newRow("no module") << QByteArray();
    QTest::newRow("damaged module") << QByteArray("not a library");
}

void TstWebBrowser::missingModuleSaysSo()
{
    QFETCH(QByteArray, content);
    QTemporaryDir folder;
    if (!content.isNull()) {
        // The file gets the exact name the browser looks for; the folder and file go away when the
        // function returns.
        QFile module(folder.filePath(WebBrowser::moduleFile()));
        QVERIFY(module.open(QIODevice::WriteOnly));
        module.write(content);
    }
    WebBrowser::setModuleFolders({folder.path()});
    const QString page = writePage(QStringLiteral("prova.html"), QStringLiteral("Pagina di prova"));
    browser_->navigate(page);
    QVERIFY(!browser_->view());
    // The requested URL is still recorded even though no page is shown.
    QCOMPARE(browser_->url(), QUrl(page));
    QVERIFY(browser_->avviso()->isVisible());
    QCOMPARE(browser_->avviso()->text(),
             QStringLiteral("Il modulo del browser non è installato: la pagina web non può essere mostrata."));
    QVERIFY(browser_->title().isEmpty());
    // A damaged module file must not pull in the engine library.
    QVERIFY(!isMapped(QStringLiteral("libQt6WebEngine")));
}

void TstWebBrowser::moduleLoadsOnFirstPage()
{
    SKIP_BROWSER_ENGINE();
    const QString page = writePage(QStringLiteral("prima.html"), QStringLiteral("Pagina VRN"));
    QSignalSpy finished(browser_, &WebBrowser::loadFinished);
    QVERIFY(!isMapped(QStringLiteral("libQt6WebEngine")));
    browser_->navigate(page);
    // These checks run right after navigate returns, so loading the module happens within that
    // call.
    QVERIFY(isMapped(QStringLiteral("vrnweb")));
    QVERIFY(isMapped(QStringLiteral("libQt6WebEngineCore")));
    QWidget *view = browser_->view();
    QVERIFY(view);
    QCOMPARE(view->objectName(), QStringLiteral("view"));
    QVERIFY(view->isVisible());
    // The view may only be resized to fill the browser after layout events run, so the size check
    // is retried.
    QTRY_COMPARE(view->size(), browser_->size());
    // The first engine start can be slow, hence the 30-second wait.
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 30000);
    // The first argument of loadFinished must be true, meaning the page loaded.
    QCOMPARE(finished.first().at(0).toBool(), true);
    QCOMPARE(browser_->title(), QStringLiteral("Pagina VRN"));

    // A second page goes to the same view.
    const QString other = writePage(QStringLiteral("seconda.html"), QStringLiteral("Seconda"));
    browser_->navigate(other);
    // The existing view is reused rather than replaced.
    QCOMPARE(browser_->view(), view);
    QTRY_COMPARE_WITH_TIMEOUT(browser_->title(), QStringLiteral("Seconda"), 30000);
}

void TstWebBrowser::moduleFoundLater()
{
    SKIP_BROWSER_ENGINE();
    QTemporaryDir empty;
    // An empty folder makes the module lookup fail, so the first page shows the warning.
    WebBrowser::setModuleFolders({empty.path()});
    const QString page = writePage(QStringLiteral("prova.html"), QStringLiteral("Pagina di prova"));
    browser_->navigate(page);
    QVERIFY(browser_->avviso()->isVisible());
    // The next page, once the module is there, shows and the line goes.
    WebBrowser::setModuleFolders({});
    // Navigating to the same page again retries loading the module, and the warning is hidden once
    // the view appears.
    browser_->navigate(page);
    QVERIFY(browser_->view());
    QVERIFY(!browser_->avviso()->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(browser_->title(), QStringLiteral("Pagina di prova"), 30000);
}

QTEST_MAIN(TstWebBrowser)
#include "tst_webbrowser.moc"
