#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QScopedPointer>
#include <QString>
#include <QtEndian>

#include <memory>
#include <vector>

class QIODevice;

// Reads what a QDataStream wrote, value for value as QDataStream reads it (the same
// results, the same status after a short or damaged stream), at the speed of reading
// from memory.
//
// Over a device, the reader takes the bytes from the device in large blocks and hands
// the values out of its own buffer; the bytes it has taken and not yet handed out are
// gone from the device. This is how a whole data file is read.
//
// Over a QDataStream, the reader reads exactly what it is asked for through the
// stream, whose status is the reader's: the stream can be used on afterwards. This is
// how the readers of single records serve callers that hold a stream.
//
// Values the reader does not read itself are read through Stream(), a QDataStream at
// the reader's position.
class CCmnDataReader
{
public:
    // Big-endian, with the given stream version and floating-point precision.
    CCmnDataReader(QIODevice* device, int version,
                   QDataStream::FloatingPointPrecision precision = QDataStream::DoublePrecision);
    // For a device that is slow to give its bytes (one that decompresses them): a
    // second thread takes the blocks from the device ahead of the reader, so that the
    // reader's work and the device's overlap. Nobody else may use the device until the
    // reader is at its end (AtEnd) or destroyed. Call before the first read.
    void ReadAheadInThread();
    explicit CCmnDataReader(QDataStream& stream);
    ~CCmnDataReader();
    CCmnDataReader(const CCmnDataReader&) = delete;
    CCmnDataReader& operator=(const CCmnDataReader&) = delete;

    int version() const { return m_version; }
    QDataStream::FloatingPointPrecision floatingPointPrecision() const { return m_precision; }
    QDataStream::Status status() const { return m_stream ? m_stream->status() : m_status; }
    // As QDataStream: a failure is kept until resetStatus; the first one stands.
    void setStatus(QDataStream::Status status);
    void resetStatus();
    bool Ok() const { return status() == QDataStream::Ok; }

    CCmnDataReader& operator>>(qint8& value) { return ReadInt(value); }
    CCmnDataReader& operator>>(quint8& value) { return ReadInt(value); }
    CCmnDataReader& operator>>(qint16& value) { return ReadInt(value); }
    CCmnDataReader& operator>>(quint16& value) { return ReadInt(value); }
    CCmnDataReader& operator>>(qint32& value) { return ReadInt(value); }
    CCmnDataReader& operator>>(quint32& value) { return ReadInt(value); }
    CCmnDataReader& operator>>(qint64& value) { return ReadInt(value); }
    CCmnDataReader& operator>>(quint64& value) { return ReadInt(value); }
    CCmnDataReader& operator>>(bool& value);
    CCmnDataReader& operator>>(double& value);
    CCmnDataReader& operator>>(QString& value);
    // The same, for texts that repeat from record to record (colours, breeders,
    // places): a short text equal to one read shortly before comes back as a copy
    // sharing that one's storage.
    void ReadSharedText(QString& value);
    CCmnDataReader& operator>>(QByteArray& value);
    // As QDataStream::readRawData: the number of bytes read, which may be short.
    int readRawData(char* data, int length);

    // Consumes the next bytes when they are exactly these (a look-ahead for known
    // byte sequences); false and nothing consumed otherwise, and always when reading
    // through a stream.
    bool SkipIfNext(const char* bytes, int length);

    // True when every byte is consumed: nothing is left in the buffer and the device
    // gives no more.
    bool AtEnd();
    // The bytes taken from the device and not handed out.
    qint64 BufferedBytes() const { return m_end - m_pos; }

    // A stream reading on from the reader's position (the stream the reader reads
    // through, or one over the reader), with the reader's status. Close it with
    // EndStream, which takes the stream's status back.
    QDataStream& BeginStream();
    void EndStream();

    // The user type id of a variant's type name, remembered from the last look-up.
    int UserTypeOf(const QByteArray& name);

private:
    class CDevice;
    friend class CDevice;

    template <typename T>
    CCmnDataReader& ReadInt(T& value)
    {
        if (Q_LIKELY(m_end - m_pos >= qint64(sizeof(T)))) {
            value = qFromBigEndian<T>(m_pos);
            m_pos += sizeof(T);
            return *this;
        }
        if (m_stream) {
            *m_stream >> value;
            return *this;
        }
        char bytes[sizeof(T)];
        if (ReadSlow(bytes, int(sizeof(T))) == int(sizeof(T)))
            value = qFromBigEndian<T>(bytes);
        else
            value = 0;
        return *this;
    }

    class CReadAhead;

    // Makes at least count bytes available in the buffer when the device has them;
    // false when it has not.
    bool Fill(qint64 count);
    // Up to size bytes from the device (or the thread reading it); 0 at its end.
    qint64 ReadFromDevice(char* data, qint64 size);
    void DeviceEnded();
    // Copies up to length bytes out, reading on from the device; a short read sets
    // ReadPastEnd. The number copied.
    int ReadSlow(char* data, int length);

    QDataStream* m_stream = nullptr;
    QIODevice* m_device = nullptr;
    int m_version = QDataStream::Qt_DefaultCompiledVersion;
    QDataStream::FloatingPointPrecision m_precision = QDataStream::DoublePrecision;
    QDataStream::Status m_status = QDataStream::Ok;
    QByteArray m_buffer;
    const char* m_pos = nullptr;
    const char* m_end = nullptr;
    bool m_deviceEnded = false;
    bool m_readAheadWanted = false;
    std::unique_ptr<CReadAhead> m_readAhead;

    QScopedPointer<CDevice> m_adapter;
    QScopedPointer<QDataStream> m_adapterStream;
    int m_streamDepth = 0;

    QByteArray m_lastTypeName;
    int m_lastType = 0;

    // Recently read short texts, by a hash of their stored bytes.
    static constexpr int SharedTextSlots = 4096;
    static constexpr quint32 SharedTextMaxBytes = 64;
    std::vector<QString> m_sharedTexts;
};
