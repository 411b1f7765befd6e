#include "app/document/CmnIOCompressor.h"

#include <cstring>

namespace
{
int WindowBits(ECmnIOCompressorFormat format)
{
    switch (format)
    {
    case Gzip:
        return 31;
    case RawDeflate:
        return -15;
    case Zlib:
        break;
    }
    return 15;
}
}

CCmnIOCompressor::CCmnIOCompressor(QIODevice* device, int compressionLevel, int bufferSize)
    : m_device(device), m_level(compressionLevel), m_buffer(qMax(bufferSize, 1), '\0')
{
    std::memset(&m_zlib, 0, sizeof m_zlib);
    m_zlib.zalloc = Z_NULL;
    m_zlib.zfree = Z_NULL;
    m_zlib.opaque = Z_NULL;
}

CCmnIOCompressor::~CCmnIOCompressor()
{
    close();
}

bool CCmnIOCompressor::IsGzipSupported(const char* v)
{
    if (!v || std::strlen(v) < 3 || v[0] == '0')
        return false;
    if (v[0] == '1' && (v[2] == '0' || v[2] == '1'))
        return false;
    return true;
}

bool CCmnIOCompressor::IsGzipSupported()
{
    return IsGzipSupported(zlibVersion());
}

void CCmnIOCompressor::SetZlibError(const QString& prefix, int code)
{
    const char* message = zError(code);
    if (message && *message)
        setErrorString(prefix + QString::fromLatin1(message));
    else
        setErrorString(prefix + QStringLiteral(" Unknown error, code ") + QString::number(code));
}

bool CCmnIOCompressor::open(QIODevice::OpenMode mode)
{
    if (isOpen())
    {
        qWarning("CCmnIOCompressor::open: device already open");
        return false;
    }
    const bool read = mode & QIODevice::ReadOnly;
    const bool write = mode & QIODevice::WriteOnly;
    if (read == write)
    {
        qWarning("CCmnIOCompressor::open: CCmnIOCompressor can only be opened in the ReadOnly or WriteOnly modes");
        return false;
    }
    if (!m_device)
        return false;
    if (m_device->isOpen())
    {
        m_manageDevice = false;
        if ((read && !m_device->isReadable()) || (write && !m_device->isWritable()))
        {
            qWarning("CCmnIOCompressor::open: underlying device must be open in one of the ReadOnly or WriteOnly modes");
            return false;
        }
    }
    else
    {
        m_manageDevice = true;
        if (!m_device->open(mode))
        {
            setErrorString(QStringLiteral("Error opening underlying device: ") + m_device->errorString());
            return false;
        }
    }

    int result = Z_OK;
    std::memset(&m_zlib, 0, sizeof m_zlib);
    if (read)
    {
        m_state = NotReadFirstByte;
        m_zlib.next_in = Z_NULL;
        m_zlib.avail_in = 0;
        if (m_format != Zlib)
        {
            if (!IsGzipSupported())
            {
                setErrorString(QStringLiteral("The gzip format not supported in this version of zlib."));
                if (m_manageDevice)
                    m_device->close();
                return false;
            }
            result = inflateInit2(&m_zlib, WindowBits(m_format));
        }
        else
        {
            result = inflateInit(&m_zlib);
        }
    }
    else
    {
        m_state = NoBytesWritten;
        if (m_format == Zlib)
            result = deflateInit(&m_zlib, m_level);
        else
            result = deflateInit2(&m_zlib, m_level, Z_DEFLATED, WindowBits(m_format), 8, Z_DEFAULT_STRATEGY);
    }
    if (result != Z_OK)
    {
        SetZlibError(QStringLiteral("Internal zlib error: "), result);
        m_state = Closed;
        if (m_manageDevice)
            m_device->close();
        return false;
    }
    return QIODevice::open(mode);
}

void CCmnIOCompressor::close()
{
    if (!isOpen())
        return;
    if (openMode() & QIODevice::ReadOnly)
    {
        m_state = NotReadFirstByte;
        inflateEnd(&m_zlib);
    }
    else
    {
        if (m_state == BytesWritten)
        {
            m_state = NoBytesWritten;
            FlushZlib(Z_FINISH);
        }
        deflateEnd(&m_zlib);
    }
    if (m_manageDevice)
        m_device->close();
    QIODevice::close();
    // An error stays visible to the caller after close; otherwise the device is closed.
    if (m_state != Error)
        m_state = Closed;
}

void CCmnIOCompressor::Flush()
{
    if (!isOpen() || (openMode() & QIODevice::ReadOnly))
        return;
    FlushZlib(Z_SYNC_FLUSH);
}

qint64 CCmnIOCompressor::bytesAvailable() const
{
    if (!(openMode() & QIODevice::ReadOnly))
        return 0;
    qint64 n = 0;
    if (m_state == NotReadFirstByte)
        n = m_device->bytesAvailable();
    else if (m_state == InStream)
        n = 1;
    n += QIODevice::bytesAvailable();
    return n > 0 ? 1 : 0;
}

bool CCmnIOCompressor::WriteToDevice(qint64 count)
{
    const char* p = m_buffer.constData();
    qint64 left = count;
    while (left > 0)
    {
        const qint64 written = m_device->write(p, left);
        if (written < 0)
        {
            setErrorString(QStringLiteral("Error writing to underlying device: ") + m_device->errorString());
            m_state = Error;
            return false;
        }
        p += written;
        left -= written;
    }
    m_state = BytesWritten;
    return true;
}

void CCmnIOCompressor::FlushZlib(int flushMode)
{
    if (m_state == Error)
        return;
    m_zlib.next_in = Z_NULL;
    m_zlib.avail_in = 0;
    int result = Z_OK;
    do
    {
        m_zlib.next_out = reinterpret_cast<Bytef*>(m_buffer.data());
        m_zlib.avail_out = uInt(m_buffer.size());
        result = deflate(&m_zlib, flushMode);
        if (result != Z_OK && result != Z_STREAM_END)
        {
            m_state = Error;
            SetZlibError(QStringLiteral("Internal zlib error when compressing: "), result);
            return;
        }
        if (!WriteToDevice(m_buffer.size() - qint64(m_zlib.avail_out)))
            return;
        if (flushMode == Z_FINISH)
        {
            if (result == Z_STREAM_END)
                break;
        }
        else if (m_zlib.avail_out != 0)
        {
            break;
        }
    } while (true);
}

qint64 CCmnIOCompressor::writeData(const char* data, qint64 size)
{
    if (size < 1)
        return 0;
    if (m_state == Error)
        return -1;
    // zlib counts in uInt: feed very large writes in pieces.
    const char* p = data;
    qint64 left = size;
    while (left > 0)
    {
        const uInt piece = uInt(qMin<qint64>(left, 1 << 30));
        m_zlib.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(p));
        m_zlib.avail_in = piece;
        do
        {
            m_zlib.next_out = reinterpret_cast<Bytef*>(m_buffer.data());
            m_zlib.avail_out = uInt(m_buffer.size());
            const int result = deflate(&m_zlib, Z_NO_FLUSH);
            if (result != Z_OK)
            {
                m_state = Error;
                SetZlibError(QStringLiteral("Internal zlib error when compressing: "), result);
                return -1;
            }
            if (!WriteToDevice(m_buffer.size() - qint64(m_zlib.avail_out)))
                return -1;
        } while (m_zlib.avail_out == 0);
        p += piece;
        left -= piece;
    }
    return size;
}

qint64 CCmnIOCompressor::readData(char* data, qint64 maxSize)
{
    if (m_state == EndOfStream)
        return 0;
    if (m_state == Error)
        return -1;
    if (maxSize <= 0)
        return 0;

    m_zlib.next_out = reinterpret_cast<Bytef*>(data);
    m_zlib.avail_out = uInt(qMin<qint64>(maxSize, 1 << 30));
    const uInt requested = m_zlib.avail_out;
    int result = Z_OK;
    do
    {
        if (m_zlib.avail_in == 0)
        {
            const qint64 got = m_device->read(m_buffer.data(), m_buffer.size());
            if (got < 0)
            {
                m_state = Error;
                setErrorString(QStringLiteral("Error reading data from underlying device: ") + m_device->errorString());
                return -1;
            }
            if (m_state != InStream)
            {
                if (got == 0)
                    return 0; // an empty device reads as an empty stream
                m_state = InStream;
            }
            m_zlib.next_in = reinterpret_cast<Bytef*>(m_buffer.data());
            m_zlib.avail_in = uInt(got);
        }
        result = inflate(&m_zlib, Z_SYNC_FLUSH);
        if (result == Z_NEED_DICT || result == Z_DATA_ERROR || result == Z_MEM_ERROR || result == Z_STREAM_ERROR)
        {
            m_state = Error;
            SetZlibError(QStringLiteral("Internal zlib error when decompressing: "), result);
            return -1;
        }
        if (result == Z_BUF_ERROR)
        {
            // No progress is possible: the input ended before the stream did. Whatever
            // this call already produced is still handed over; the reader above sees
            // the end of the data and decides.
            return qint64(requested - m_zlib.avail_out);
        }
    } while (result != Z_STREAM_END && m_zlib.avail_out != 0);

    if (result == Z_STREAM_END)
    {
        m_state = EndOfStream;
        // Give back what follows the compressed stream, so the device stands right after it.
        for (uInt i = m_zlib.avail_in; i > 0; --i)
            m_device->ungetChar(char(m_zlib.next_in[i - 1]));
        m_zlib.avail_in = 0;
    }
    return qint64(requested - m_zlib.avail_out);
}
