#include "common/text/CmnDataReader.h"

#include <QIODevice>
#include <QMetaType>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

namespace
{
// The size of the blocks taken from the device.
constexpr qint64 BlockSize = 256 * 1024;
// Long texts and byte arrays are read in steps of this size, so that a damaged
// length cannot make the reader allocate more than the stream supplies.
constexpr quint32 Step = 1024 * 1024;
} // namespace

// The reader as a device: what a QDataStream over it reads comes out of the reader's
// buffer, exactly as much as asked.
class CCmnDataReader::CDevice : public QIODevice
{
public:
    explicit CDevice(CCmnDataReader* reader)
        : m_reader(reader)
    {
    }
    bool isSequential() const override { return true; }
    // A stream over the reader asks the device whether it is at its end (a bit set
    // reads its words while the stream has bytes): it is when the reader is.
    bool atEnd() const override { return m_reader->AtEnd(); }
    qint64 bytesAvailable() const override { return m_reader->BufferedBytes() + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const int length = int(qMin<qint64>(maxSize, 1 << 30));
        const QDataStream::Status status = m_reader->m_status;
        const int read = m_reader->ReadSlow(data, length);
        // A short read is the stream's to report, through its own status.
        m_reader->m_status = status;
        return read;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    CCmnDataReader* m_reader;
};

// The thread that reads the device ahead: it fills blocks while the reader works on
// the ones before, a few blocks ahead at most, and reuses the blocks the reader is
// done with, so that no fresh memory is taken per block.
class CCmnDataReader::CReadAhead
{
public:
    static constexpr int Depth = 4;

    explicit CReadAhead(QIODevice* device)
        : m_device(device)
    {
        m_thread = std::thread([this] { Run(); });
    }

    ~CReadAhead()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

    // Up to size bytes; waits for the thread when it has none ready. 0 at the end.
    qint64 Read(char* data, qint64 size)
    {
        qint64 copied = 0;
        while (copied < size) {
            if (m_currentPos < m_current.size()) {
                const qint64 n = qMin<qint64>(m_current.size() - m_currentPos, size - copied);
                std::memcpy(data + copied, m_current.constData() + m_currentPos, size_t(n));
                m_currentPos += n;
                copied += n;
                continue;
            }
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_current.isNull()) {
                m_free.push_back(std::move(m_current));
                m_current = QByteArray();
                m_changed.notify_all();
            }
            m_changed.wait(lock, [this] { return !m_full.empty() || m_ended; });
            if (m_full.empty())
                break;
            m_current = std::move(m_full.front());
            m_full.pop_front();
            m_currentPos = 0;
            m_changed.notify_all();
        }
        return copied;
    }

private:
    void Run()
    {
        while (true) {
            QByteArray block;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_changed.wait(lock, [this] { return m_stop || int(m_full.size()) < Depth; });
                if (m_stop)
                    return;
                if (!m_free.empty()) {
                    block = std::move(m_free.back());
                    m_free.pop_back();
                }
            }
            if (block.size() != int(BlockSize))
                block = QByteArray(int(BlockSize), Qt::Uninitialized);
            const qint64 got = m_device->read(block.data(), block.size());
            std::lock_guard<std::mutex> lock(m_mutex);
            if (got <= 0) {
                m_ended = true;
                m_changed.notify_all();
                return;
            }
            if (got < block.size())
                block.truncate(int(got)); // the last block: not reused
            m_full.push_back(std::move(block));
            m_changed.notify_all();
        }
    }

    QIODevice* m_device;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<QByteArray> m_full;
    std::vector<QByteArray> m_free;
    bool m_ended = false;
    bool m_stop = false;
    // The block the reader is taking bytes from (the reader's own).
    QByteArray m_current;
    qint64 m_currentPos = 0;
};

CCmnDataReader::CCmnDataReader(QIODevice* device, int version, QDataStream::FloatingPointPrecision precision)
    : m_device(device)
    , m_version(version)
    , m_precision(precision)
{
    m_deviceEnded = !device;
}

CCmnDataReader::CCmnDataReader(QDataStream& stream)
    : m_stream(&stream)
    , m_version(stream.version())
    , m_precision(stream.floatingPointPrecision())
{
    m_deviceEnded = true;
}

CCmnDataReader::~CCmnDataReader() = default;

void CCmnDataReader::ReadAheadInThread()
{
    m_readAheadWanted = !m_stream && m_device;
}

qint64 CCmnDataReader::ReadFromDevice(char* data, qint64 size)
{
    if (m_readAhead)
        return m_readAhead->Read(data, size);
    const qint64 got = m_device->read(data, size);
    // A device that filled a whole block has more to give, most likely: from here
    // on a thread of its own reads it ahead.
    if (m_readAheadWanted && got == size && size >= BlockSize) {
        m_readAheadWanted = false;
        try {
            m_readAhead.reset(new CReadAhead(m_device));
        } catch (...) {
            m_readAhead.reset();
        }
    }
    return got;
}

void CCmnDataReader::DeviceEnded()
{
    m_deviceEnded = true;
    // The device is free for others again.
    m_readAhead.reset();
}

void CCmnDataReader::setStatus(QDataStream::Status status)
{
    if (m_stream)
        m_stream->setStatus(status);
    else if (m_status == QDataStream::Ok)
        m_status = status;
}

void CCmnDataReader::resetStatus()
{
    if (m_stream)
        m_stream->resetStatus();
    else
        m_status = QDataStream::Ok;
}

bool CCmnDataReader::Fill(qint64 count)
{
    if (m_end - m_pos >= count)
        return true;
    if (m_deviceEnded)
        return false;
    const qint64 rest = m_end - m_pos;
    const qint64 capacity = qMax(count, BlockSize);
    if (m_buffer.size() < capacity) {
        QByteArray larger(int(capacity), Qt::Uninitialized);
        if (rest > 0)
            std::memcpy(larger.data(), m_pos, size_t(rest));
        m_buffer.swap(larger);
    } else if (rest > 0) {
        std::memmove(m_buffer.data(), m_pos, size_t(rest));
    }
    char* start = m_buffer.data();
    m_pos = start;
    m_end = start + rest;
    while (m_end - m_pos < count) {
        char* tail = start + (m_end - m_pos);
        const qint64 got = ReadFromDevice(tail, m_buffer.size() - (m_end - m_pos));
        if (got <= 0) {
            DeviceEnded();
            return false;
        }
        m_end += got;
    }
    return true;
}

int CCmnDataReader::ReadSlow(char* data, int length)
{
    if (m_stream)
        return m_stream->readRawData(data, length);
    int copied = 0;
    while (copied < length) {
        const qint64 available = m_end - m_pos;
        if (available > 0) {
            const int n = int(qMin<qint64>(available, length - copied));
            std::memcpy(data + copied, m_pos, size_t(n));
            m_pos += n;
            copied += n;
            continue;
        }
        if (m_deviceEnded)
            break;
        if (length - copied >= BlockSize) {
            // Large blocks go from the device straight to their place.
            const qint64 got = ReadFromDevice(data + copied, length - copied);
            if (got <= 0) {
                DeviceEnded();
                break;
            }
            copied += int(got);
            continue;
        }
        Fill(1);
    }
    if (copied < length)
        setStatus(QDataStream::ReadPastEnd);
    return copied;
}

int CCmnDataReader::readRawData(char* data, int length)
{
    if (length <= 0)
        return m_stream ? m_stream->readRawData(data, length) : 0;
    if (m_end - m_pos >= length) {
        std::memcpy(data, m_pos, size_t(length));
        m_pos += length;
        return length;
    }
    return ReadSlow(data, length);
}

CCmnDataReader& CCmnDataReader::operator>>(bool& value)
{
    qint8 byte = 0;
    *this >> byte;
    value = byte != 0;
    return *this;
}

CCmnDataReader& CCmnDataReader::operator>>(double& value)
{
    if (m_stream) {
        *m_stream >> value;
        return *this;
    }
    if (m_version >= QDataStream::Qt_4_6 && m_precision == QDataStream::SinglePrecision) {
        quint32 bits = 0;
        *this >> bits;
        float single = 0;
        std::memcpy(&single, &bits, sizeof single);
        value = single;
        return *this;
    }
    quint64 bits = 0;
    *this >> bits;
    std::memcpy(&value, &bits, sizeof value);
    return *this;
}

CCmnDataReader& CCmnDataReader::operator>>(QString& value)
{
    if (m_stream) {
        *m_stream >> value;
        return *this;
    }
    if (m_version == 1) {
        QByteArray latin1;
        *this >> latin1;
        value = QString::fromLatin1(latin1);
        return *this;
    }
    quint32 bytes = 0;
    *this >> bytes;
    if (bytes == 0xffffffffu) {
        value = QString();
        return *this;
    }
    if (bytes == 0) {
        value = QString(QLatin1String(""));
        return *this;
    }
    if (bytes & 1) {
        value = QString();
        setStatus(QDataStream::ReadCorruptData);
        return *this;
    }
    const quint32 length = bytes / 2;
    if (m_end - m_pos >= qint64(bytes) || (bytes <= BlockSize && Fill(bytes))) {
        value = QString(int(length), Qt::Uninitialized);
        qFromBigEndian<ushort>(m_pos, length, value.data());
        m_pos += bytes;
        return *this;
    }
    // As QDataStream does it: in steps, so that a length the data does not back ends
    // with the data.
    quint32 allocated = 0;
    while (allocated < length) {
        const quint32 block = qMin(Step, length - allocated);
        value.resize(int(allocated + block));
        if (readRawData(reinterpret_cast<char*>(value.data()) + allocated * 2, int(block * 2)) != int(block * 2)) {
            value = QString();
            setStatus(QDataStream::ReadPastEnd);
            return *this;
        }
        allocated += block;
    }
    ushort* units = reinterpret_cast<ushort*>(value.data());
    qFromBigEndian<ushort>(units, length, units);
    return *this;
}

void CCmnDataReader::ReadSharedText(QString& value)
{
    // The length and the whole text must be in the buffer; otherwise the text is
    // read as any other.
    if (m_stream || m_version == 1 || !Fill(4)) {
        *this >> value;
        return;
    }
    const quint32 bytes = qFromBigEndian<quint32>(m_pos);
    if (bytes == 0 || bytes == 0xffffffffu || (bytes & 1) || bytes > SharedTextMaxBytes || !Fill(4 + qint64(bytes))) {
        *this >> value;
        return;
    }
    const uchar* units = reinterpret_cast<const uchar*>(m_pos + 4);
    uint hash = bytes;
    for (quint32 i = 0; i < bytes; ++i)
        hash = hash * 31 + units[i];
    if (m_sharedTexts.empty())
        m_sharedTexts.resize(SharedTextSlots);
    QString& slot = m_sharedTexts[hash % SharedTextSlots];
    const quint32 length = bytes / 2;
    if (quint32(slot.size()) == length) {
        const ushort* stored = reinterpret_cast<const ushort*>(slot.constData());
        quint32 i = 0;
        while (i < length && stored[i] == ushort((units[2 * i] << 8) | units[2 * i + 1]))
            ++i;
        if (i == length) {
            value = slot;
            m_pos += 4 + bytes;
            return;
        }
    }
    *this >> value;
    slot = value;
}

CCmnDataReader& CCmnDataReader::operator>>(QByteArray& value)
{
    if (m_stream) {
        *m_stream >> value;
        return *this;
    }
    value.clear();
    quint32 length = 0;
    *this >> length;
    if (length == 0xffffffffu)
        return *this;
    if (length > 0 && (m_end - m_pos >= qint64(length) || (length <= BlockSize && Fill(length)))) {
        value = QByteArray(m_pos, int(length));
        m_pos += length;
        return *this;
    }
    quint32 allocated = 0;
    do {
        const quint32 block = qMin(Step, length - allocated);
        value.resize(int(allocated + block));
        if (readRawData(value.data() + allocated, int(block)) != int(block)) {
            value.clear();
            setStatus(QDataStream::ReadPastEnd);
            return *this;
        }
        allocated += block;
    } while (allocated < length);
    return *this;
}

bool CCmnDataReader::SkipIfNext(const char* bytes, int length)
{
    if (m_stream || !Fill(length) || std::memcmp(m_pos, bytes, size_t(length)) != 0)
        return false;
    m_pos += length;
    return true;
}

bool CCmnDataReader::AtEnd()
{
    if (m_stream)
        return m_stream->atEnd();
    return !Fill(1);
}

QDataStream& CCmnDataReader::BeginStream()
{
    if (m_stream)
        return *m_stream;
    if (!m_adapter) {
        m_adapter.reset(new CDevice(this));
        m_adapter->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        m_adapterStream.reset(new QDataStream(m_adapter.data()));
        m_adapterStream->setVersion(m_version);
        m_adapterStream->setByteOrder(QDataStream::BigEndian);
        m_adapterStream->setFloatingPointPrecision(m_precision);
    }
    if (m_streamDepth++ == 0) {
        m_adapterStream->resetStatus();
        m_adapterStream->setStatus(m_status);
    }
    return *m_adapterStream;
}

void CCmnDataReader::EndStream()
{
    if (m_stream || m_streamDepth == 0)
        return;
    if (--m_streamDepth == 0)
        setStatus(m_adapterStream->status());
}

int CCmnDataReader::UserTypeOf(const QByteArray& name)
{
    if (m_lastType != 0 && name == m_lastTypeName)
        return m_lastType;
    const int type = QMetaType::type(name.constData());
    if (type != 0) {
        m_lastTypeName = name;
        m_lastType = type;
    }
    return type;
}
