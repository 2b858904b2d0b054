#pragma once

#include "PropertyBag.h"
#include "lumbra_export.h"

#include <QSettings>

// A property bag kept in a section of an INI file. A key whose value
// equals its default is not stored (and is removed when it was); pictures
// are stored as PNG data.
class LUMBRA_EXPORT IniPropertyBag : public PropertyBag {
public:
    explicit IniPropertyBag(const QString &fileName,
                            const QString &section = QStringLiteral("Lumbrato"));
    ~IniPropertyBag() override;

    QVariant ReadProperty(const QString &name, const QVariant &defaultValue) override;
    void WriteProperty(const QString &name, const QVariant &value,
                       const QVariant &defaultValue) override;
    // Writes what is pending to the file; false when the file cannot be written.
    bool sync();
    // Whether the key is stored in the file.
    bool contains(const QString &name) const;

private:
    QString key(const QString &name) const;

    QSettings m_settings;
    QString m_section;
};
