/*
 * Stores named properties in an INI file, under an optional section. Only values that differ from
 * their defaults are written, so an absent key reads back as the default.
 */
#include "IniPropertyBag.h"

#include <QBuffer>
#include <QPixmap>

PropertyBag::~PropertyBag() = default;

IniPropertyBag::IniPropertyBag(const QString &fileName, const QString &section)
    : m_settings(fileName, QSettings::IniFormat), m_section(section)
{
}

IniPropertyBag::~IniPropertyBag() = default;

QString IniPropertyBag::key(const QString &name) const
{
    return m_section.isEmpty() ? name : m_section + QLatin1Char('/') + name;
}

// A picture comes back as the PNG bytes WriteProperty stored, not as a pixmap.
QVariant IniPropertyBag::ReadProperty(const QString &name, const QVariant &defaultValue)
{
    return m_settings.value(key(name), defaultValue);
}

namespace {

bool samePicture(const QPixmap &a, const QPixmap &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    // Pictures match only by cache key, so an equal-looking pixmap made separately is still
    // written.
    return a.cacheKey() == b.cacheKey();
}

} // namespace

void IniPropertyBag::WriteProperty(const QString &name, const QVariant &value,
                                   const QVariant &defaultValue)
{
    const QString k = key(name);
    if (value.metaType().id() == QMetaType::QPixmap) {
        const QPixmap pic = value.value<QPixmap>();
        const QPixmap def = defaultValue.value<QPixmap>();
        if (samePicture(pic, def)) {
            m_settings.remove(k);
            return;
        }
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        pic.save(&buffer, "PNG");
        m_settings.setValue(k, png);
        return;
    }
    // A value equal to its default, or with the same text and type, is removed rather than stored.
    if (value == defaultValue || (value.toString() == defaultValue.toString()
                                  && value.metaType() == defaultValue.metaType())) {
        m_settings.remove(k);
        return;
    }
    m_settings.setValue(k, value);
}

bool IniPropertyBag::sync()
{
    m_settings.sync();
    return m_settings.status() == QSettings::NoError;
}

// This is false for a property last written with its default value, because that write removed the
// key.
bool IniPropertyBag::contains(const QString &name) const
{
    return m_settings.contains(key(name));
}
