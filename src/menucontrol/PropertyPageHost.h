#pragma once

#include "lumbra_export.h"

#include <QDialog>
#include <QList>

class Lumbrato;
class PropertyPage;
class QPushButton;
class QTabWidget;

// A small dialog that shows the control's property pages for a selection
// of controls: each page is filled when it is shown, and "Applica" or "OK"
// applies the pages that were changed.
class LUMBRA_EXPORT PropertyPageHost : public QDialog {
    Q_OBJECT
public:
    explicit PropertyPageHost(const QList<Lumbrato *> &controls, QWidget *parent = nullptr);

    QList<PropertyPage *> pages() const { return m_pages; }
    // Applies every changed page, in page order.
    void applyChanged();

private:
    void pageShown(int index);
    void updateButtons();

    QList<Lumbrato *> m_controls;
    QList<PropertyPage *> m_pages;
    QTabWidget *m_tabs;
    QPushButton *m_apply;
};
