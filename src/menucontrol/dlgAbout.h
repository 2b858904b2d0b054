/*
 * Declares the about dialog, which keeps its two link labels so the event filter can tell which
 * was clicked and open that address.
 */
#pragma once

#include "lumbra_export.h"

#include <QDialog>

class QLabel;
class QPushButton;

// The control's about box.
class LUMBRA_EXPORT dlgAbout : public QDialog {
    Q_OBJECT
public:
    explicit dlgAbout(QWidget *parent = nullptr);

    static QString mailAddress();
    static QString webAddress();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_mail = nullptr;
    QLabel *m_web = nullptr;
};
