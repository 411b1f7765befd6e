/*
 * Tests a compressing QIODevice wrapper. Each test round-trips data through in-memory QBuffers in
 * zlib, gzip and raw deflate, and checks the output against zlib's own compress2/uncompress and
 * against Python's zlib run as an outside script. Compress and Decompress build a fresh compressor
 * over a new QBuffer on every call, so each row starts its own stream. SampleData gives the same
 * bytes for the same size on every call, so streams made with different thread counts can be
 * compared byte for byte. Other tests cover flushing, damaged, truncated and corrupt input,
 * open-mode misuse, write failures on a full or stalled device, and gzip support by zlib version
 * string.
 */
#include "support/VorlinTest.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <zlib.h>

#include "app/document/CmnIOCompressor.h"

// Lets QTest data columns and QFETCH carry the format enum.
Q_DECLARE_METATYPE(ECmnIOCompressorFormat)

namespace
{
// Writes all of plain in one write, and only reads the buffer after close has ended the stream. A
// failed open returns a non-empty marker rather than an empty array, so it cannot pass for the
// empty stream that nothingWrittenWritesNothing expects.
QByteArray Compress(const QByteArray& plain, ECmnIOCompressorFormat format, int threads = 0)
{
    QByteArray out;
    QBuffer buffer(&out);
    CCmnIOCompressor compressor(&buffer);
    compressor.SetStreamFormat(format);
    compressor.SetThreadCount(threads);
    if (!compressor.open(QIODevice::WriteOnly))
        return QByteArray("open failed");
    compressor.write(plain);
    compressor.close();
    return out;
}

QByteArray Decompress(const QByteArray& packed, ECmnIOCompressorFormat format, bool* failed = nullptr)
{
    // Copied into a local so the QBuffer gets a modifiable byte array.
    QByteArray in = packed;
    QBuffer buffer(&in);
    CCmnIOCompressor compressor(&buffer);
    compressor.SetStreamFormat(format);
    if (!compressor.open(QIODevice::ReadOnly))
        return QByteArray("open failed");
    const QByteArray result = compressor.readAll();
    // Read after readAll, so it reflects any failure met anywhere in the stream.
    if (failed)
        *failed = compressor.HasFailed();
    return result;
}

QByteArray SampleData(int size)
{
    // Half text that compresses well, half noise that does not.
    QByteArray data;
    data.reserve(size);
    // The fixed seed makes two calls with the same size equal, which deviceStandsAfterStream
    // relies on.
    QRandomGenerator random(42);
    while (data.size() < size)
    {
        // Alternates about every thousand bytes, because each whole 37-byte line is appended
        // before the size is checked again. For example, after 27 lines the size is 999; the 28th
        // line takes it to 1036, and then noise fills up to 2000.
        if ((data.size() / 1000) % 2 == 0)
            data.append("Sire: Bramble of Elderhay, Dam: Lark\n");
        else
            data.append(char(random.bounded(256)));
    }
    // The last appended line may overshoot; for size 1, one 37-byte line is cut to one byte.
    data.truncate(size);
    return data;
}

// What Python's zlib makes of the streams: per stream "ok", the content's length and
// SHA-256 and the size of compressing the content in one go at level 6; else the
// script's error.
QStringList InflateOutside(const QList<QByteArray>& streams, ECmnIOCompressorFormat format)
{
    QTemporaryDir dir;
    // Standard zlib windowBits: 31 expects a gzip wrapper, -15 raw deflate, and 15 a zlib header.
    const int wbits = format == Gzip ? 31 : format == RawDeflate ? -15 : 15;
    QStringList arguments = {QStringLiteral(VORLIN_SOURCE_DIR "/tests/app/document/check_zlib_stream.py"),
                             QString::number(wbits)};
    for (int i = 0; i < streams.size(); ++i)
    {
        // Files are named by index, so the script's output lines follow the order of streams and
        // callers can pair line i with stream i.
        QFile file(dir.filePath(QString::number(i)));
        if (!file.open(QIODevice::WriteOnly) || file.write(streams.at(i)) != streams.at(i).size())
            return {QStringLiteral("cannot write the stream")};
        arguments.append(file.fileName());
    }
    QProcess python;
    python.start(QStringLiteral("python3"), arguments);
    // Failures come back as a single line, so the callers' line-count or "ok" checks fail and
    // print it.
    if (!python.waitForFinished(120000))
        return {QStringLiteral("python3 did not finish")};
    // Standard error is joined in so a script error surfaces as a line; empty lines are dropped.
    return QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QByteArray OneShot(const QByteArray& plain)
{
    // compressBound is zlib's worst case, so compress2 cannot run out of room. size goes in as the
    // capacity and comes back as the bytes used. An empty result means compress2 failed.
    QByteArray packed(int(compressBound(uLong(plain.size()))), '\0');
    uLongf size = uLongf(packed.size());
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(plain.constData()),
                  uLong(plain.size()), 6) != Z_OK)
        return QByteArray();
    packed.truncate(int(size));
    return packed;
}

// The sizes the block streams are tried with: within one block, at its edges, and over
// several blocks; gzip and raw deflate over several blocks.
struct SStreamSize
{
    const char* name;
    ECmnIOCompressorFormat format;
    int size;
};

QList<SStreamSize> StreamSizes()
{
    const int block = CCmnIOCompressor::BlockSize;
    return {{"one byte", Zlib, 1},
            {"less than a block", Zlib, 100000},
            {"a block less one byte", Zlib, block - 1},
            {"one block", Zlib, block},
            {"one block and one byte", Zlib, block + 1},
            {"two blocks", Zlib, 2 * block},
            {"several blocks", Zlib, 5 * block + 777},
            {"several blocks, gzip", Gzip, 3 * block + 5},
            {"several blocks, raw", RawDeflate, 3 * block + 5}};
}

// A device that accepts a few bytes and then fails every write, like a full disk, or
// (stalling) takes no more bytes without saying why.
class CFailingDevice : public QIODevice
{
public:
    // capacity counts all bytes accepted across writes; written is public so the test can check it
    // afterwards.
    CFailingDevice(qint64 capacity, bool fStalls) : m_capacity(capacity), m_fStalls(fStalls) {}
    qint64 written = 0;

protected:
    // Only ever used for writing.
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override
    {
        // A write that would cross capacity is refused whole, even if part of it would fit, so
        // written never exceeds capacity.
        if (written + size > m_capacity)
        {
            // Taking zero bytes sets no error string, unlike the full-disk case.
            if (m_fStalls)
                return 0;
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        written += size;
        return size;
    }

private:
    qint64 m_capacity;
    bool m_fStalls;
};
}

// QTest runs each private slot as a test, feeding each from its matching _data slot's rows.
class CCmnIOCompressorTest : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void plainZlibReadsOurStream();
    void sameBytesOnEveryThreadCount_data();
    void sameBytesOnEveryThreadCount();
    void pythonReadsOurStreams();
    void flushEndsABlockEarly();
    void damagedStreamGivesWhatCameBefore();
    void nothingWrittenWritesNothing();
    void emptyDeviceReadsEmpty();
    void openMisuse();
    void deviceStandsAfterStream();
    void corruptStreamFailsForGood();
    void truncatedStreamEndsEarly();
    void failingDeviceIsReported_data();
    void failingDeviceIsReported();
    void gzipSupportByVersion_data();
    void gzipSupportByVersion();
};

void CCmnIOCompressorTest::roundTrip_data()
{
    QTest::addColumn<ECmnIOCompressorFormat>("format");
    QTest::addColumn<int>("size");
    const QList<QPair<ECmnIOCompressorFormat, QString>> formats = {
        {Zlib, QStringLiteral("zlib")}, {Gzip, QStringLiteral("gzip")}, {RawDeflate, QStringLiteral("raw")}};
    for (const auto& f : formats)
        for (int size : {1, 1000, 65499, 65500, 65501, 300000})
            QTest::newRow(qPrintable(QStringLiteral("%1-%2").arg(f.second).arg(size))) << f.first << size;
}

void CCmnIOCompressorTest::roundTrip()
{
    QFETCH(ECmnIOCompressorFormat, format);
    QFETCH(int, size);
    const QByteArray plain = SampleData(size);
    const QByteArray packed = Compress(plain, format);
    // 78 9C is the standard zlib header for the default level; 1F 8B is the gzip magic. Raw
    // deflate has no header to check.
    if (format == Zlib)
        QCOMPARE(packed.left(2), QByteArray::fromHex("789c"));
    if (format == Gzip)
        QCOMPARE(packed.left(2), QByteArray::fromHex("1f8b"));
    // Starts true so the check proves Decompress cleared it.
    bool failed = true;
    QCOMPARE(Decompress(packed, format, &failed), plain);
    QVERIFY(!failed);
}

void CCmnIOCompressorTest::plainZlibReadsOurStream()
{
    const QByteArray plain = SampleData(200000);
    const QByteArray packed = Compress(plain, Zlib);
    // The output is sized to exactly plain's length: extra output would make uncompress return
    // Z_BUF_ERROR rather than Z_OK.
    QByteArray out(plain.size(), '\0');
    uLongf outSize = uLongf(out.size());
    QCOMPARE(uncompress(reinterpret_cast<Bytef*>(out.data()), &outSize,
                        reinterpret_cast<const Bytef*>(packed.constData()), uLong(packed.size())),
             Z_OK);
    QCOMPARE(int(outSize), plain.size());
    QCOMPARE(out, plain);
}

// The stream is compressed in blocks on as many threads as there are: the bytes are the
// same for every count, one standard stream that plain zlib inflates whole, and hardly
// larger than compressing everything in one go. Up to one block it is exactly what
// zlib writes in one go.
void CCmnIOCompressorTest::sameBytesOnEveryThreadCount_data()
{
    QTest::addColumn<ECmnIOCompressorFormat>("format");
    QTest::addColumn<int>("size");
    for (const auto& row : StreamSizes())
        QTest::newRow(row.name) << row.format << row.size;
}

void CCmnIOCompressorTest::sameBytesOnEveryThreadCount()
{
    QFETCH(ECmnIOCompressorFormat, format);
    QFETCH(int, size);
    const QByteArray plain = SampleData(size);
    // One thread is the reference; 2, 8 and 0 threads must give identical bytes.
    const QByteArray packed = Compress(plain, format, 1);
    for (int threads : {2, 8, 0})
        QVERIFY2(Compress(plain, format, threads) == packed, qPrintable(QStringLiteral("%1 threads").arg(threads)));
    QCOMPARE(Decompress(packed, format), plain);
    // uncompress and OneShot handle only the zlib wrapper, so gzip and raw rows stop after the
    // round trip.
    if (format != Zlib)
        return;
    QByteArray inflated(plain.size(), '\0');
    uLongf inflatedSize = uLongf(inflated.size());
    QCOMPARE(uncompress(reinterpret_cast<Bytef*>(inflated.data()), &inflatedSize,
                        reinterpret_cast<const Bytef*>(packed.constData()), uLong(packed.size())),
             Z_OK);
    QVERIFY(int(inflatedSize) == plain.size() && inflated == plain);
    const QByteArray oneShot = OneShot(plain);
    // Up to one block the bytes must equal compress2 at level 6. Beyond that, a 3% allowance
    // applies: a 100000-byte one-shot result allows up to 103000 bytes.
    if (size <= CCmnIOCompressor::BlockSize)
        QCOMPARE(packed, oneShot);
    else
        QVERIFY2(packed.size() <= oneShot.size() * 1.03,
                 qPrintable(QStringLiteral("%1 bytes, %2 in one go").arg(packed.size()).arg(oneShot.size())));
}

// The same streams, read by an inflater that is not the program's: Python's zlib reads
// each whole, with nothing after it.
void CCmnIOCompressorTest::pythonReadsOurStreams()
{
    for (ECmnIOCompressorFormat format : {Zlib, Gzip, RawDeflate})
    {
        QList<QByteArray> plains;
        QList<QByteArray> streams;
        // Only rows of this format are used: seven for zlib, one each for gzip and raw.
        for (const auto& row : StreamSizes())
        {
            if (row.format != format)
                continue;
            plains.append(SampleData(row.size));
            streams.append(Compress(plains.last(), format));
        }
        const QStringList lines = InflateOutside(streams, format);
        // The script writes one line per stream, so any error line changes the count or fails the
        // "ok" check.
        QCOMPARE(lines.size(), streams.size());
        for (int i = 0; i < lines.size(); ++i)
        {
            const QStringList words = lines.at(i).split(QLatin1Char(' '));
            // Each line reads "ok", length, SHA-256 hex and one-go size.
            QVERIFY2(words.size() == 4 && words.at(0) == QLatin1String("ok"), qPrintable(lines.at(i)));
            QCOMPARE(words.at(1).toInt(), plains.at(i).size());
            QCOMPARE(words.at(2).toLatin1(), QCryptographicHash::hash(plains.at(i), QCryptographicHash::Sha256).toHex());
            if (format == Zlib)
                QCOMPARE(words.at(3).toInt(), OneShot(plains.at(i)).size());
        }
    }
}

// Flush ends the block so far where it is: what was written reads back in one stream.
void CCmnIOCompressorTest::flushEndsABlockEarly()
{
    // Longer than one block, so the data after the flush crosses into a second block.
    const QByteArray plain = SampleData(CCmnIOCompressor::BlockSize + 70000);
    QByteArray packed[2];
    for (int threads : {1, 4})
    {
        // packed[0] holds the single-thread stream, packed[1] the four-thread one.
        QBuffer buffer(&packed[threads == 1 ? 0 : 1]);
        CCmnIOCompressor compressor(&buffer);
        compressor.SetThreadCount(threads);
        QVERIFY(compressor.open(QIODevice::WriteOnly));
        compressor.write(plain.left(1000));
        compressor.Flush();
        // More than the 2-byte header already sits in the buffer, so Flush pushed compressed data
        // to the device before close.
        const qint64 flushed = buffer.size();
        QVERIFY(flushed > 2);
        compressor.write(plain.mid(1000));
        compressor.close();
        QVERIFY(!compressor.HasFailed());
    }
    QCOMPARE(packed[1], packed[0]);
    QCOMPARE(Decompress(packed[0], Zlib), plain);
    const QStringList outside = InflateOutside({packed[0]}, Zlib);
    // Python must also read the flushed stream as one whole stream.
    QVERIFY2(outside.size() == 1 && outside.at(0).startsWith(QLatin1String("ok ")), qPrintable(outside.join(' ')));
}

// A stream damaged in its last bytes (its checksum) still gives the data before the
// damage, then fails: a small file reads as a large one does.
void CCmnIOCompressorTest::damagedStreamGivesWhatCameBefore()
{
    const QByteArray plain = SampleData(3000);
    QByteArray packed = Compress(plain, Zlib);
    // The last byte belongs to the Adler-32 trailer, so every data byte inflates but the check
    // fails: Decompress returns all of plain and reports failure.
    packed[packed.size() - 1] = char(packed.at(packed.size() - 1) ^ 0x01);
    bool failed = false;
    QCOMPARE(Decompress(packed, Zlib, &failed), plain);
    QVERIFY(failed);
}

void CCmnIOCompressorTest::nothingWrittenWritesNothing()
{
    // With nothing written, not even a header goes out.
    QCOMPARE(Compress(QByteArray(), Zlib), QByteArray());
}

void CCmnIOCompressorTest::emptyDeviceReadsEmpty()
{
    bool failed = true;
    // An empty device is an empty stream, not a failure.
    QCOMPARE(Decompress(QByteArray(), Zlib, &failed), QByteArray());
    QVERIFY(!failed);
}

void CCmnIOCompressorTest::openMisuse()
{
    QByteArray data;
    QBuffer buffer(&data);
    CCmnIOCompressor compressor(&buffer);
    // Each expected warning is registered before the call that emits it; a registered message that
    // never comes fails the test.
    QTest::ignoreMessage(QtWarningMsg, "CCmnIOCompressor::open: CCmnIOCompressor can only be opened in the ReadOnly or WriteOnly modes");
    QVERIFY(!compressor.open(QIODevice::ReadWrite));
    // A refused open leaves the compressor closed, so the WriteOnly open below can succeed.
    QVERIFY(!compressor.isOpen());
    QVERIFY(compressor.open(QIODevice::WriteOnly));
    QTest::ignoreMessage(QtWarningMsg, "CCmnIOCompressor::open: device already open");
    QVERIFY(!compressor.open(QIODevice::WriteOnly));
    compressor.close();

    QBuffer readOnly(&data);
    readOnly.open(QIODevice::ReadOnly);
    // The buffer is already open read-only, so a writing compressor over it is refused.
    CCmnIOCompressor writer(&readOnly);
    QTest::ignoreMessage(QtWarningMsg, "CCmnIOCompressor::open: underlying device must be open in one of the ReadOnly or WriteOnly modes");
    QVERIFY(!writer.open(QIODevice::WriteOnly));
}

void CCmnIOCompressorTest::deviceStandsAfterStream()
{
    // The trailer after the stream checks that reading stops at the stream's end and leaves the
    // buffer positioned just past it.
    QByteArray file = Compress(SampleData(5000), Zlib) + QByteArray("TRAILER");
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    CCmnIOCompressor compressor(&buffer);
    QVERIFY(compressor.open(QIODevice::ReadOnly));
    QCOMPARE(compressor.readAll(), SampleData(5000));
    QCOMPARE(compressor.State(), CCmnIOCompressor::EndOfStream);
    QCOMPARE(buffer.readAll(), QByteArray("TRAILER"));
}

void CCmnIOCompressorTest::corruptStreamFailsForGood()
{
    QByteArray packed = Compress(SampleData(5000), Zlib);
    packed[1] = char(0x00); // a header check that zlib refuses
    QByteArray in = packed;
    QBuffer buffer(&in);
    CCmnIOCompressor compressor(&buffer);
    QVERIFY(compressor.open(QIODevice::ReadOnly));
    char chunk[64];
    // The first read fails with zlib's error; the second fails too, so the failure sticks.
    QCOMPARE(compressor.read(chunk, sizeof chunk), qint64(-1));
    QVERIFY(compressor.errorString().startsWith(QStringLiteral("Internal zlib error when decompressing: ")));
    QCOMPARE(compressor.read(chunk, sizeof chunk), qint64(-1));
    QVERIFY(compressor.HasFailed());
}

void CCmnIOCompressorTest::truncatedStreamEndsEarly()
{
    const QByteArray plain = SampleData(3000);
    const QByteArray packed = Compress(plain, Zlib);
    // Every cut is tried, from zero bytes up to one byte short of the whole stream.
    for (int cut = 0; cut < packed.size(); ++cut)
    {
        const QByteArray got = Decompress(packed.left(cut), Zlib);
        // The last bytes are the end-of-block code and the checksum: without them the data itself may be complete.
        if (cut < packed.size() - 8)
            QVERIFY2(got.size() < plain.size(), qPrintable(QStringLiteral("cut %1").arg(cut)));
        // Whatever comes back must be a prefix of plain, never wrong bytes.
        QVERIFY2(plain.startsWith(got), qPrintable(QStringLiteral("cut %1").arg(cut)));
    }
}

// The device fails where the disk fills: in the one block written at the close, in
// the middle of a stream of several blocks compressed on several threads, or at the
// last bytes, the checksum. The failure is kept for the caller, whatever comes after.
void CCmnIOCompressorTest::failingDeviceIsReported_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("threads");
    // How many bytes of the whole stream the device takes; negative: all but that many.
    QTest::addColumn<int>("capacity");
    QTest::addColumn<bool>("stalls");
    QTest::addColumn<QString>("error");

    const int block = CCmnIOCompressor::BlockSize;
    const QString full = QStringLiteral("Error writing to underlying device: No space left on device");
    const QString stalled = QStringLiteral("Error writing to underlying device: it took no bytes");
    // 100000 bytes fits within one block; the device takes only 100 bytes of it.
    QTest::newRow("in the one block") << 100000 << 1 << 100 << false << full;
    QTest::newRow("in the middle, on threads") << 9 * block << 4 << 5000 << false << full;
    QTest::newRow("in the middle, on one thread") << 9 * block << 1 << 5000 << false << full;
    // -2 leaves room for all but the last two bytes, so the failure lands in the checksum.
    QTest::newRow("at the checksum, on threads") << 9 * block << 4 << -2 << false << full;
    QTest::newRow("a device that stops taking bytes") << 9 * block << 4 << 5000 << true << stalled;
}

void CCmnIOCompressorTest::failingDeviceIsReported()
{
    QFETCH(int, size);
    QFETCH(int, threads);
    QFETCH(int, capacity);
    QFETCH(bool, stalls);
    QFETCH(QString, error);
    const QByteArray plain = SampleData(size);
    if (capacity < 0)
        capacity += Compress(plain, Zlib, threads).size();
    CFailingDevice device(capacity, stalls);
    device.open(QIODevice::WriteOnly);
    CCmnIOCompressor compressor(&device, 6, 64);
    compressor.SetThreadCount(threads);
    QVERIFY(compressor.open(QIODevice::WriteOnly));
    // Fed in 100000-byte pieces; qMin shortens the last one when the size is not a multiple.
    for (int at = 0; at < plain.size(); at += 100000)
        compressor.write(plain.constData() + at, qMin(100000, plain.size() - at));
    compressor.close();
    QVERIFY(compressor.HasFailed());
    // Holds because the device refuses whole writes that would cross capacity.
    QVERIFY(device.written <= capacity);
    // The first failure's text must survive the close and any writes after it.
    QCOMPARE(compressor.errorString(), error);
}

void CCmnIOCompressorTest::gzipSupportByVersion_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<bool>("supported");
    QTest::newRow("1.2.13") << QByteArray("1.2.13") << true;
    QTest::newRow("1.1.4") << QByteArray("1.1.4") << false;
    QTest::newRow("1.0.9") << QByteArray("1.0.9") << false;
    // The row is named "0.9" but passes "0.95".
    QTest::newRow("0.9") << QByteArray("0.95") << false;
    QTest::newRow("short") << QByteArray("1.") << false;
    QTest::newRow("2.0") << QByteArray("2.0.0") << true;
}

void CCmnIOCompressorTest::gzipSupportByVersion()
{
    QFETCH(QByteArray, version);
    QFETCH(bool, supported);
    // The version is passed as a C string, as zlib's version strings are.
    QCOMPARE(CCmnIOCompressor::IsGzipSupported(version.constData()), supported);
}

// The moc include below is needed because the Q_OBJECT class is declared in this .cpp file.
VORLIN_TEST_MAIN(CCmnIOCompressorTest)
#include "CmnIOCompressorTest.moc"
