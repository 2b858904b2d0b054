#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

class QSvgRenderer;

// Draws a picture from its vector drawing on a transparent ground, filling
// exactly size device pixels. The build prepares the pictures shown at start
// with this same drawing (widgets/prepare), so that a prepared picture holds
// the very pixels that the program would draw.
//
// A prepared picture is kept as its bare pixels, ready to show with no
// decoding at all (a PNG file would cost more to read than some of the
// drawings): a header of four 32-bit words, "VRNP", the width, the height and
// 0x01020304 (in the byte order of the machine that wrote it), then the rows
// of premultiplied 32-bit ARGB pixels.
namespace PictureDrawing {

QImage draw(QSvgRenderer &renderer, const QSize &size);

QByteArray toPrepared(const QImage &image);
// A null image when data is not a prepared picture of exactly size pixels
// written on a machine of this byte order.
QImage fromPrepared(const QByteArray &data, const QSize &size);

} // namespace PictureDrawing
