#include "Pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QString resourcePath(const QString &name)
{
    return QStringLiteral(":/pictures/") + name + QStringLiteral(".svg");
}

} // namespace

QPixmap Pictures::pixmap(const QString &name, const QSize &size)
{
    QSvgRenderer renderer(resourcePath(name));
    if (!renderer.isValid() || size.isEmpty())
        return {};
    const qreal scale = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        ? qGuiApp->devicePixelRatio()
        : 1.0;
    QPixmap pm(size * scale);
    pm.setDevicePixelRatio(scale);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    return pm;
}

QPixmap Pictures::pixmap(const QString &name)
{
    const QSvgRenderer renderer(resourcePath(name));
    return renderer.isValid() ? pixmap(name, renderer.defaultSize()) : QPixmap();
}

QIcon Pictures::icon(const QString &name)
{
    QIcon icon;
    for (const int side : {16, 24, 32, 48}) {
        const QPixmap pm = pixmap(name, QSize(side, side));
        if (pm.isNull())
            return {};
        icon.addPixmap(pm);
    }
    return icon;
}
