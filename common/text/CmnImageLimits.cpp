/*
 * Guards image decoding against oversized or blocking input: a file is checked for type and byte
 * size, and then a reader's header size is checked against a pixel limit before any decoding.
 */
#include "common/text/CmnImageLimits.h"

#include <QFileInfo>
#include <QImageReader>

QImage CmnReadImageWithinLimits(QImageReader& reader, qint64 maxPixels, QString* reason)
{
    const QSize size = reader.size();
    if (!size.isValid())
    {
        // A format the reader cannot identify also lands here; only a readable
        // format without a size header deserves its own explanation.
        if (reason && reader.canRead())
            *reason = QStringLiteral("the image size cannot be determined");
        return QImage();
    }
    // The product is taken in qint64 because 50000 x 50000 already exceeds the int range.
    if (qint64(size.width()) * size.height() > maxPixels)
    {
        if (reason)
            *reason = QStringLiteral("the image is too large (%1 x %2 pixels)").arg(size.width()).arg(size.height());
        return QImage();
    }
    QImage image;
    if (!reader.read(&image))
        return QImage();
    return image;
}

QImage CmnLoadImageFileWithinLimits(const QString& path, qint64 maxBytes, qint64 maxPixels)
{
    // Paths starting with ":" are Qt resources, which are not on disk; other paths must be regular
    // files, which rules out FIFOs and devices.
    if (!path.startsWith(QLatin1Char(':')))
    {
        const QFileInfo info(path);
        if (!info.isFile() || info.size() > maxBytes)
            return QImage();
    }
    QImageReader reader(path);
    return CmnReadImageWithinLimits(reader, maxPixels);
}
