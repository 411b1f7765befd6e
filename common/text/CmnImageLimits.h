#pragma once

#include <QImage>
#include <QString>

class QImageReader;

// Decoding images that come from outside (data files, settings, a chosen file)
// without letting them block the program or exhaust memory.

// Decodes the image the reader is set up for, refusing it before any pixel is
// decoded when its size is unknown or its pixel count is above maxPixels. On
// failure the image is null and, when reason is given, *reason says why wherever
// there is more to say than "cannot load".
QImage CmnReadImageWithinLimits(QImageReader& reader, qint64 maxPixels, QString* reason = nullptr);

// Reads a compiled-in image (":/...") or a regular file of at most maxBytes (never a
// FIFO or a device, which could block), within maxPixels as above; null on failure.
QImage CmnLoadImageFileWithinLimits(const QString& path, qint64 maxBytes, qint64 maxPixels);
