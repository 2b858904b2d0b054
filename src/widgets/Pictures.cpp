#include "Pictures.h"

#include "PictureDrawing.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <atomic>
#include <memory>

namespace {

std::atomic<int> readCount{0};

QString resourcePath(const QString &name)
{
    return QStringLiteral(":/pictures/") + name + QStringLiteral(".svg");
}

std::unique_ptr<QSvgRenderer> readDrawing(const QString &name)
{
    ++readCount;
    return std::make_unique<QSvgRenderer>(resourcePath(name));
}

// The picture as the build prepared it at exactly size device pixels; null
// when it prepared none of that size.
QImage prepared(const QString &name, const QSize &size)
{
    const QResource resource(
        QStringLiteral(":/pictures/prepared/%1-%2x%3.pixels").arg(name).arg(size.width()).arg(size.height()));
    if (!resource.isValid())
        return {};
    return PictureDrawing::fromPrepared(resource.uncompressedData(), size); // stored uncompressed: no copy
}

// An icon drawn from its picture at each size it is shown at, when it is
// first shown there: the drawing is read once, only for a size that the
// build has not prepared, and only the sizes the windows use are ever
// rendered (none at all before the first paint).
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
        QImage image = prepared(name_, size);
        if (image.isNull()) {
            if (!renderer_)
                renderer_ = readDrawing(name_);
            image = PictureDrawing::draw(*renderer_, size);
        }
        QPixmap pm = QPixmap::fromImage(std::move(image));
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
    if (size.isEmpty() || !QFile::exists(resourcePath(name)))
        return {};
    const qreal scale = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        ? qGuiApp->devicePixelRatio()
        : 1.0;
    const QSize pixels = (QSizeF(size) * scale).toSize();
    QImage image = prepared(name, pixels);
    if (image.isNull()) {
        const std::unique_ptr<QSvgRenderer> renderer = readDrawing(name);
        if (!renderer->isValid())
            return {};
        image = PictureDrawing::draw(*renderer, pixels);
    }
    QPixmap pm = QPixmap::fromImage(std::move(image));
    pm.setDevicePixelRatio(scale);
    return pm;
}

QPixmap Pictures::pixmap(const QString &name)
{
    if (!QFile::exists(resourcePath(name)))
        return {};
    const std::unique_ptr<QSvgRenderer> renderer = readDrawing(name);
    return renderer->isValid() ? pixmap(name, renderer->defaultSize()) : QPixmap();
}

QIcon Pictures::icon(const QString &name)
{
    if (!QFile::exists(resourcePath(name)))
        return {};
    return QIcon(new PictureIconEngine(name));
}

int Pictures::drawingsRead()
{
    return readCount.load();
}
