// Integers written in one go come out as QDataStream's own operators write them one by
// one: the same bytes in either byte order, the same status when the device stops
// taking bytes, and nothing written by a stream that has already failed.
#include "support/VorlinTest.h"

#include <QBuffer>

#include <limits>

#include "common/text/CmnDataWriter.h"

namespace
{
// Takes at most `room` bytes, then refuses.
class CShortDevice : public QIODevice
{
public:
    // Sets how many bytes the device accepts over its whole life, not per write. With room 3,
    // writes of 1, 1 and 4 bytes are taken as 1, 1 and 1, and then refused.
    explicit CShortDevice(qint64 room)
        : m_room(room)
    {
    }
    // Every byte the device has accepted so far, in order. The status test copies it after the
    // failure and compares it after further writes.
    QByteArray taken;

protected:
    // The device is only written to, so any read fails.
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        // A write that only partly fits is cut to the room left rather than refused. With room 3
        // and two bytes taken, a 4-byte write returns 1, so the stream sees a short write before
        // it sees a refusal.
        const qint64 n = qMin(size, m_room - taken.size());
        if (n <= 0)
            return -1;
        taken.append(data, int(n));
        return n;
    }

private:
    qint64 m_room;
};

// Wraps the run between a leading qint8(7) and a trailing qint32(-2). A run that writes too many
// or too few bytes, or writes in the wrong byte order, then also shifts or changes these markers
// in the comparison. With oneByOne set, the fold writes each value with the stream's own operator;
// otherwise CmnWriteInts writes them all in one call.
template <typename... Ints>
QByteArray Written(QDataStream::ByteOrder order, bool oneByOne, Ints... values)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The order is set before the first write, so the markers and the run share it.
    out.setByteOrder(order);
    out << qint8(7);
    if (oneByOne)
        (out << ... << values);
    else
        CmnWriteInts(out, values...);
    out << qint32(-2);
    return bytes;
}
}

class CCmnDataWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void sameBytesAsTheStream_data();
    void sameBytesAsTheStream();
    void sameStatusAsTheStream();
};

void CCmnDataWriterTest::sameBytesAsTheStream_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QByteArray>("together");
    QTest::addColumn<QByteArray>("oneByOne");
    for (const QDataStream::ByteOrder order : {QDataStream::BigEndian, QDataStream::LittleEndian})
    {
        const char* name = order == QDataStream::BigEndian ? "big-endian" : "little-endian";
        // Row names join the byte order and the case, as in "little-endian, extremes", so a
        // failure names both.
        const auto row = [&](const char* what) -> QTestData& { return QTest::addRow("%s, %s", name, what); };
        row("record head") << int(order) << Written(order, false, qint8(8), qint8(0), qint32(5))
                           << Written(order, true, qint8(8), qint8(0), qint32(5));
        row("animal's own part") << int(order)
                                 << Written(order, false, qint8(98), qint8(0), qint32(123456), qint32(-1), qint8(2),
                                            qint8(1))
                                 << Written(order, true, qint8(98), qint8(0), qint32(123456), qint32(-1), qint8(2),
                                            qint8(1));
        row("extremes") << int(order)
                        << Written(order, false, std::numeric_limits<qint8>::min(), quint8(255),
                                   std::numeric_limits<qint16>::min(), std::numeric_limits<quint16>::max(),
                                   std::numeric_limits<qint32>::min(), std::numeric_limits<quint32>::max(),
                                   std::numeric_limits<qint64>::min(), std::numeric_limits<quint64>::max())
                        << Written(order, true, std::numeric_limits<qint8>::min(), quint8(255),
                                   std::numeric_limits<qint16>::min(), std::numeric_limits<quint16>::max(),
                                   std::numeric_limits<qint32>::min(), std::numeric_limits<quint32>::max(),
                                   std::numeric_limits<qint64>::min(), std::numeric_limits<quint64>::max());
        // A run of a single value whose top bit is set.
        row("one byte") << int(order) << Written(order, false, quint8(0x80)) << Written(order, true, quint8(0x80));
    }
}

void CCmnDataWriterTest::sameBytesAsTheStream()
{
    QFETCH(QByteArray, together);
    QFETCH(QByteArray, oneByOne);
    // Hex with spaces makes a failing comparison show the differing bytes one by one.
    QCOMPARE(together.toHex(' '), oneByOne.toHex(' '));
}

void CCmnDataWriterTest::sameStatusAsTheStream()
{
    // Room for the first value and part of the run: both fail, and what follows the
    // failure is not written.
    for (const bool oneByOne : {true, false})
    {
        // Traced with room 3: qint8(1) and qint8(2) take 01 02, and the qint32(3) gets only its
        // first byte, 00. Both ways of writing must end in WriteFailed. Only the 0102 start is
        // checked, because the byte after it belongs to the half-written value.
        CShortDevice device(3);
        device.open(QIODevice::WriteOnly);
        QDataStream out(&device);
        out << qint8(1);
        if (oneByOne)
            out << qint8(2) << qint32(3);
        else
            CmnWriteInts(out, qint8(2), qint32(3));
        QCOMPARE(out.status(), QDataStream::WriteFailed);
        const QByteArray taken = device.taken;
        // Both writers are tried on the failed stream; taken must not grow by a single byte.
        CmnWriteInts(out, qint32(9));
        out << qint32(9);
        QCOMPARE(device.taken, taken);
        QVERIFY(device.taken.startsWith(QByteArray::fromHex("0102")));
    }
}

VORLIN_TEST_MAIN(CCmnDataWriterTest)
#include "CmnDataWriterTest.moc"
