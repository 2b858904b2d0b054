#pragma once

#include "PropertyPage.h"

// Property page "Sotto Menu": caption of the current group, its item count
// and current item.
class LUMBRA_EXPORT MenuObjects : public PropertyPage {
    Q_OBJECT
public:
    explicit MenuObjects(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
