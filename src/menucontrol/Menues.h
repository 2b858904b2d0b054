#pragma once

#include "PropertyPage.h"

class QLineEdit;

// Property page "Menu principali": number of groups, current and start-up group.
class LUMBRA_EXPORT Menues : public PropertyPage {
    Q_OBJECT
public:
    explicit Menues(QWidget *parent = nullptr);

protected:
    void SelectionChanged() override;
    void ApplyChanges() override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLineEdit *m_txtMenuCur;
    QLineEdit *m_txtMenusMax;
    QLineEdit *m_txtMenuStartup;
};
