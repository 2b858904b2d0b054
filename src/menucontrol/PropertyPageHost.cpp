/*
 * Builds the dialog around three property pages in tabs and links the pages with the buttons. Each
 * page's changedStateChanged signal refreshes whether Applica is enabled. Showing a tab refills
 * that page unless it holds edits not yet applied. Applica and OK apply only the pages marked
 * changed; OK applies before it closes, and Annulla closes without applying.
 */
#include "PropertyPageHost.h"

#include "MenuItemObjects.h"
#include "MenuObjects.h"
#include "Menues.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

PropertyPageHost::PropertyPageHost(const QList<Lumbrato *> &controls, QWidget *parent)
    : QDialog(parent), m_controls(controls)
{
    setObjectName(QStringLiteral("PropertyPageHost"));
    setWindowTitle(QStringLiteral("Proprietà di Lumbrato"));
    m_tabs = new QTabWidget(this);
    // The pages in the order the control names them.
    m_pages = {new Menues, new MenuObjects, new MenuItemObjects};
    for (PropertyPage *page : m_pages) {
        // addTab makes the tab widget the page's parent, so the pages are deleted with the dialog.
        m_tabs->addTab(page, page->Caption());
        connect(page, &PropertyPage::changedStateChanged, this, &PropertyPageHost::updateButtons);
    }
    auto *buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    m_apply = buttons->button(QDialogButtonBox::Apply);
    m_apply->setText(QStringLiteral("Applica"));
    connect(m_apply, &QPushButton::clicked, this, &PropertyPageHost::applyChanged);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        applyChanged();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);

    // The signal is connected only after the tabs exist, and the first page is filled by hand just
    // below.
    connect(m_tabs, &QTabWidget::currentChanged, this, &PropertyPageHost::pageShown);
    pageShown(m_tabs->currentIndex());
    updateButtons();
}

void PropertyPageHost::pageShown(int index)
{
    // An index of -1 comes when no tab is current; it and any index past the pages are ignored.
    if (index < 0 || index >= m_pages.size())
        return;
    PropertyPage *page = m_pages.at(index);
    // A page is filled again when shown, unless it holds changes not applied.
    if (!page->Changed())
        page->setSelectedControls(m_controls);
}

void PropertyPageHost::applyChanged()
{
    for (PropertyPage *page : m_pages)
        if (page->Changed())
            page->Apply();
    updateButtons();
}

void PropertyPageHost::updateButtons()
{
    // Applica is enabled while any page holds changes not yet applied.
    bool any = false;
    for (PropertyPage *page : m_pages)
        any = any || page->Changed();
    m_apply->setEnabled(any);
}
