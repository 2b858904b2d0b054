#pragma once

#include "lumbra_export.h"

#include <QString>
#include <QVariant>

// Where a host keeps the design of a control: every key is written with
// its default value, and reading a key that is missing yields the default
// it is read with. Pictures travel as QPixmap values.
class LUMBRA_EXPORT PropertyBag {
public:
    virtual ~PropertyBag();
    virtual QVariant ReadProperty(const QString &name, const QVariant &defaultValue) = 0;
    virtual void WriteProperty(const QString &name, const QVariant &value,
                               const QVariant &defaultValue) = 0;
};
