// The photo value: its stream record, equality, the channel adjustments, rendering
// with flips and rotation, and loading from embedded bytes and from files,
// including files and images that must be refused.
#include "support/VorlinTest.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmapCache>
#include <QTemporaryDir>

#include <limits>

#include <sys/stat.h>
#include <sys/types.h>

#include "common/printing/CmnPicture.h"
#include "common/text/CmnByteEncoding.h"
#include "common/text/CmnFolderMappings.h"
#include "common/text/CmnStream.h"

namespace
{
// QByteArray::fromHex skips characters that are not hex digits, so the spaces in the test strings
// only group the fields for the reader.
QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(QByteArray(hex));
}

// Writes one picture through the project's byte-array stream and returns the bytes produced.
QByteArray Write(const CCmnPicture& picture)
{
    QByteArray bytes;
    auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
    stream << picture;
    return bytes;
}

// Fills every pixel with one colour; RGB32 is the default, and callers pass another format to test
// its handling.
QImage Solid(int width, int height, QRgb color, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, format);
    image.fill(color);
    return image;
}

// Encodes the image in memory. An encoding failure gives empty bytes and no error, which the
// decoding tests would then report.
QByteArray Encode(const QImage& image, const char* format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A PNG whose header claims the given size; it has no pixel data, so only the
// header can be read.
QByteArray PngHeaderClaiming(quint32 width, quint32 height)
{
    // The header is taken from a real 1 x 1 PNG, so every field except the size is valid.
    QByteArray png = Encode(Solid(1, 1, qRgb(1, 2, 3)));
    // Signature (8), chunk length (4), "IHDR" (4), width, height, 5 more bytes, CRC.
    auto put32 = [&png](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            png[at + i] = char((v >> (24 - 8 * i)) & 0xff);
    };
    put32(16, width);
    put32(20, height);
    // PNG's chunk CRC covers the chunk type and its data, 4 + 13 = 17 bytes from offset 12.
    // Without a new CRC a decoder would reject the header before it ever read the changed size.
    put32(29, ~CmnCrc32Update(png.mid(12, 17), 0xFFFFFFFF));
    return png;
}

// Builds a picture whose source is the given embedded bytes, with every setting at its default.
CCmnPicture Embedded(const QByteArray& bytes)
{
    CCmnPicture picture;
    picture.imageBytes = bytes;
    return picture;
}
} // namespace

// Needed so that CCmnPicture can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(CCmnPicture)

class CCmnPictureTest : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void streamRecord_data();
    void streamRecord();
    void readsFirstVersionAndStaysInStep();
    void damagedRecords_data();
    void damagedRecords();

    void equality_data();
    void equality();
    void sourceAndSettingChanges();

    void channelTables_data();
    void channelTables();
    void neutralAdjustmentLeavesImageAlone();
    void adjustedImagesAreOpaque_data();
    void adjustedImagesAreOpaque();
    void indexedImagesKeepTheirPixels();
    void settingsFromDamagedDataDoNotOverflow();
    void flipsAndRotation_data();
    void flipsAndRotation();

    void loadsEmbeddedImage();
    void failedEmbeddedImageIsRemembered();
    void loadsFileAndRemembersFailure();
    void refusesFilesThatAreNotRegular_data();
    void refusesFilesThatAreNotRegular();
    void refusesOversizedFile();
    void refusesTooManyPixels_data();
    void refusesTooManyPixels();
    void opensMappedPath();
    void missingResourceIsAnInternalError();
    void cacheSharesRenderingsPerSourceAndSettings();
    void cacheKeepsFilesApart_data();
    void cacheKeepsFilesApart();

private:
    // Each file written here stays until the test binary exits, so later rows and tests can find
    // files made by earlier ones.
    QTemporaryDir m_dir;
    QString SavePhoto(const QString& name, QRgb color);
};

// Renderings are shared through the global pixmap cache (see the cache tests), so clearing it
// makes every test load from its own source and not from a rendering left by an earlier test.
void CCmnPictureTest::init()
{
    QVERIFY(m_dir.isValid());
    QPixmapCache::clear();
}

// Saves a 4 x 3 photo of one colour and returns its path, or an empty string if the file cannot be
// opened.
QString CCmnPictureTest::SavePhoto(const QString& name, QRgb color)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(Encode(Solid(4, 3, color)));
    return path;
}

// ---- Stream record ---------------------------------------------------------

void CCmnPictureTest::streamRecord_data()
{
    // Each row pairs a value with the exact bytes it must write; reading those bytes back must
    // give an equal value.
    QTest::addColumn<CCmnPicture>("picture");
    QTest::addColumn<QByteArray>("bytes");

    CCmnPicture picture;
    QTest::newRow("default") << picture << Hex("0A01 00 000000");

    picture.gamma = 150;
    QTest::newRow("gamma 150") << picture << Hex("0A01 04 00000096 000000");

    picture = CCmnPicture();
    picture.fileName = QStringLiteral("a");
    picture.brightness = -5;
    picture.contrast = 200;
    picture.flipVertical = true;
    picture.flipHorizontal = true;
    picture.rotation = 3;
    QTest::newRow("file, brightness, contrast, flips, rotation")
        << picture << Hex("0A01 19 000000020061 FFFFFFFB 000000C8 010103");

    picture = CCmnPicture();
    picture.fileName = QStringLiteral("b");
    picture.imageBytes = "xy";
    picture.rotation = 7;
    QTest::newRow("file and bytes both written, odd rotation kept")
        << picture << Hex("0A01 03 000000020062 000000027879 000007");
}

void CCmnPictureTest::streamRecord()
{
    QFETCH(CCmnPicture, picture);
    QFETCH(QByteArray, bytes);

    // The bytes are compared as hex so that a mismatch prints readably.
    QCOMPARE(Write(picture).toHex(), bytes.toHex());

    auto stream = CmnMakeByteArrayStream(bytes);
    CCmnPicture read;
    // The target starts with a rendering and an error text, so the checks below show that reading
    // a record clears both.
    read.pixmap = QPixmap(2, 2);
    read.errorText = QStringLiteral("old");
    stream >> read;
    QCOMPARE(stream.status(), QDataStream::Ok);
    // Reaching the end proves that the reader took exactly the bytes the writer wrote, no more and
    // no fewer.
    QVERIFY(stream.atEnd());
    QVERIFY(read == picture);
    // The file name is checked on its own because equality ignores it when image bytes are
    // embedded (see equality_data). Rotation 7 is also compared directly.
    QCOMPARE(read.fileName, picture.fileName);
    QCOMPARE(read.rotation, picture.rotation);
    QVERIFY(read.pixmap.isNull());
    QVERIFY(read.errorText.isEmpty());
}

void CCmnPictureTest::readsFirstVersionAndStaysInStep()
{
    // A first-version record has no flips and no rotation; the next record follows at once.
    auto stream = CmnMakeByteArrayStream(Hex("0A00 04 00000096  0A01 08 0000001E 000102"));
    // The first picture starts with a rotation and a flip set, so the check shows that fields
    // missing from a first-version record are reset, not kept.
    CCmnPicture first;
    CCmnPicture second;
    first.rotation = 2;
    first.flipVertical = true;
    stream >> first >> second;
    QCOMPARE(stream.status(), QDataStream::Ok);
    QCOMPARE(first.gamma, 150);
    QVERIFY(!first.flipVertical);
    QCOMPARE(first.rotation, 0);
    QCOMPARE(second.brightness, 30);
    QVERIFY(second.flipHorizontal);
    QCOMPARE(second.rotation, 2);
    QVERIFY(stream.atEnd());
}

void CCmnPictureTest::damagedRecords_data()
{
    // A record with an unknown tag or version gives ReadCorruptData; a cut record gives
    // ReadPastEnd.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");

    QTest::newRow("other tag") << Hex("0B01 00 000000") << int(QDataStream::ReadCorruptData);
    QTest::newRow("version 2") << Hex("0A02 00 000000") << int(QDataStream::ReadCorruptData);
    QTest::newRow("version 255") << Hex("0AFF 00 000000") << int(QDataStream::ReadCorruptData);
    QTest::newRow("empty") << QByteArray() << int(QDataStream::ReadPastEnd);
    QTest::newRow("cut after flags") << Hex("0A01 04") << int(QDataStream::ReadPastEnd);
    QTest::newRow("cut in the trailing bytes") << Hex("0A01 00 00") << int(QDataStream::ReadPastEnd);
    // A length that claims nearly 2 GB: read in steps, never allocated up front.
    QTest::newRow("huge file name") << Hex("0A01 01 7FFFFFFE 0041") << int(QDataStream::ReadPastEnd);
    QTest::newRow("huge image bytes") << Hex("0A01 02 7FFFFFFF 41") << int(QDataStream::ReadPastEnd);
}

void CCmnPictureTest::damagedRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);

    auto stream = CmnMakeByteArrayStream(bytes);
    // The target is filled first so the checks show what a failed read leaves behind.
    CCmnPicture picture;
    picture.fileName = QStringLiteral("kept?");
    picture.brightness = 40;
    stream >> picture;
    QCOMPARE(int(stream.status()), status);
    // After a corrupt record the whole value is back to its defaults; after a cut one only the
    // source is checked, which must be empty in every case.
    if (status == QDataStream::ReadCorruptData)
        QVERIFY(picture == CCmnPicture());
    QVERIFY(picture.fileName.isEmpty());
    QVERIFY(picture.imageBytes.isEmpty());
}

// ---- Equality and changes -------------------------------------------------

void CCmnPictureTest::equality_data()
{
    QTest::addColumn<CCmnPicture>("a");
    QTest::addColumn<CCmnPicture>("b");
    QTest::addColumn<bool>("equal");

    // The rows below fix the rules of equality. Embedded bytes are compared in place of file
    // names. A file name with bytes does not equal the same name alone. File names compare
    // case-sensitively. The rendering and the error text do not count. Each of the six settings
    // does.
    CCmnPicture file;
    file.SetFileName(QStringLiteral("/p/a.jpg"));
    CCmnPicture bytesA = Embedded("bytes");
    bytesA.fileName = QStringLiteral("one");
    CCmnPicture bytesB = Embedded("bytes");
    bytesB.fileName = QStringLiteral("two");
    CCmnPicture fileWithBytes = file;
    fileWithBytes.imageBytes = "bytes";
    CCmnPicture rendered = file;
    rendered.pixmap = QPixmap(1, 1);
    rendered.errorText = QStringLiteral("x");

    QTest::newRow("defaults") << CCmnPicture() << CCmnPicture() << true;
    QTest::newRow("same bytes, other file names") << bytesA << bytesB << true;
    QTest::newRow("same file name, one with bytes") << file << fileWithBytes << false;
    QTest::newRow("bytes against file name") << fileWithBytes << file << false;
    QTest::newRow("file name case") << file << [] {
        CCmnPicture p;
        p.fileName = QStringLiteral("/P/A.JPG");
        return p;
    }() << false;
    QTest::newRow("pixmap and error text ignored") << file << rendered << true;

    // Each pass changes one of the six settings away from its default, i = 0 to 5, so every
    // setting is shown to count.
    for (int i = 0; i < 6; ++i) {
        CCmnPicture changed = file;
        switch (i) {
        case 0: changed.gamma = 99; break;
        case 1: changed.brightness = 1; break;
        case 2: changed.contrast = 101; break;
        case 3: changed.flipVertical = true; break;
        case 4: changed.flipHorizontal = true; break;
        default: changed.rotation = 1; break;
        }
        QTest::addRow("setting %d differs", i) << file << changed << false;
    }
}

void CCmnPictureTest::equality()
{
    QFETCH(CCmnPicture, a);
    QFETCH(CCmnPicture, b);
    QFETCH(bool, equal);
    // Both operators are checked, so neither can disagree with the other.
    QCOMPARE(a == b, equal);
    QCOMPARE(a != b, !equal);
}

void CCmnPictureTest::sourceAndSettingChanges()
{
    CCmnPicture picture = Embedded("bytes");
    picture.brightness = 30;
    picture.flipHorizontal = true;
    picture.pixmap = QPixmap(1, 1);
    picture.errorText = QStringLiteral("failed");

    // Setting a file name drops the embedded bytes, the rendering and any error, but keeps the
    // settings.
    picture.SetFileName(QStringLiteral("/photos/b.png"));
    QCOMPARE(picture.fileName, QStringLiteral("/photos/b.png"));
    QVERIFY(picture.imageBytes.isEmpty());
    QVERIFY(picture.pixmap.isNull());
    QVERIFY(picture.errorText.isEmpty());
    QCOMPARE(picture.brightness, 30);
    QVERIFY(picture.flipHorizontal);

    picture.errorText = QStringLiteral("failed");
    // Clear resets the source, the error and every setting.
    picture.Clear();
    QVERIFY(picture == CCmnPicture());
    QVERIFY(picture.fileName.isEmpty());
    QVERIFY(picture.errorText.isEmpty());
    QCOMPARE(picture.gamma, 100);
    QCOMPARE(picture.brightness, 0);
    QCOMPARE(picture.contrast, 100);
    QVERIFY(!picture.flipVertical && !picture.flipHorizontal);
    QCOMPARE(picture.rotation, 0);
}

// ---- Adjustments -------------------------------------------------------------

void CCmnPictureTest::channelTables_data()
{
    // The expected values fit three steps applied in this order. Brightness b adds 2.55 x b; for
    // example, 10 turns 100 into 125. Contrast c scales the distance from 127 by c / 100; at 200,
    // 100 turns into 127 - 54 = 73. Gamma g maps v to 255 x (v / 255)^(100 / g); at 200, 64 turns
    // into 127. The result is held within 0 to 255 after each step. In the last row, 100 becomes
    // 125, then 124, then 103.
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("contrast");
    QTest::addColumn<int>("gamma");
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");

    QTest::newRow("brightness 100 turns white") << 100 << 100 << 100 << 0 << 255;
    QTest::newRow("brightness -100 turns black") << -100 << 100 << 100 << 255 << 0;
    QTest::newRow("brightness 10") << 10 << 100 << 100 << 100 << 125;
    QTest::newRow("contrast 0") << 0 << 0 << 100 << 3 << 127;
    QTest::newRow("contrast 200, 0") << 0 << 200 << 100 << 0 << 0;
    QTest::newRow("contrast 200, 100") << 0 << 200 << 100 << 100 << 73;
    QTest::newRow("contrast 200, 200") << 0 << 200 << 100 << 200 << 255;
    QTest::newRow("gamma 200") << 0 << 100 << 200 << 64 << 127;
    QTest::newRow("all three, clamped between the steps") << 10 << 150 << 80 << 100 << 103;
}

void CCmnPictureTest::channelTables()
{
    QFETCH(int, brightness);
    QFETCH(int, contrast);
    QFETCH(int, gamma);
    QFETCH(int, in);
    QFETCH(int, out);

    // Blue gets the opposite level, so the channels differ. Red is read at one corner and green at
    // another, so the check covers two channels at two pixels.
    const QImage source = Solid(3, 2, qRgb(in, in, 255 - in));
    const QImage adjusted = CmnAdjustImage(source, brightness, contrast, gamma);
    QCOMPARE(qRed(adjusted.pixel(2, 1)), out);
    QCOMPARE(qGreen(adjusted.pixel(0, 0)), out);

    // The single steps agree with the combined adjustment.
    if (contrast == 100 && gamma == 100)
        QCOMPARE(CmnChangeBrightness(source, brightness), adjusted);
    if (brightness == 0 && gamma == 100)
        QCOMPARE(CmnChangeContrast(source, contrast), adjusted);
    if (brightness == 0 && contrast == 100)
        QCOMPARE(CmnChangeGamma(source, gamma), adjusted);
}

void CCmnPictureTest::neutralAdjustmentLeavesImageAlone()
{
    // Neutral settings return the image unchanged, keeping its ARGB32 format and the alpha of 128,
    // unlike any real adjustment, which gives opaque RGB32.
    const QImage source = Solid(2, 2, qRgba(10, 20, 30, 128), QImage::Format_ARGB32);
    for (const QImage& out : {CmnAdjustImage(source, 0, 100, 100), CmnChangeBrightness(source, 0),
                              CmnChangeContrast(source, 100), CmnChangeGamma(source, 100)}) {
        QCOMPARE(out.format(), QImage::Format_ARGB32);
        QCOMPARE(out.pixel(1, 1), qRgba(10, 20, 30, 128));
    }
}

void CCmnPictureTest::adjustedImagesAreOpaque_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QRgb>("color");
    QTest::addColumn<QRgb>("expected");

    // Brightness 4 adds 10 to every channel.
    QTest::newRow("transparent") << int(QImage::Format_ARGB32) << qRgba(10, 20, 30, 0) << qRgb(20, 30, 40);
    QTest::newRow("half transparent") << int(QImage::Format_ARGB32) << qRgba(10, 20, 30, 128) << qRgb(20, 30, 40);
    QTest::newRow("premultiplied") << int(QImage::Format_ARGB32_Premultiplied) << qRgb(10, 20, 30) << qRgb(20, 30, 40);
    QTest::newRow("24-bit") << int(QImage::Format_RGB888) << qRgb(10, 20, 30) << qRgb(20, 30, 40);
    QTest::newRow("grey") << int(QImage::Format_Grayscale8) << qRgb(50, 50, 50) << qRgb(60, 60, 60);
    QTest::newRow("32-bit") << int(QImage::Format_RGB32) << qRgb(10, 20, 30) << qRgb(20, 30, 40);
}

void CCmnPictureTest::adjustedImagesAreOpaque()
{
    QFETCH(int, format);
    QFETCH(QRgb, color);
    QFETCH(QRgb, expected);

    QImage source(3, 2, QImage::Format(format));
    source.fill(QColor::fromRgba(color));
    // A deep copy is taken so the check below can show that the adjustment left the source
    // unchanged.
    const QImage before = source.copy();
    const QImage out = CmnAdjustImage(source, 4, 100, 100);
    QCOMPARE(out.format(), QImage::Format_RGB32);
    QCOMPARE(out.size(), source.size());
    QCOMPARE(out.pixel(2, 1), expected);
    QCOMPARE(source, before); // the source is not touched
}

void CCmnPictureTest::indexedImagesKeepTheirPixels()
{
    // An indexed image is adjusted through its colour table only: brightness 50 adds about 127 to
    // each entry, so 100 becomes 227, 200 is capped at 255, and the transparent entry becomes an
    // opaque 127 grey. The format and every pixel index stay the same.
    QImage source(3, 1, QImage::Format_Indexed8);
    source.setColorTable({qRgba(0, 0, 0, 0), qRgb(100, 100, 100), qRgb(200, 10, 0)});
    source.setPixel(0, 0, 2);
    source.setPixel(1, 0, 0);
    source.setPixel(2, 0, 1);

    const QImage out = CmnAdjustImage(source, 50, 100, 100);
    QCOMPARE(out.format(), QImage::Format_Indexed8);
    QCOMPARE(out.pixelIndex(0, 0), 2);
    QCOMPARE(out.pixelIndex(1, 0), 0);
    QCOMPARE(out.pixelIndex(2, 0), 1);
    QCOMPARE(out.colorTable(), (QVector<QRgb>{qRgb(127, 127, 127), qRgb(227, 227, 227), qRgb(255, 137, 127)}));
}

void CCmnPictureTest::settingsFromDamagedDataDoNotOverflow()
{
    // Only damaged data holds such values; they must saturate, not overflow.
    const QImage source = Solid(2, 2, qRgb(0, 128, 255));
    const int big = std::numeric_limits<int>::max();
    const int small = std::numeric_limits<int>::min();
    QCOMPARE(CmnAdjustImage(source, big, 100, 100).pixel(0, 0), qRgb(255, 255, 255));
    QCOMPARE(CmnAdjustImage(source, small, 100, 100).pixel(0, 0), qRgb(0, 0, 0));
    // A huge contrast pushes every level away from 127, so 0 ends at 0 and 128 and 255 end at 255;
    // a hugely negative contrast turns the image over, so 0 becomes 255 and the others become 0.
    // Gamma 0 sends every level below 255 to 0.
    QCOMPARE(CmnAdjustImage(source, 0, big, 100).pixel(0, 0), qRgb(0, 255, 255));
    QCOMPARE(CmnAdjustImage(source, 0, small, 100).pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(CmnAdjustImage(source, 0, 100, 0).pixel(0, 0), qRgb(0, 0, 255));
    // A negative gamma sends 0 to infinity (which counts as the smallest int32) and
    // everything else above 255.
    QCOMPARE(CmnAdjustImage(source, 0, 100, -50).pixel(0, 0), qRgb(0, 255, 255));
    QCOMPARE(CmnAdjustImage(source, 0, 100, small).pixel(0, 0), qRgb(0, 255, 255));
}

void CCmnPictureTest::flipsAndRotation_data()
{
    QTest::addColumn<bool>("flipVertical");
    QTest::addColumn<bool>("flipHorizontal");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QSize>("size");
    // The source is 3 x 2 and blue, with one red pixel at the top left. A quarter turn is
    // clockwise. Flips apply before the turn: "flip then turn" moves red first to (2, 0) and then
    // to (1, 2). Rotation 7 is shown as no rotation.
    QTest::addColumn<QPoint>("redAt"); // where the source's top-left red pixel ends up

    QTest::newRow("none") << false << false << 0 << QSize(3, 2) << QPoint(0, 0);
    QTest::newRow("flip horizontal") << false << true << 0 << QSize(3, 2) << QPoint(2, 0);
    QTest::newRow("flip vertical") << true << false << 0 << QSize(3, 2) << QPoint(0, 1);
    QTest::newRow("quarter turn clockwise") << false << false << 1 << QSize(2, 3) << QPoint(1, 0);
    QTest::newRow("half turn") << false << false << 2 << QSize(3, 2) << QPoint(2, 1);
    QTest::newRow("three quarters") << false << false << 3 << QSize(2, 3) << QPoint(0, 2);
    QTest::newRow("flip then turn") << false << true << 1 << QSize(2, 3) << QPoint(1, 2);
    QTest::newRow("rotation 7 shows unrotated") << false << false << 7 << QSize(3, 2) << QPoint(0, 0);
}

void CCmnPictureTest::flipsAndRotation()
{
    QFETCH(bool, flipVertical);
    QFETCH(bool, flipHorizontal);
    QFETCH(int, rotation);
    QFETCH(QSize, size);
    QFETCH(QPoint, redAt);

    QImage source = Solid(3, 2, qRgb(0, 0, 255));
    source.setPixel(0, 0, qRgb(255, 0, 0));

    CCmnPicture picture;
    picture.flipVertical = flipVertical;
    picture.flipHorizontal = flipHorizontal;
    picture.rotation = rotation;
    // The rendered result is stored in the picture's pixmap.
    picture.ApplyAdjustments(source);
    const QImage out = picture.pixmap.toImage();
    QCOMPARE(out.size(), size);
    QCOMPARE(QColor(out.pixel(redAt)), QColor(Qt::red));
}

// ---- Loading ------------------------------------------------------------------

void CCmnPictureTest::loadsEmbeddedImage()
{
    CCmnPicture picture = Embedded(Encode(Solid(4, 3, qRgb(100, 100, 100))));
    picture.brightness = 10;
    picture.rotation = 1;
    // The embedded 4 x 3 photo is turned a quarter to 3 x 4, and brightness 10 raises grey 100 to
    // 125.
    picture.Load();
    QVERIFY(picture.errorText.isEmpty());
    QCOMPARE(picture.pixmap.size(), QSize(3, 4));
    QCOMPARE(picture.pixmap.toImage().pixel(0, 0), qRgb(125, 125, 125));
}

void CCmnPictureTest::failedEmbeddedImageIsRemembered()
{
    CCmnPicture picture = Embedded("not an image at all");
    // The file name is set as well to show that embedded bytes take precedence: the error names
    // the embedded image, not the file.
    picture.fileName = m_dir.filePath(QStringLiteral("ignored.png"));
    picture.Load();
    QVERIFY(picture.pixmap.isNull());
    QCOMPARE(picture.errorText, QStringLiteral("cannot load embedded image"));
    QCOMPARE(picture.imageBytes, QByteArray("not an image at all")); // the record is kept

    // Not tried again until something changes.
    picture.imageBytes = Encode(Solid(1, 1, qRgb(0, 0, 0)));
    // After a failure, Load does not try again until ForgetRendering clears the remembered
    // failure, even though the bytes have now changed.
    picture.Load();
    QVERIFY(picture.pixmap.isNull());
    picture.ForgetRendering();
    picture.Load();
    QVERIFY(!picture.pixmap.isNull());
    QVERIFY(picture.errorText.isEmpty());
}

void CCmnPictureTest::loadsFileAndRemembersFailure()
{
    const QString path = m_dir.filePath(QStringLiteral("later.png"));
    CCmnPicture picture;
    picture.SetFileName(path);
    picture.Load();
    QVERIFY(picture.pixmap.isNull());
    // The path in the message uses the platform's native separators.
    QCOMPARE(picture.errorText, QStringLiteral("cannot load image (%1)").arg(QDir::toNativeSeparators(path)));

    // The file appears: the remembered failure stands until the name is set again.
    QCOMPARE(SavePhoto(QStringLiteral("later.png"), qRgb(0, 200, 0)), path);
    picture.Load();
    QVERIFY(picture.pixmap.isNull());
    // Setting the name again clears the remembered error, as sourceAndSettingChanges shows, so the
    // next Load reads the new file.
    picture.SetFileName(path);
    picture.Load();
    QVERIFY(picture.errorText.isEmpty());
    QCOMPARE(picture.pixmap.toImage().pixel(1, 1), qRgb(0, 200, 0));
}

void CCmnPictureTest::refusesFilesThatAreNotRegular_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("fifo") << QStringLiteral("fifo.png");
    QTest::newRow("device") << QStringLiteral("/dev/zero");
    QTest::newRow("folder") << QStringLiteral("folder.png");
}

void CCmnPictureTest::refusesFilesThatAreNotRegular()
{
    QFETCH(QString, path);
    // Relative names are placed in the temporary folder; /dev/zero is used as it stands.
    if (!path.startsWith(QLatin1Char('/')))
        path = m_dir.filePath(path);
    // The FIFO and the folder persist for the rest of the run, so they are made only when first
    // needed.
    if (path.endsWith(QStringLiteral("fifo.png")) && !QFile::exists(path))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (path.endsWith(QStringLiteral("folder.png")))
        QVERIFY(QDir().mkpath(path));

    // Opening a FIFO for reading would block until a writer comes; it must not be opened.
    QElapsedTimer timer;
    timer.start();
    CCmnPicture picture;
    picture.SetFileName(path);
    picture.Load();
    // The 5-second bound turns a blocked read into a test failure; without it a FIFO that was
    // opened would hang the run.
    QVERIFY(timer.elapsed() < 5000);
    QVERIFY(picture.pixmap.isNull());
    QCOMPARE(picture.errorText,
             QStringLiteral("cannot load image (%1), not a regular file").arg(QDir::toNativeSeparators(path)));
    // The refused name is still kept as the picture's reference.
    QCOMPARE(picture.fileName, path);
}

void CCmnPictureTest::refusesOversizedFile()
{
    const QString path = SavePhoto(QStringLiteral("huge.png"), qRgb(1, 1, 1));
    QFile file(path);
    QVERIFY(file.resize(CCmnPicture::MaxFileBytes + 1)); // sparse: no disk space used
    CCmnPicture picture;
    picture.SetFileName(path);
    picture.Load();
    QVERIFY(picture.pixmap.isNull());
    // QVERIFY2 prints the actual error text when the check fails.
    QVERIFY2(picture.errorText.endsWith(QStringLiteral("), the file is too large (more than 64 MB)")),
             qPrintable(picture.errorText));

    // At the limit the file is opened (a PNG with trailing bytes still decodes).
    QVERIFY(file.resize(CCmnPicture::MaxFileBytes));
    picture.SetFileName(path);
    picture.Load();
    QVERIFY2(picture.errorText.isEmpty(), qPrintable(picture.errorText));
    QVERIFY(!picture.pixmap.isNull());
}

void CCmnPictureTest::refusesTooManyPixels_data()
{
    QTest::addColumn<bool>("embedded");
    QTest::newRow("embedded") << true;
    QTest::newRow("file") << false;
}

void CCmnPictureTest::refusesTooManyPixels()
{
    QFETCH(bool, embedded);
    CCmnPicture picture;
    // Each call replaces the picture's source with the given bytes, either embedded or written to
    // a file. It then forgets the last rendering, so the previous failure is not reused for the
    // next load.
    auto setSource = [&](const QByteArray& png) {
        if (embedded) {
            picture.imageBytes = png;
        } else {
            QFile file(m_dir.filePath(QStringLiteral("bomb.png")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(png);
            file.close();
            picture.SetFileName(file.fileName());
        }
        picture.ForgetRendering();
    };
    // 20000 x 20000 is 400 million pixels; the size is read from the header and refused before any
    // decoding.
    setSource(PngHeaderClaiming(20000, 20000));
    picture.Load();
    QVERIFY(picture.pixmap.isNull());
    QVERIFY2(picture.errorText.endsWith(QStringLiteral("the image is too large (20000 x 20000 pixels)")),
             qPrintable(picture.errorText));

    // A reasonable size passes the check and reaches the decoder (which then fails for
    // want of pixel data, without a size complaint).
    setSource(PngHeaderClaiming(1000, 1000));
    picture.Load();
    QVERIFY(picture.pixmap.isNull());
    QVERIFY(!picture.errorText.isEmpty());
    QVERIFY(!picture.errorText.contains(QStringLiteral("too large")));
}

void CCmnPictureTest::opensMappedPath()
{
    // A photo stored under a folder of an earlier computer is found through the mapping.
    SavePhoto(QStringLiteral("moved.png"), qRgb(9, 8, 7));
    // The mapping sends the folder /Old/Pics to the temporary folder, so a stored path under it
    // opens the file saved there.
    CCmnMappedFolderSettings::Create();
    CCmnMappedFolderSettings::Get()->AddMapping(QStringLiteral("/Old/Pics"), m_dir.path());

    CCmnPicture picture;
    picture.SetFileName(QStringLiteral("/Old/Pics/moved.png"));
    picture.Load();
    QVERIFY2(picture.errorText.isEmpty(), qPrintable(picture.errorText));
    QCOMPARE(picture.pixmap.toImage().pixel(0, 0), qRgb(9, 8, 7));

    picture.SetFileName(QStringLiteral("/Old/Pics/gone.png"));
    picture.Load();
    // The message shows the stored path as it was and the mapped path in native form, so both can
    // be checked.
    QCOMPARE(picture.errorText, QStringLiteral("cannot load image (/Old/Pics/gone.png [mapped to %1])")
                                    .arg(QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("gone.png")))));
    // The mapping store is destroyed so it cannot affect later tests.
    CCmnMappedFolderSettings::Destroy();
}

void CCmnPictureTest::missingResourceIsAnInternalError()
{
    CCmnPicture picture;
    picture.SetFileName(QStringLiteral(":/no/such/image.png"));
    picture.Load();
    QVERIFY(picture.pixmap.isNull());
    // A resource path (starting with ":/") that fails to load is reported as an internal error,
    // quoting the name as stored.
    QCOMPARE(picture.errorText, QStringLiteral("INTERNAL ERROR: failed to load image ':/no/such/image.png'"));
}

void CCmnPictureTest::cacheSharesRenderingsPerSourceAndSettings()
{
    const QString path = SavePhoto(QStringLiteral("shared.png"), qRgb(50, 60, 70));
    CCmnPicture first;
    first.SetFileName(path);
    first.contrast = 150;
    first.Load();
    QVERIFY(!first.pixmap.isNull());
    // With the file deleted, only the cache can supply a rendering from here on.
    QVERIFY(QFile::remove(path));

    // The same source and settings come from the cache without touching the disk.
    CCmnPicture same = first;
    // A copy with its rendering forgotten must look up the cache again; same source and same
    // settings mean the same key, so it loads without the file.
    same.ForgetRendering();
    same.Load();
    QVERIFY(same.errorText.isEmpty());
    QCOMPARE(same.pixmap.toImage(), first.pixmap.toImage());

    // Any other setting is another rendering.
    CCmnPicture flipped = same;
    // A changed setting gives another key, so Load must read the file, which is now gone, and
    // fails.
    flipped.flipHorizontal = true;
    flipped.ForgetRendering();
    flipped.Load();
    QVERIFY(flipped.pixmap.isNull());
    QVERIFY(!flipped.errorText.isEmpty());
}

void CCmnPictureTest::cacheKeepsFilesApart_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Two files whose names differ only in case are two photos on this file system.
    QTest::newRow("letter case") << QStringLiteral("Photo.png") << QStringLiteral("photo.png");
    // The settings are put into the key after the name; a "%2" in the name stays.
    QTest::newRow("percent sign") << QStringLiteral("p%2.png") << QStringLiteral("p0.png");
}

void CCmnPictureTest::cacheKeepsFilesApart()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    CCmnPicture a;
    // The two photos have different colours, so if both names shared one cache entry, b would show
    // a's red.
    a.SetFileName(SavePhoto(first, qRgb(255, 0, 0)));
    a.Load();
    CCmnPicture b;
    b.SetFileName(SavePhoto(second, qRgb(0, 0, 255)));
    b.Load();
    QCOMPARE(a.pixmap.toImage().pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(b.pixmap.toImage().pixel(0, 0), qRgb(0, 0, 255));
}

VORLIN_TEST_MAIN(CCmnPictureTest)
#include "CmnPictureTest.moc"
