#pragma once

#include "PropertyPage.h"

#include <QPixmap>

class QLabel;
class QLineEdit;
class QPushButton;

// Property page "Oggetti del Sotto Menu": caption, icon, key and tag of the
// current item.
class LUMBRA_EXPORT MenuItemObjects : public PropertyPage {
    Q_OBJECT
public:
    explicit MenuItemObjects(QWidget *parent = nullptr);

    // The icon the page holds (what Apply gives the control).
    QPixmap picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void browse();
    void setPicture(const QPixmap &pic);

    QLineEdit *m_txtMenuItemCaption;
    QLabel *m_imgPicture;
    QPushButton *m_cmdBrowse;
    QPixmap m_picture;
};
