/*
 * Renders the value of one photo and moves it through data streams. Load picks the source in a
 * fixed order (embedded bytes, then a compiled-in resource, then a file on disk), decodes it
 * within the pixel limit and hands it to ApplyAdjustments, which runs CmnAdjustImage, the flips
 * and the rotation and stores the pixmap. Resource and file renderings are shared through
 * QPixmapCache under a key made of the source and all six settings. The stream operators write and
 * read a tagged, versioned record whose flags byte omits neutral settings.
 */
#include "common/printing/CmnPicture.h"
#include "common/text/CmnImageLimits.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>
#include <QTransform>

#include <cmath>
#include <limits>

#include "common/text/CmnAccessiblePath.h"
#include "common/text/CmnDataReader.h"
#include "common/text/CmnSandbox.h"

namespace
{
// The first byte of every record; the reader refuses any other value.
constexpr qint8 PictureTag = 10;
constexpr qint8 PictureVersion = 1;

// Bits of the record's flags byte, one per optional field. They also fix the order in which the
// writer emits the fields and the reader expects them.
enum EPictureFlags : quint8
{
    FlagFileName = 1,
    FlagImageBytes = 2,
    FlagGamma = 4,
    FlagBrightness = 8,
    FlagContrast = 16,
};

// ---- Channel tables -------------------------------------------------------

int Clamp255(qint64 v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : int(v));
}

// The products are taken in 64 bits, so settings far outside the control's ranges
// (only damaged data holds them) saturate instead of overflowing.
int BrightnessStep(int v, int brightness)
{
    // Brightness is a share of full scale, added to the channel. Example: v = 100 and brightness
    // 20 give 100 + 20 * 255 / 100 = 100 + 51 = 151.
    return Clamp255(qint64(v) + qint64(brightness) * 255 / 100);
}

// Stretches the distance from mid-grey 127. Example: v = 200 and contrast 150 give (73 * 150) /
// 100 + 127 = 109 + 127 = 236; with contrast 0 every channel becomes 127.
int ContrastStep(int v, int contrast)
{
    return Clamp255((qint64(v) - 127) * contrast / 100 + 127);
}

int GammaStep(int v, int gamma)
{
    // Gamma 0 or below never comes from the control; its exponent is taken as
    // infinite or negative, and a result outside int32 counts as the smallest
    // int32, which clamps to 0.
    const double exponent = gamma == 0 ? std::numeric_limits<double>::infinity() : 100.0 / gamma;
    // The exponent is 100 / gamma, so gamma 200 brightens. Example: v = 64 gives (64 / 255)^0.5 *
    // 255, about 127.75, truncated to 127.
    const double g = std::pow(v / 255.0, exponent) * 255;
    // Written as a negated range test, so a NaN result also fails it and yields 0.
    if (!(g >= double(std::numeric_limits<qint32>::min()) && g <= double(std::numeric_limits<qint32>::max())))
        return 0;
    return Clamp255(qint64(std::trunc(g)));
}

struct SChannelTable
{
    int value[256];
};

// Each entry runs through brightness, then contrast, then gamma, each step taking the previous
// one's output; a neutral setting skips its step.
SChannelTable MakeTable(int brightness, int contrast, int gamma)
{
    SChannelTable table;
    for (int i = 0; i < 256; ++i) {
        int v = i;
        if (brightness != 0)
            v = BrightnessStep(v, brightness);
        if (contrast != 100)
            v = ContrastStep(v, contrast);
        if (gamma != 100)
            v = GammaStep(v, gamma);
        table.value[i] = v;
    }
    return table;
}

QRgb MapOpaque(const SChannelTable& table, QRgb c)
{
    // The alpha of the input is dropped: qRgb always yields an opaque colour.
    return qRgb(table.value[qRed(c)], table.value[qGreen(c)], table.value[qBlue(c)]);
}

// A null source is returned as it is. Otherwise there are three paths: the colour table alone for
// indexed images, a direct copy-and-map for Format_RGB32, and a conversion to Format_RGB32
// followed by mapping in place for every other format.
QImage ApplyTable(const QImage& source, const SChannelTable& table)
{
    if (source.isNull())
        return source;
    if (source.colorCount() > 0) {
        // Indexed and mono images keep their pixels; only the colours change.
        QImage result = source.copy();
        QVector<QRgb> colors = result.colorTable();
        for (QRgb& c : colors)
            c = MapOpaque(table, c);
        result.setColorTable(colors);
        return result;
    }
    const int width = source.width();
    if (source.format() == QImage::Format_RGB32) {
        // One pass from the source into the new image: cheaper than copying first.
        QImage result(source.size(), QImage::Format_RGB32);
        // A failed allocation gives a null image, which is returned before any scan line is
        // touched.
        if (result.isNull())
            return result;
        result.setDotsPerMeterX(source.dotsPerMeterX());
        result.setDotsPerMeterY(source.dotsPerMeterY());
        for (int y = 0; y < result.height(); ++y) {
            const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            QRgb* out = reinterpret_cast<QRgb*>(result.scanLine(y));
            for (int x = 0; x < width; ++x)
                out[x] = MapOpaque(table, in[x]);
        }
        return result;
    }
    // The converted image is a fresh buffer, so its lines can be overwritten in place; the pixel
    // density travels with the conversion.
    QImage result = source.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = MapOpaque(table, line[x]);
    }
    return result;
}

// ---- Decoding with limits ---------------------------------------------------

QImage DecodeWithinLimits(QImageReader& reader, QString* reason)
{
    return CmnReadImageWithinLimits(reader, CCmnPicture::MaxPixels, reason);
}

// The key covers every setting that changes the rendered pixels, so each adjusted variant of one
// file gets its own cache entry. Example: source "a%2.png" with default settings gives
// "a%2.png,0,100,100,0,0,0".
QString PictureCacheKey(const QString& source, const CCmnPicture& picture)
{
    // One substitution pass: a "%2" inside a file name must stay as it is.
    return QStringLiteral("%1,%2,%3,%4")
               .arg(source, QString::number(picture.brightness), QString::number(picture.contrast),
                    QString::number(picture.gamma))
        + QLatin1Char(',') + QLatin1Char(picture.flipVertical ? '1' : '0') + QLatin1Char(',')
        + QLatin1Char(picture.flipHorizontal ? '1' : '0') + QLatin1Char(',') + QString::number(picture.rotation);
}
} // namespace

// ---- CCmnPicture ------------------------------------------------------------

CCmnPicture::CCmnPicture() = default;

// The rendering is dropped because the source changed.
void CCmnPicture::SetFileName(const QString& name)
{
    fileName = name;
    imageBytes.clear();
    ForgetRendering();
}

void CCmnPicture::Clear()
{
    // Member by member: every animal's photo is cleared when a file is read, and a
    // default picture needs no work at all.
    fileName = QString();
    imageBytes = QByteArray();
    gamma = 100;
    brightness = 0;
    contrast = 100;
    flipVertical = false;
    flipHorizontal = false;
    rotation = 0;
    // Assigning only when a pixmap exists keeps Clear cheap for the common default picture.
    if (!pixmap.isNull())
        pixmap = QPixmap();
    errorText = QString();
}

void CCmnPicture::ForgetRendering()
{
    pixmap = QPixmap();
    errorText.clear();
}

void CCmnPicture::Load()
{
    // A rendering or a recorded failure both count as "done"; ForgetRendering or SetFileName must
    // run first to render again.
    if (!pixmap.isNull() || !errorText.isEmpty())
        return;

    // Embedded bytes win over a file name. They are decoded from memory and never cached, since
    // there is no name to key them by.
    if (!imageBytes.isEmpty()) {
        QBuffer buffer(&imageBytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        QString reason;
        const QImage image = DecodeWithinLimits(reader, &reason);
        if (image.isNull()) {
            // Remembered, so that a broken embedded photo is not decoded on every paint.
            errorText = QStringLiteral("cannot load embedded image");
            if (!reason.isEmpty())
                errorText += QStringLiteral(", ") + reason;
            return;
        }
        ApplyAdjustments(image);
        return;
    }

    if (fileName.isEmpty())
        return;

    // Resource names are cached under the name exactly as written; a failure here keeps only the
    // name, not the decoder's reason.
    if (fileName.startsWith(QLatin1Char(':'))) {
        const QString key = PictureCacheKey(fileName, *this);
        if (QPixmapCache::find(key, &pixmap))
            return;
        QImageReader reader(fileName);
        QString reason;
        const QImage image = DecodeWithinLimits(reader, &reason);
        if (image.isNull()) {
            errorText = QStringLiteral("INTERNAL ERROR: failed to load image '%1'").arg(fileName);
            return;
        }
        ApplyAdjustments(image);
        QPixmapCache::insert(key, pixmap);
        return;
    }

    // A photo file named in the data file: outside input. Only a regular file
    // below the size limit is opened (never a FIFO or a device, which could block
    // or never end), and its pixel count is checked before it is decoded.
    const CCmnAccessiblePath source(fileName);
    const QString path = source.MappedPath();
    // On a file system that ignores case, names differing only in case map to one upper-cased key
    // and so share one cache entry.
    const QString key = PictureCacheKey(CmnIsFileSystemCaseSensitive() ? path : path.toUpper(), *this);
    if (QPixmapCache::find(key, &pixmap))
        return;

    QString reason;
    QImage image;
    const QFileInfo info(path);
    // A path that exists but is not a regular file is refused before opening. A missing file falls
    // through to the open attempt, whose failure leaves image null and reason empty.
    if (info.exists() && !info.isFile()) {
        reason = QStringLiteral("not a regular file");
    } else if (info.isFile() && info.size() > MaxFileBytes) {
        reason = QStringLiteral("the file is too large (more than %1 MB)").arg(MaxFileBytes / (1024 * 1024));
    } else {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            // The file suffix is passed as the format hint to the reader.
            QImageReader reader(&file, info.suffix().toLatin1());
            image = DecodeWithinLimits(reader, &reason);
        }
    }
    if (image.isNull()) {
        errorText = source.ErrorDetails(QStringLiteral("cannot load image"), reason);
        return;
    }
    ApplyAdjustments(image);
    QPixmapCache::insert(key, pixmap);
}

void CCmnPicture::ApplyAdjustments(const QImage& image)
{
    QImage result = CmnAdjustImage(image, brightness, contrast, gamma);
    // QImage::mirrored takes the horizontal flag first, then the vertical one.
    if (flipVertical || flipHorizontal)
        result = result.mirrored(flipHorizontal, flipVertical);
    // Only 1, 2 and 3 quarter turns rotate; 0 and any other value leave the image as it is.
    if (rotation >= 1 && rotation <= 3) {
        QTransform turn;
        turn.translate(result.width() / 2, result.height() / 2);
        turn.rotate(rotation * 90.0);
        result = result.transformed(turn, Qt::FastTransformation);
    }
    // Every successful path of Load ends here, so pixmap is set exactly when errorText stays
    // empty.
    pixmap = QPixmap::fromImage(result, Qt::AutoColor);
}

bool CCmnPicture::operator==(const CCmnPicture& other) const
{
    if (gamma != other.gamma || brightness != other.brightness || contrast != other.contrast
        || flipVertical != other.flipVertical || flipHorizontal != other.flipHorizontal
        || rotation != other.rotation)
        return false;
    // When this picture embeds bytes, the bytes alone decide and the file names are not compared;
    // otherwise the other picture must embed nothing and have the same name.
    if (!imageBytes.isEmpty())
        return imageBytes == other.imageBytes;
    return other.imageBytes.isEmpty() && fileName == other.fileName;
}

// ---- Stream record ------------------------------------------------------------

QDataStream& operator<<(QDataStream& stream, const CCmnPicture& picture)
{
    // Neutral settings and empty sources set no flag and are left out. A default picture writes
    // six bytes: tag, version, flags 0 and the three flip and rotation bytes.
    quint8 flags = 0;
    if (!picture.fileName.isEmpty())
        flags |= FlagFileName;
    if (!picture.imageBytes.isEmpty())
        flags |= FlagImageBytes;
    if (picture.gamma != 100)
        flags |= FlagGamma;
    if (picture.brightness != 0)
        flags |= FlagBrightness;
    if (picture.contrast != 100)
        flags |= FlagContrast;

    stream << PictureTag << PictureVersion << qint8(flags);
    if (flags & FlagFileName)
        stream << picture.fileName;
    if (flags & FlagImageBytes)
        stream << picture.imageBytes;
    if (flags & FlagGamma)
        stream << picture.gamma;
    if (flags & FlagBrightness)
        stream << picture.brightness;
    if (flags & FlagContrast)
        stream << picture.contrast;
    stream << qint8(picture.flipVertical ? 1 : 0) << qint8(picture.flipHorizontal ? 1 : 0)
           << qint8(quint8(picture.rotation & 0xff));
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCmnPicture& picture)
{
    // Delegates to the CCmnDataReader overload, so both entry points read the same way.
    CCmnDataReader reader(stream);
    reader >> picture;
    return stream;
}

CCmnDataReader& operator>>(CCmnDataReader& stream, CCmnPicture& picture)
{
    // The picture is reset first, so a refused tag or version leaves the default picture and no
    // stale rendering.
    picture.Clear();

    qint8 tag = 0;
    stream >> tag;
    if (tag != PictureTag) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }
    quint8 version = 0;
    stream >> version;
    if (version > PictureVersion) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }
    quint8 flags = 0;
    // Unknown flag bits (32 and above) are read but have no effect.
    stream >> flags;
    if (flags & FlagFileName)
        stream >> picture.fileName;
    if (flags & FlagImageBytes)
        stream >> picture.imageBytes;
    if (flags & FlagGamma)
        stream >> picture.gamma;
    if (flags & FlagBrightness)
        stream >> picture.brightness;
    if (flags & FlagContrast)
        stream >> picture.contrast;
    // A version 0 record ends after the optional fields; its flips and rotation keep their
    // defaults from Clear.
    if (version >= 1) {
        quint8 flipVertical = 0;
        quint8 flipHorizontal = 0;
        quint8 rotation = 0;
        stream >> flipVertical >> flipHorizontal >> rotation;
        picture.flipVertical = flipVertical != 0;
        picture.flipHorizontal = flipHorizontal != 0;
        picture.rotation = rotation;
    }
    return stream;
}

// ---- Adjustments ----------------------------------------------------------------

QImage CmnAdjustImage(const QImage& source, int brightness, int contrast, int gamma)
{
    // Counts the non-neutral settings; with none, the source is returned unchanged and no table is
    // built.
    const int active = (brightness != 0) + (contrast != 100) + (gamma != 100);
    if (active == 0)
        return source;
    return ApplyTable(source, MakeTable(brightness, contrast, gamma));
}

QImage CmnChangeBrightness(const QImage& source, int brightness)
{
    return CmnAdjustImage(source, brightness, 100, 100);
}

QImage CmnChangeContrast(const QImage& source, int contrast)
{
    return CmnAdjustImage(source, 0, contrast, 100);
}

QImage CmnChangeGamma(const QImage& source, int gamma)
{
    return CmnAdjustImage(source, 0, 100, gamma);
}
