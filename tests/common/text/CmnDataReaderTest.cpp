// The data reader reads what QDataStream reads, value for value and status for
// status: from a device in large blocks (with and without a thread reading ahead), and
// through a stream. Every value kind is compared with QDataStream's own reading of the
// same bytes, whole and cut off after every byte, and with damaged lengths.
#include "support/VorlinTest.h"

#include <QBuffer>
#include <QDate>

#include "common/text/CmnDataReader.h"

namespace
{
// One value of each kind the reader reads itself, as the data file's stream writes it
// (version 12, big-endian, double precision): the numbers, then the texts and bytes.
QByteArray Numbers()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    out.setFloatingPointPrecision(QDataStream::DoublePrecision);
    out << qint8(-5) << quint8(250) << qint16(-30000) << quint16(60000) << qint32(-7) << quint32(0xfffffff0u)
        << qint64(-1234567890123ll) << quint64(0xfedcba9876543210ull) << true << false << 2.5 << -1e300;
    return bytes;
}

QByteArray Sample()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    out << QString() << QString(QLatin1String("")) << QStringLiteral("Rex") << QString::fromUtf8("É \xf0\x9f\x90\x95 z");
    out << QByteArray() << QByteArray("") << QByteArray("\0\1\2", 3);
    return Numbers() + bytes;
}

// Reads the sample's values from either kind of reader and writes down what it got:
// each value, and the status after it.
template <typename Reader>
QStringList ReadSample(Reader& in)
{
    QStringList got;
    auto note = [&got, &in](const QString& value) {
        got << value + QLatin1Char('/') + QString::number(int(in.status()));
    };
    qint8 a = 1;
    quint8 b = 1;
    qint16 c = 1;
    quint16 d = 1;
    qint32 e = 1;
    quint32 f = 1;
    qint64 g = 1;
    quint64 h = 1;
    bool i = true;
    bool j = true;
    double k = 1;
    double l = 1;
    in >> a;
    note(QString::number(a));
    in >> b;
    note(QString::number(b));
    in >> c;
    note(QString::number(c));
    in >> d;
    note(QString::number(d));
    in >> e;
    note(QString::number(e));
    in >> f;
    note(QString::number(f));
    in >> g;
    note(QString::number(g));
    in >> h;
    note(QString::number(h));
    in >> i >> j;
    note(QString::number(i) + QString::number(j));
    in >> k >> l;
    note(QString::number(k) + QLatin1Char(',') + QString::number(l));
    for (int n = 0; n < 4; ++n) {
        QString text = QStringLiteral("stale");
        in >> text;
        note((text.isNull() ? QStringLiteral("null:") : QStringLiteral("text:")) + text);
    }
    for (int n = 0; n < 3; ++n) {
        QByteArray raw("stale");
        in >> raw;
        note((raw.isNull() ? QStringLiteral("null:") : QStringLiteral("bytes:")) + QString::fromLatin1(raw.toHex()));
    }
    return got;
}

QStringList ReadWithStream(const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_6);
    in.setFloatingPointPrecision(QDataStream::DoublePrecision);
    return ReadSample(in);
}

enum EMode
{
    Buffered,
    ReadAhead,
    ThroughStream,
};

QStringList ReadWithReader(const QByteArray& bytes, EMode mode)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    if (mode == ThroughStream) {
        QDataStream stream(&buffer);
        stream.setVersion(QDataStream::Qt_4_6);
        CCmnDataReader in(stream);
        return ReadSample(in);
    }
    CCmnDataReader in(&buffer, QDataStream::Qt_4_6);
    if (mode == ReadAhead)
        in.ReadAheadInThread();
    return ReadSample(in);
}

QByteArray BigEndian32(quint32 value)
{
    QByteArray bytes;
    QDataStream(&bytes, QIODevice::WriteOnly) << value;
    return bytes;
}
} // namespace

class CCmnDataReaderTest : public QObject
{
    Q_OBJECT
private slots:
    void sameValuesAsTheStream_data();
    void sameValuesAsTheStream();
    void cutAfterEveryByte();
    void damagedLengths_data();
    void damagedLengths();
    void largeValuesAcrossBlocks_data();
    void largeValuesAcrossBlocks();
    void otherValuesThroughAStream();
    void skipIfNext();
    void sharedTexts();
    void readingAheadGivesTheDeviceBackAtTheEnd();
};

void CCmnDataReaderTest::sameValuesAsTheStream_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("from a device") << int(Buffered);
    QTest::newRow("reading ahead") << int(ReadAhead);
    QTest::newRow("through a stream") << int(ThroughStream);
}

void CCmnDataReaderTest::sameValuesAsTheStream()
{
    QFETCH(int, mode);
    const QByteArray bytes = Sample();
    const QStringList expected = ReadWithStream(bytes);
    QCOMPARE(expected.last(), QStringLiteral("bytes:000102/0"));
    QCOMPARE(ReadWithReader(bytes, EMode(mode)), expected);
}

void CCmnDataReaderTest::cutAfterEveryByte()
{
    const QByteArray bytes = Sample();
    for (int length = 0; length < bytes.size(); ++length) {
        const QByteArray cut = bytes.left(length);
        const QStringList expected = ReadWithStream(cut);
        QVERIFY(expected.last().endsWith(QStringLiteral("/1"))); // ReadPastEnd
        QCOMPARE(ReadWithReader(cut, Buffered), expected);
        QCOMPARE(ReadWithReader(cut, ThroughStream), expected);
    }
}

void CCmnDataReaderTest::damagedLengths_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The first text's length, and what follows it.
    const QByteArray before = Numbers();
    QTest::newRow("odd text length") << before + BigEndian32(7) + QByteArray(20, 'x');
    QTest::newRow("text longer than the data") << before + BigEndian32(0x7ffffff0u) + QByteArray(20, 'x');
    QTest::newRow("text of four gigabytes") << before + BigEndian32(0xfffffffeu) + QByteArray(20, 'x');
    QTest::newRow("bytes longer than the data")
        << before + QByteArray(16, '\0') + BigEndian32(0x40000000u) + QByteArray(3000, 'y');
}

void CCmnDataReaderTest::damagedLengths()
{
    QFETCH(QByteArray, bytes);
    const QStringList expected = ReadWithStream(bytes);
    QCOMPARE(ReadWithReader(bytes, Buffered), expected);
    QCOMPARE(ReadWithReader(bytes, ReadAhead), expected);
    QCOMPARE(ReadWithReader(bytes, ThroughStream), expected);
}

void CCmnDataReaderTest::largeValuesAcrossBlocks_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("from a device") << int(Buffered);
    QTest::newRow("reading ahead") << int(ReadAhead);
}

// Texts and byte arrays larger than the reader's blocks and than the steps in which
// damaged lengths are read, between values that straddle block ends.
void CCmnDataReaderTest::largeValuesAcrossBlocks()
{
    QFETCH(int, mode);
    QByteArray bytes;
    QStringList texts;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        for (int i = 0; i < 40; ++i) {
            const QString text = QString(7 + i * 997, QChar(u'a' + i % 26)) + QString::number(i);
            texts << text;
            out << text << qint32(i);
        }
        out << QString(700000, QChar(0x263a)) << QByteArray(3 * 1024 * 1024 + 5, 'b') << qint32(-1);
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CCmnDataReader in(&buffer, QDataStream().version());
    if (mode == ReadAhead)
        in.ReadAheadInThread();
    for (int i = 0; i < 40; ++i) {
        QString text;
        qint32 number = 0;
        in >> text >> number;
        QCOMPARE(text, texts.at(i));
        QCOMPARE(number, i);
    }
    QString large;
    QByteArray raw;
    qint32 last = 0;
    in >> large >> raw >> last;
    QCOMPARE(large, QString(700000, QChar(0x263a)));
    QCOMPARE(raw, QByteArray(3 * 1024 * 1024 + 5, 'b'));
    QCOMPARE(last, -1);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.AtEnd());
}

// Values the reader leaves to the toolkit go through a stream at its position, and the
// reader goes on after them; a failure inside comes back as the reader's status.
void CCmnDataReaderTest::otherValuesThroughAStream()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_6);
        out << qint32(1) << QDate(2001, 2, 3) << qint32(2) << QDate(2004, 5, 6);
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CCmnDataReader in(&buffer, QDataStream::Qt_4_6);
    qint32 first = 0;
    qint32 second = 0;
    QDate date;
    in >> first;
    in.BeginStream() >> date;
    in.EndStream();
    in >> second;
    QCOMPARE(first, 1);
    QCOMPARE(date, QDate(2001, 2, 3));
    QCOMPARE(second, 2);
    QDataStream& through = in.BeginStream();
    // A reader of its own over that stream sees the bytes that are left, and their end.
    QVERIFY(!through.atEnd());
    through >> date;
    QVERIFY(through.atEnd());
    through.setStatus(QDataStream::ReadCorruptData);
    in.EndStream();
    QCOMPARE(date, QDate(2004, 5, 6));
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
}

void CCmnDataReaderTest::skipIfNext()
{
    QByteArray bytes("abcdef");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CCmnDataReader in(&buffer, QDataStream::Qt_4_6);
    QVERIFY(!in.SkipIfNext("abd", 3));
    QVERIFY(in.SkipIfNext("abc", 3));
    QVERIFY(!in.SkipIfNext("defg", 4));
    qint8 next = 0;
    in >> next;
    QCOMPARE(next, qint8('d'));
    QCOMPARE(in.status(), QDataStream::Ok);

    QDataStream stream(bytes);
    CCmnDataReader through(stream);
    QVERIFY(!through.SkipIfNext("a", 1)); // a stream has no look-ahead
    through >> next;
    QCOMPARE(next, qint8('a'));
}

// Short texts that repeat come back sharing one copy; every text reads as it is,
// whatever the hashes of the texts before it, and a cut text fails as any other.
void CCmnDataReaderTest::sharedTexts()
{
    QStringList texts;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        for (int i = 0; i < 20000; ++i) {
            QString text;
            switch (i % 5) {
            case 0:
                text = QStringLiteral("Red");
                break;
            case 1:
                text = QStringLiteral("Breeder %1").arg(i % 7000);
                break;
            case 2:
                text = QString(40, QChar(u'a' + i % 26)); // longer than the texts that are shared
                break;
            case 3:
                text = i % 2 ? QString() : QString(QLatin1String(""));
                break;
            default:
                text = QString::fromUtf8("Ébène \xf0\x9f\x90\x95 %1").arg(i % 3);
                break;
            }
            texts << text;
            out << text;
        }
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CCmnDataReader in(&buffer, QDataStream().version());
    QVector<QString> read;
    for (int i = 0; i < texts.size(); ++i) {
        QString text;
        in.ReadSharedText(text);
        QCOMPARE(text, texts.at(i));
        QCOMPARE(text.isNull(), texts.at(i).isNull());
        read << text;
    }
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read.at(5).constData(), read.at(0).constData()); // "Red" shared

    QByteArray cut = bytes.left(bytes.size() - 3);
    QBuffer shortBuffer(&cut);
    shortBuffer.open(QIODevice::ReadOnly);
    CCmnDataReader shortIn(&shortBuffer, QDataStream().version());
    QString text;
    for (int i = 0; i < texts.size(); ++i)
        shortIn.ReadSharedText(text);
    QCOMPARE(shortIn.status(), QDataStream::ReadPastEnd);
    QVERIFY(text.isNull());
}

// With a thread reading ahead, the device is the reader's until the reader has reached
// its end; then it is at the end of its data and free.
void CCmnDataReaderTest::readingAheadGivesTheDeviceBackAtTheEnd()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        for (int i = 0; i < 200000; ++i)
            out << qint32(i);
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CCmnDataReader in(&buffer, QDataStream().version());
    in.ReadAheadInThread();
    qint64 sum = 0;
    for (int i = 0; i < 200000; ++i) {
        qint32 value = 0;
        in >> value;
        sum += value;
    }
    QCOMPARE(sum, qint64(199999) * 200000 / 2);
    QVERIFY(in.AtEnd());
    QCOMPARE(buffer.pos(), qint64(bytes.size()));
    qint32 beyond = 7;
    in >> beyond;
    QCOMPARE(beyond, 0);
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
}

VORLIN_TEST_MAIN(CCmnDataReaderTest)
#include "CmnDataReaderTest.moc"
