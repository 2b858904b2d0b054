#pragma once

#include "PropertyPage.h"

// Property page "Menu principali": number of groups, current and start-up group.
class LUMBRA_EXPORT Menues : public PropertyPage {
    Q_OBJECT
public:
    explicit Menues(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
