#include "Pictures.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>

namespace {

QString resourcePath(const QString &name)
{
    return QStringLiteral(":/pictures/") + name + QStringLiteral(".svg");
}

// Renders the drawing at exactly size device pixels.
QPixmap render(QSvgRenderer &renderer, const QSize &size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    return pm;
}

// An icon drawn from its picture at each size it is shown at, when it is
// first shown there: the drawing is read once, and only the sizes the
// windows use are ever rendered (none at all before the first paint).
class PictureIconEngine : public QIconEngine
{
public:
    explicit PictureIconEngine(const QString &name) : name_(name) {}

    QIconEngine *clone() const override { return new PictureIconEngine(name_); }
    QString key() const override { return QStringLiteral("VrnPicture"); }
    bool isNull() override { return false; } // Pictures::icon made it for a picture that exists
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48)};
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        Q_UNUSED(state);
        if (size.isEmpty())
            return {};
        const QString key = QStringLiteral("%1x%2/%3").arg(size.width()).arg(size.height()).arg(int(mode));
        const auto found = cache_.constFind(key);
        if (found != cache_.constEnd())
            return *found;
        if (!renderer_)
            renderer_ = std::make_unique<QSvgRenderer>(resourcePath(name_));
        QPixmap pm = render(*renderer_, size);
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance())) {
                QStyleOption option;
                option.palette = QApplication::palette();
                pm = app->style()->generatedIconPixmap(mode, pm, &option);
            }
        }
        cache_.insert(key, pm);
        return pm;
    }

    // size in device pixels, as QIcon asks for it.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        QPixmap pm = pixmap(size, mode, state);
        pm.setDevicePixelRatio(scale);
        return pm;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
    }

private:
    QString name_;
    std::unique_ptr<QSvgRenderer> renderer_;
    QHash<QString, QPixmap> cache_;
};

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
    if (!QFile::exists(resourcePath(name)))
        return {};
    return QIcon(new PictureIconEngine(name));
}
