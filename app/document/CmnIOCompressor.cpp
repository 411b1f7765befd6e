#include "app/document/CmnIOCompressor.h"

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "common/text/CmnParallel.h"

namespace
{
// What deflate looks back at: a block is primed with this much of what came before it.
constexpr int kWindowSize = 32 * 1024;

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

int EffectiveLevel(int level)
{
    return level == Z_DEFAULT_COMPRESSION ? 6 : level;
}

// The stream's header as zlib writes it for the level: the zlib format's two bytes,
// the gzip format's ten (no name, no time, Unix), nothing for raw deflate.
QByteArray StreamHeader(ECmnIOCompressorFormat format, int level)
{
    level = EffectiveLevel(level);
    if (format == Zlib)
    {
        const int levelFlags = level < 2 ? 0 : level < 6 ? 1 : level == 6 ? 2 : 3;
        int header = (0x78 << 8) | (levelFlags << 6);
        header += 31 - header % 31;
        return QByteArray(1, char(header >> 8)) + char(header & 0xff);
    }
    if (format == Gzip)
    {
        const char extraFlags = level == 9 ? 2 : level < 2 ? 4 : 0;
        return QByteArray::fromHex("1f8b080000000000") + extraFlags + char(3);
    }
    return QByteArray();
}

// The stream's end: the Adler-32 big-endian (zlib); the CRC-32 and the length modulo
// 2^32 little-endian (gzip); nothing for raw deflate.
QByteArray StreamTrailer(ECmnIOCompressorFormat format, uLong check, quint64 total)
{
    QByteArray bytes;
    if (format == Zlib)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += char((check >> shift) & 0xff);
    }
    else if (format == Gzip)
    {
        for (int shift = 0; shift < 32; shift += 8)
            bytes += char((check >> shift) & 0xff);
        for (int shift = 0; shift < 32; shift += 8)
            bytes += char((total >> shift) & 0xff);
    }
    return bytes;
}
}

// One block of the stream: its input, the window of input before it, and the
// compressed bytes it became with the checksum of its input.
struct CCmnIOCompressor::SBlock
{
    QByteArray input{CCmnIOCompressor::BlockSize, Qt::Uninitialized};
    int used = 0;
    QByteArray window;
    bool last = false;
    QByteArray output;
    int outputSize = 0;
    uLong check = 0;
    int error = Z_OK;
    bool done = false; // guarded by the writer's lock while threads work
};

namespace
{
// Compresses one block after another, each on its own: a fresh raw deflate stream,
// primed with the block's window, deflated to a byte-aligned end. A stream reused
// through deflateReset would keep the previous block's bytes past the end of the data,
// which deflate's match search may look at: the result would then depend on which
// block the thread compressed before, and so on the number of threads. A fresh stream
// starts with no data of its own whatever memory it is given, so the memory of one
// block's stream is kept for the next: taking the deflate state's quarter megabyte from
// the heap and giving it back for every block made the heap grow and shrink each time,
// and the pages it faulted in again cost up to a quarter of the compression's time.
class CBlockDeflater
{
public:
    explicit CBlockDeflater(int level)
        : m_level(level)
    {
        z_stream z;
        Prepare(z);
        m_init = deflateInit2(&z, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
        if (m_init == Z_OK)
            deflateEnd(&z);
    }

    ~CBlockDeflater()
    {
        for (const SChunk& chunk : m_chunks)
            std::free(chunk.memory);
    }

    CBlockDeflater(const CBlockDeflater&) = delete;
    CBlockDeflater& operator=(const CBlockDeflater&) = delete;

    int InitResult() const { return m_init; }

    template <typename Block>
    void Compress(Block& block, bool crc) const
    {
        const auto* in = reinterpret_cast<const Bytef*>(block.input.constData());
        block.check = crc ? crc32(crc32(0, Z_NULL, 0), in, uInt(block.used))
                          : adler32(adler32(0, Z_NULL, 0), in, uInt(block.used));
        block.outputSize = 0;
        z_stream z;
        Prepare(z);
        block.error = deflateInit2(&z, m_level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
        if (block.error != Z_OK)
            return;
        int result = Z_OK;
        if (!block.window.isEmpty())
            result = deflateSetDictionary(&z, reinterpret_cast<const Bytef*>(block.window.constData()),
                                          uInt(block.window.size()));
        if (result == Z_OK)
        {
            // Room for all of it at once; a sync flush adds a few bytes to what the
            // bound allows for the end of a stream.
            const int bound = int(deflateBound(&z, uLong(block.used))) + 64;
            if (block.output.size() < bound)
                block.output.resize(bound);
            z.next_in = const_cast<Bytef*>(in);
            z.avail_in = uInt(block.used);
            const int flush = block.last ? Z_FINISH : Z_SYNC_FLUSH;
            while (true)
            {
                z.next_out = reinterpret_cast<Bytef*>(block.output.data()) + block.outputSize;
                z.avail_out = uInt(block.output.size() - block.outputSize);
                const int deflated = deflate(&z, flush);
                block.outputSize = block.output.size() - int(z.avail_out);
                if (deflated == Z_STREAM_ERROR)
                {
                    result = deflated;
                    break;
                }
                // Done when the stream has ended, or the flush left room to spare.
                if (block.last ? deflated == Z_STREAM_END : z.avail_out != 0)
                    break;
                block.output.resize(block.output.size() * 2);
            }
        }
        deflateEnd(&z);
        block.error = result;
    }

private:
    // A piece of memory the deflate state asked for, kept for the next stream.
    struct SChunk
    {
        void* memory;
        size_t size;
        bool inUse;
    };

    void Prepare(z_stream& z) const
    {
        std::memset(&z, 0, sizeof z);
        z.zalloc = &CBlockDeflater::Allocate;
        z.zfree = &CBlockDeflater::Release;
        z.opaque = const_cast<CBlockDeflater*>(this);
    }

    // A stream asks for the same few sizes every time: a chunk of the size asked
    // that no part of the stream holds now, else a new one.
    static voidpf Allocate(voidpf opaque, uInt items, uInt size)
    {
        auto* self = static_cast<CBlockDeflater*>(opaque);
        const size_t bytes = size_t(items) * size_t(size);
        for (SChunk& chunk : self->m_chunks)
        {
            if (!chunk.inUse && chunk.size == bytes)
            {
                chunk.inUse = true;
                return chunk.memory;
            }
        }
        void* memory = std::malloc(bytes ? bytes : 1);
        if (!memory)
            return Z_NULL;
        try
        {
            self->m_chunks.push_back({memory, bytes, true});
        }
        catch (...)
        {
            std::free(memory);
            return Z_NULL;
        }
        return memory;
    }

    static void Release(voidpf opaque, voidpf memory)
    {
        auto* self = static_cast<CBlockDeflater*>(opaque);
        for (SChunk& chunk : self->m_chunks)
        {
            if (chunk.memory == memory)
            {
                chunk.inUse = false;
                return;
            }
        }
    }

    const int m_level;
    int m_init;
    mutable std::vector<SChunk> m_chunks;
};
}

// Compresses the blocks handed to it: on worker threads when there are several, else
// on the calling thread. The blocks come back in the order they were handed in.
class CCmnIOCompressor::CBlockWriter
{
public:
    CBlockWriter(int level, bool crc, int threads)
        : m_level(level)
        , m_crc(crc)
        , m_threads(qMax(1, threads))
        , m_own(level)
    {
    }

    ~CBlockWriter()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        for (std::thread& worker : m_workers)
            worker.join();
    }

    int InitResult() const { return m_own.InitResult(); }

    std::unique_ptr<SBlock> NewBlock()
    {
        if (m_free.empty())
            return std::unique_ptr<SBlock>(new SBlock);
        std::unique_ptr<SBlock> block = std::move(m_free.back());
        m_free.pop_back();
        block->used = 0;
        block->last = false;
        block->done = false;
        block->outputSize = 0;
        return block;
    }

    void Recycle(std::unique_ptr<SBlock> block)
    {
        if (m_free.size() < size_t(Limit()) + 2)
            m_free.push_back(std::move(block));
    }

    // Takes the block into work after those handed in before it. A stream of one
    // block is compressed here: threads would not make it faster.
    void Submit(std::unique_ptr<SBlock> block)
    {
        if (m_workers.empty() && m_threads > 1 && !(block->last && m_inWork.empty()))
            StartWorkers();
        SBlock* raw = block.get();
        if (m_workers.empty())
        {
            m_own.Compress(*raw, m_crc);
            raw->done = true;
            m_inWork.push_back(std::move(block));
            return;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_inWork.push_back(std::move(block));
        m_waiting.push_back(raw);
        m_wake.notify_one();
    }

    int InWork() const { return int(m_inWork.size()); }
    // The blocks in work at most before the oldest is waited for.
    int Limit() const { return 2 * m_threads; }

    bool OldestDone()
    {
        if (m_inWork.empty())
            return false;
        if (m_workers.empty())
            return true;
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_inWork.front()->done;
    }

    // The oldest block in work once it is compressed; waits for it.
    std::unique_ptr<SBlock> TakeOldest()
    {
        if (m_inWork.empty())
            return nullptr;
        if (!m_workers.empty())
        {
            SBlock* oldest = m_inWork.front().get();
            std::unique_lock<std::mutex> lock(m_mutex);
            m_finished.wait(lock, [oldest] { return oldest->done; });
        }
        std::unique_ptr<SBlock> block = std::move(m_inWork.front());
        m_inWork.pop_front();
        return block;
    }

private:
    void StartWorkers()
    {
        for (int i = 0; i < m_threads; ++i)
        {
            try
            {
                m_workers.emplace_back([this] { Run(); });
            }
            catch (...)
            {
                break; // fewer threads, or none: the blocks are compressed here
            }
        }
    }

    void Run()
    {
        const CBlockDeflater deflater(m_level);
        std::unique_lock<std::mutex> lock(m_mutex);
        while (true)
        {
            m_wake.wait(lock, [this] { return m_stop || !m_waiting.empty(); });
            if (m_stop)
                return;
            SBlock* block = m_waiting.front();
            m_waiting.pop_front();
            lock.unlock();
            deflater.Compress(*block, m_crc);
            lock.lock();
            block->done = true;
            m_finished.notify_all();
        }
    }

    const int m_level;
    const bool m_crc;
    const int m_threads;
    const CBlockDeflater m_own;
    // The calling thread's: the blocks in order, and those ready for reuse.
    std::deque<std::unique_ptr<SBlock>> m_inWork;
    std::vector<std::unique_ptr<SBlock>> m_free;
    std::vector<std::thread> m_workers;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_finished;
    std::deque<SBlock*> m_waiting;
    bool m_stop = false;
};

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
        m_current.reset();
        m_headerWritten = false;
        m_check = m_format == Gzip ? crc32(0, Z_NULL, 0) : adler32(0, Z_NULL, 0);
        m_total = 0;
        m_writer.reset(new CBlockWriter(m_level, m_format == Gzip, m_threads > 0 ? m_threads : CmnParallelThreads()));
        result = m_writer->InitResult();
        if (result != Z_OK)
            m_writer.reset();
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
        if (m_state == BytesWritten && FinishStream())
            m_state = NoBytesWritten;
        // Blocks still in work after a failure are dropped with the threads.
        m_writer.reset();
        m_current.reset();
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
    if (!isOpen() || (openMode() & QIODevice::ReadOnly) || m_state != BytesWritten)
        return;
    // The block so far ends here, byte-aligned, and everything goes to the device.
    if (m_current && m_current->used > 0 && SubmitBlock(false))
        WriteFinishedBlocks(true);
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

bool CCmnIOCompressor::WriteToDevice(const char* data, qint64 count)
{
    const char* p = data;
    qint64 left = count;
    while (left > 0)
    {
        const qint64 written = m_device->write(p, left);
        // A device that takes no bytes would be asked again for ever.
        if (written <= 0)
        {
            setErrorString(QStringLiteral("Error writing to underlying device: ")
                           + (written < 0 ? m_device->errorString() : QStringLiteral("it took no bytes")));
            m_state = Error;
            return false;
        }
        p += written;
        left -= written;
    }
    return true;
}

bool CCmnIOCompressor::SubmitBlock(bool last)
{
    std::unique_ptr<SBlock> block = std::move(m_current);
    block->last = last;
    std::unique_ptr<SBlock> next;
    if (!last)
    {
        // The next block is primed with the 32 KiB before it, which may reach back into
        // this block's own window when Flush ended this one early.
        next = m_writer->NewBlock();
        const int fromInput = qMin(block->used, kWindowSize);
        const int fromWindow = qMin(block->window.size(), kWindowSize - fromInput);
        next->window.resize(fromWindow + fromInput);
        std::memcpy(next->window.data(), block->window.constData() + block->window.size() - fromWindow,
                    size_t(fromWindow));
        std::memcpy(next->window.data() + fromWindow, block->input.constData() + block->used - fromInput,
                    size_t(fromInput));
    }
    m_writer->Submit(std::move(block));
    m_current = std::move(next);
    return WriteFinishedBlocks(false);
}

bool CCmnIOCompressor::WriteFinishedBlocks(bool all)
{
    while (m_writer->InWork() > 0
           && (all || m_writer->InWork() > m_writer->Limit() || m_writer->OldestDone()))
    {
        std::unique_ptr<SBlock> block = m_writer->TakeOldest();
        if (block->error != Z_OK)
        {
            m_state = Error;
            SetZlibError(QStringLiteral("Internal zlib error when compressing: "), block->error);
            return false;
        }
        if (!m_headerWritten)
        {
            const QByteArray header = StreamHeader(m_format, m_level);
            if (!WriteToDevice(header.constData(), header.size()))
                return false;
            m_headerWritten = true;
        }
        if (!WriteToDevice(block->output.constData(), block->outputSize))
            return false;
        m_check = m_format == Gzip ? crc32_combine(m_check, block->check, block->used)
                                   : adler32_combine(m_check, block->check, block->used);
        m_total += quint64(block->used);
        m_writer->Recycle(std::move(block));
    }
    return true;
}

bool CCmnIOCompressor::FinishStream()
{
    if (m_state == Error || !m_writer || !m_current)
        return false;
    if (!SubmitBlock(true) || !WriteFinishedBlocks(true))
        return false;
    const QByteArray trailer = StreamTrailer(m_format, m_check, m_total);
    return WriteToDevice(trailer.constData(), trailer.size());
}

qint64 CCmnIOCompressor::writeData(const char* data, qint64 size)
{
    if (size < 1)
        return 0;
    if (m_state == Error || !m_writer)
        return -1;
    m_state = BytesWritten;
    const char* p = data;
    qint64 left = size;
    while (left > 0)
    {
        if (!m_current)
            m_current = m_writer->NewBlock();
        // A full block goes to work once more bytes come: the last block is the one
        // that is full or not when the stream ends.
        if (m_current->used == BlockSize)
        {
            if (!SubmitBlock(false))
                return -1;
            continue;
        }
        const int piece = int(qMin<qint64>(left, BlockSize - m_current->used));
        std::memcpy(m_current->input.data() + m_current->used, p, size_t(piece));
        m_current->used += piece;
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
            // What this call inflated before the damage is still handed over, and the
            // error comes with the next read: the reader above sees the data a file
            // damaged near its end holds, however small the file, and then the damage.
            const qint64 produced = qint64(requested - m_zlib.avail_out);
            return produced > 0 ? produced : -1;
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
