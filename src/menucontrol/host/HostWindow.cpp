/*
 * Main window of the host program: it builds the menus and places one Lumbrato control left of a
 * label that shows the last item clicked. Opening a design swaps in a new control. Designs are
 * read from and written to INI files through IniPropertyBag. The control's PropertyChanged signal
 * sets the window's modified mark, a successful open or save clears it, and the title shows the
 * file name.
 */
#include "HostWindow.h"

#include "IniPropertyBag.h"
#include "Lumbrato.h"
#include "PropertyPageHost.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

#include <cstdio>

HostWindow::HostWindow(bool iconsAsPictures, QWidget *parent)
    : QMainWindow(parent), m_iconsAsPictures(iconsAsPictures)
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Apri..."), this, &HostWindow::open);
    file->addAction(QStringLiteral("&Salva"), this, &HostWindow::save);
    file->addAction(QStringLiteral("Salva &con nome..."), this, &HostWindow::saveAs);
    file->addSeparator();
    file->addAction(QStringLiteral("&Esci"), this, &QWidget::close);
    QMenu *ctl = menuBar()->addMenu(QStringLiteral("&Controllo"));
    ctl->addAction(QStringLiteral("&Proprietà..."), this, &HostWindow::showPages);
    ctl->addAction(QStringLiteral("&Informazioni su Lumbrato..."), this,
                   [this] { m_control->AboutBox(); });

    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    m_lastClick = new QLabel(QStringLiteral("Nessuna voce scelta."), central);
    m_lastClick->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_lastClick->setMinimumWidth(200);
    layout->addWidget(m_lastClick, 1);
    setCentralWidget(central);
    placeControl(new Lumbrato);
    resize(380, 360);
    updateTitle();
}

void HostWindow::placeControl(Lumbrato *control)
{
    // Relies on the central widget's layout being the QHBoxLayout made in the constructor.
    auto *layout = static_cast<QHBoxLayout *>(centralWidget()->layout());
    if (m_control) {
        layout->removeWidget(m_control);
        // Deletion is deferred, so the old control lives until control returns to the event loop.
        m_control->deleteLater();
    }
    m_control = control;
    m_control->setObjectName(QStringLiteral("Lumbrato1"));
    m_control->setFixedWidth(130);
    // Index 0 puts the control left of the click label.
    layout->insertWidget(0, m_control);
    connect(m_control, &Lumbrato::MenuItemClick, this, [this](int &menu, int &item) {
        // Flushed at once so each click line reaches a pipe or file without waiting for the
        // program to end.
        std::printf("MenuItemClick MenuNumber=%d MenuItem=%d\n", menu, item);
        std::fflush(stdout);
        m_lastClick->setText(QStringLiteral("Menu %1, voce %2").arg(menu).arg(item));
    });
    connect(m_control, &Lumbrato::PropertyChanged, this, [this] { setWindowModified(true); });
}

void HostWindow::openDesign(const QString &fileName)
{
    auto *control = new Lumbrato;
    control->setHasContainerParent(m_iconsAsPictures);
    // A missing file gives a control with initial properties, but its name is still kept, so the
    // next Save creates it.
    if (QFileInfo::exists(fileName)) {
        IniPropertyBag bag(fileName);
        control->ReadProperties(bag);
    } else {
        control->InitProperties();
    }
    placeControl(control);
    m_fileName = fileName;
    setWindowModified(false);
    updateTitle();
}

bool HostWindow::saveDesign(const QString &fileName)
{
    IniPropertyBag bag(fileName);
    m_control->WriteProperties(bag);
    // When the write fails, the old file name and the modified mark stay as they were.
    if (!bag.sync()) {
        QMessageBox::warning(this, QStringLiteral("lumbra-host"),
                             QStringLiteral("Impossibile salvare il file %1.").arg(fileName));
        return false;
    }
    m_fileName = fileName;
    setWindowModified(false);
    updateTitle();
    return true;
}

void HostWindow::open()
{
    const QString f = QFileDialog::getOpenFileName(this, QStringLiteral("Apri progetto"),
                                                   QString(),
                                                   QStringLiteral("Progetti (*.ini)"));
    if (!f.isEmpty())
        openDesign(f);
}

void HostWindow::save()
{
    if (m_fileName.isEmpty())
        saveAs();
    else
        saveDesign(m_fileName);
}

void HostWindow::saveAs()
{
    const QString f = QFileDialog::getSaveFileName(this, QStringLiteral("Salva progetto"),
                                                   m_fileName,
                                                   QStringLiteral("Progetti (*.ini)"));
    if (!f.isEmpty())
        saveDesign(f);
}

void HostWindow::showPages()
{
    // Modal: returns when the pages close.
    PropertyPageHost pages({m_control}, this);
    pages.exec();
}

void HostWindow::updateTitle()
{
    const QString name = m_fileName.isEmpty() ? QStringLiteral("senza nome")
                                              : QFileInfo(m_fileName).fileName();
    // Qt replaces [*] with the modified mark set by setWindowModified, giving for example
    // "design.ini* - lumbra-host".
    setWindowTitle(QStringLiteral("%1[*] - lumbra-host").arg(name));
}
