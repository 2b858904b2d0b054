#include "WebBrowser.h"

#include "WebEngineModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPluginLoader>
#include <QVBoxLayout>

namespace {

QStringList folderOverride;

// The engine warns that it is set up after the program has started, which
// here is by design: while the module is loaded and its first view made,
// those warnings are dropped. Every other message goes on as before.
class LateStartWarnings
{
public:
    LateStartWarnings() { previous = qInstallMessageHandler(&handle); }
    ~LateStartWarnings() { qInstallMessageHandler(previous); }
    LateStartWarnings(const LateStartWarnings &) = delete;
    LateStartWarnings &operator=(const LateStartWarnings &) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg
            && (message.contains(QLatin1String("AA_ShareOpenGLContexts"))
                || message.contains(QLatin1String("QtWebEngineQuick::initialize()"))))
            return;
        previous(type, context, message);
    }
    static inline QtMessageHandler previous = nullptr;
};

} // namespace

WebBrowser::WebBrowser(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    avviso_ = new QLabel(QStringLiteral("Il modulo del browser non è installato: la pagina web non può essere mostrata."),
                         this);
    avviso_->setObjectName(QStringLiteral("avviso"));
    avviso_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    avviso_->setContentsMargins(8, 8, 8, 8);
    avviso_->setWordWrap(true);
    avviso_->hide();
    box->addWidget(avviso_, 1);
}

QStringList WebBrowser::moduleFolders()
{
    if (!folderOverride.isEmpty())
        return folderOverride;
    QStringList folders{QCoreApplication::applicationDirPath()};
    // A program run from the build tree (the tests) finds the module where
    // the build puts it; an installed program only looks beside itself.
    const QString build = QDir::cleanPath(QStringLiteral(VRN_BUILD_DIR));
    const QString own = QDir::cleanPath(QCoreApplication::applicationDirPath());
    if (own == build || own.startsWith(build + QLatin1Char('/')))
        folders.append(QStringLiteral(VRN_WEB_MODULE_DIR));
    return folders;
}

QString WebBrowser::moduleFile()
{
    return QStringLiteral(VRN_WEB_MODULE_FILE);
}

void WebBrowser::setModuleFolders(const QStringList &folders)
{
    folderOverride = folders;
}

WebEngineModule *WebBrowser::loadModule()
{
    for (const QString &folder : moduleFolders()) {
        const QString file = QDir(folder).filePath(moduleFile());
        if (!QFileInfo::exists(file))
            continue;
        // The engine reads this when it is loaded; no window of the program
        // has used OpenGL before, so setting it now is as good as at start
        // (where it would set up OpenGL in every run).
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        QPluginLoader loader(file);
        // The module stays loaded for the rest of the run: the engine cannot
        // be unloaded.
        if (auto *module = qobject_cast<WebEngineModule *>(loader.instance()))
            return module;
    }
    return nullptr;
}

void WebBrowser::navigate(const QString &address)
{
    const QString text = address.trimmed();
    if (text.isEmpty())
        return;
    const QUrl url = QUrl::fromUserInput(text);
    if (!url.isValid())
        return;
    url_ = url;
    if (!view_) {
        const LateStartWarnings quiet;
        module_ = loadModule();
        if (!module_) {
            avviso_->show();
            return;
        }
        avviso_->hide();
        view_ = module_->createView(this);
        view_->setObjectName(QStringLiteral("view"));
        view_->show();
        module_->onLoadFinished(view_, this, [this](bool ok) { emit loadFinished(ok); });
        auto *box = static_cast<QVBoxLayout *>(layout());
        box->insertWidget(0, view_, 1);
    }
    module_->load(view_, url);
}

QString WebBrowser::title() const
{
    return view_ ? module_->title(view_) : QString();
}
