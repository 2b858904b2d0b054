/*
 * Renders vector drawings into premultiplied ARGB images, and turns such images into a flat block
 * of bytes and back. The block is a 16-byte header followed by the packed pixel rows, and it is
 * read back only when its size, its header and its byte order all match.
 */
#include "PictureDrawing.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cstdint>
#include <cstring>

namespace {

constexpr char Magic[4] = {'V', 'R', 'N', 'P'};
// Stored in the writer's native order, so on a machine of the other order its bytes read reversed
// and the data is refused.
constexpr std::uint32_t ByteOrder = 0x01020304;
constexpr qsizetype HeaderSize = 16;

} // namespace

QImage PictureDrawing::draw(QSvgRenderer &renderer, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Parts the drawing does not cover stay clear instead of holding whatever the new image's
    // memory held.
    image.fill(Qt::transparent);
    QPainter p(&image);
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QByteArray PictureDrawing::toPrepared(const QImage &image)
{
    // After conversion every pixel is 4 bytes, which row and fromPrepared's size check rely on.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const std::uint32_t header[3] = {std::uint32_t(pixels.width()), std::uint32_t(pixels.height()), ByteOrder};
    const qsizetype row = qsizetype(pixels.width()) * 4;
    QByteArray data;
    data.reserve(HeaderSize + row * pixels.height());
    data.append(Magic, sizeof Magic);
    data.append(reinterpret_cast<const char *>(header), sizeof header);
    for (int y = 0; y < pixels.height(); ++y)
        data.append(reinterpret_cast<const char *>(pixels.constScanLine(y)), row);
    return data;
}

QImage PictureDrawing::fromPrepared(const QByteArray &data, const QSize &size)
{
    // Checking the size first ensures the header can be read; a 16x16 picture needs 16 + 16*16*4 =
    // 1040 bytes.
    if (size.isEmpty() || data.size() != HeaderSize + qsizetype(size.width()) * size.height() * 4)
        return {};
    std::uint32_t header[3];
    std::memcpy(header, data.constData() + sizeof Magic, sizeof header);
    if (std::memcmp(data.constData(), Magic, sizeof Magic) != 0 || header[0] != std::uint32_t(size.width())
        || header[1] != std::uint32_t(size.height()) || header[2] != ByteOrder)
        return {};
    // The rows are packed, as QImage keeps 32-bit pixels; copied out of data.
    return QImage(reinterpret_cast<const uchar *>(data.constData() + HeaderSize), size.width(), size.height(),
                  size.width() * 4, QImage::Format_ARGB32_Premultiplied)
        .copy();
}
