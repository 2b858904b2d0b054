#pragma once

#include "PropertyPage.h"

class QLineEdit;

// Property page "Sotto Menu": caption of the current group, its item count
// and current item.
class LUMBRA_EXPORT MenuObjects : public PropertyPage {
    Q_OBJECT
public:
    explicit MenuObjects(QWidget *parent = nullptr);

protected:
    void SelectionChanged() override;
    void ApplyChanges() override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLineEdit *m_txtMenuCaption;
    QLineEdit *m_txtMenuItemCur;
    QLineEdit *m_txtMenuItemsMax;
};
