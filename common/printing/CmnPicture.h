#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

class QDataStream;
class CCmnDataReader;

// The value of one photo: where the image comes from (a file name, or the encoded
// image file itself kept in the data) and six display settings. The adjusted image
// is rendered on demand into a cached pixmap; why the last rendering failed is
// remembered so that a broken photo is not decoded again on every paint.
//
// The members are public. Code that changes the source or one of the six settings
// directly must empty pixmap and errorText itself (or call ForgetRendering).
class CCmnPicture
{
public:
    // Photo files larger than this are not opened.
    static constexpr qint64 MaxFileBytes = qint64(64) * 1024 * 1024;
    // Images with more pixels than this are not decoded.
    static constexpr qint64 MaxPixels = 100000000;

    CCmnPicture();

    // A new source file; the embedded bytes are dropped, the settings stay.
    void SetFileName(const QString& name);
    // No source, neutral settings, nothing rendered.
    void Clear();
    // Renders into pixmap (or sets errorText). Does nothing while either is set,
    // so a picture is rendered at most once per change.
    void Load();
    // Renders the image with the six settings into pixmap.
    void ApplyAdjustments(const QImage& image);
    // Back to "not rendered": the next Load renders again.
    void ForgetRendering();

    // Source and settings; the cached pixmap and the error text play no part.
    bool operator==(const CCmnPicture& other) const;
    bool operator!=(const CCmnPicture& other) const { return !(*this == other); }

    QString fileName;     // ":" at the start names a compiled-in resource
    QByteArray imageBytes; // the whole encoded image file; when set, it is the source
    qint32 gamma = 100;    // gamma x 100
    qint32 brightness = 0; // percent of full scale
    qint32 contrast = 100; // percent
    bool flipVertical = false;
    bool flipHorizontal = false;
    qint32 rotation = 0; // quarter turns clockwise; values other than 1..3 show unrotated

    QPixmap pixmap;    // rendered result; never streamed or compared
    QString errorText; // why the last rendering failed; never streamed or compared
};

// The tagged record of a picture (it always travels inside another record).
// Reading resets the picture first; another tag or a version above 1 marks the
// stream ReadCorruptData and leaves the default picture.
QDataStream& operator<<(QDataStream& stream, const CCmnPicture& picture);
QDataStream& operator>>(QDataStream& stream, CCmnPicture& picture);
CCmnDataReader& operator>>(CCmnDataReader& stream, CCmnPicture& picture);

// Brightness, contrast and gamma in one pass through a 256-entry table per channel.
// All neutral (0, 100, 100): an unchanged copy. Otherwise the result is opaque:
// images without a colour table come back as Format_RGB32, indexed images keep
// their pixels and get an adjusted colour table.
QImage CmnAdjustImage(const QImage& source, int brightness, int contrast, int gamma);
// The single steps; each returns an unchanged copy when its value is neutral.
QImage CmnChangeBrightness(const QImage& source, int brightness);
QImage CmnChangeContrast(const QImage& source, int contrast);
QImage CmnChangeGamma(const QImage& source, int gamma);
