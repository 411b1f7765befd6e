// Byte-array streams: one fixed version whatever the Qt build defaults to.
#include "support/VorlinTest.h"

#include <QVariant>

#include "common/text/CmnStream.h"

class CCmnStreamTest : public QObject
{
    Q_OBJECT
private slots:
    // Version 17 is expected on both the writer and the reader, so bytes written by one Qt build
    // read the same in another.
    void versionIsFixed();
    void roundTrip();
    void readingShortDataFails();
};

void CCmnStreamTest::versionIsFixed()
{
    QByteArray bytes;
    auto writer = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
    QCOMPARE(writer.version(), 17);
    QCOMPARE(writer.byteOrder(), QDataStream::BigEndian);
    auto reader = CmnMakeByteArrayStream(bytes);
    QCOMPARE(reader.version(), 17);
}

void CCmnStreamTest::roundTrip()
{
    QByteArray bytes;
    {
        auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
        stream << qint32(0x01020304) << QString::fromUtf8("Æb") << QVariant(7);
    }
    // Big-endian order puts the most significant byte first, so 0x01020304 appears as the bytes 01
    // 02 03 04.
    QCOMPARE(bytes.left(4), QByteArray("\x01\x02\x03\x04", 4));

    auto stream = CmnMakeByteArrayStream(bytes);
    qint32 n = 0;
    QString s;
    QVariant v;
    stream >> n >> s >> v;
    QCOMPARE(stream.status(), QDataStream::Ok);
    QCOMPARE(n, 0x01020304);
    QCOMPARE(s, QString::fromUtf8("Æb"));
    QCOMPARE(v, QVariant(7));
    // atEnd shows that the reads used up every byte that was written.
    QVERIFY(stream.atEnd());
}

void CCmnStreamTest::readingShortDataFails()
{
    auto stream = CmnMakeByteArrayStream(QByteArray("\x00\x00", 2));
    qint32 n = 5;
    stream >> n;
    // A qint32 needs 4 bytes, but only 2 are there, so the stream reports ReadPastEnd.
    QCOMPARE(stream.status(), QDataStream::ReadPastEnd);
}

VORLIN_TEST_MAIN(CCmnStreamTest)
#include "CmnStreamTest.moc"
