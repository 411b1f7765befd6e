#pragma once

#include <QByteArray>
#include <QIODevice>

#include <memory>

#include <zlib.h>

enum ECmnIOCompressorFormat
{
    Zlib = 0,
    Gzip = 1,
    RawDeflate = 2,
};

// A sequential device on top of another that compresses everything written to it
// or decompresses everything read from it through zlib. The data file is one zlib
// stream written and read through it.
//
// Writing compresses on several cores: what is written is cut into blocks of
// BlockSize bytes, and each block is deflated on its own, primed with the 32 KiB
// before it (so that it finds its matches there as one long stream would) and ended
// byte-aligned with a sync flush, the last one with the end of the stream. The
// blocks are written in order between one header and one checksum, combined from the
// blocks' own: the result is one ordinary stream that any inflater reads. The bytes
// depend only on what was written (and where Flush was called), never on the number
// of threads or on timing. Everything reaches the underlying device from the thread
// that writes to the compressor, in order.
class CCmnIOCompressor : public QIODevice
{
    Q_OBJECT
public:
    enum EState
    {
        NotReadFirstByte = 0,
        InStream = 1,
        EndOfStream = 2,
        NoBytesWritten = 3,
        BytesWritten = 4,
        Closed = 5,
        Error = 6,
    };

    // The input bytes of one compressed block.
    static constexpr int BlockSize = 256 * 1024;

    CCmnIOCompressor(QIODevice* device, int compressionLevel = 6, int bufferSize = 65500);
    ~CCmnIOCompressor() override;

    // The threads that compress while writing: 0 (the default) as many as the
    // processor offers (CmnParallelThreads), 1 none besides the caller's. Set before
    // open; the bytes written are the same for every count.
    void SetThreadCount(int threads) { m_threads = threads; }

    void SetStreamFormat(ECmnIOCompressorFormat format) { m_format = format; }
    ECmnIOCompressorFormat StreamFormat() const { return m_format; }
    static bool IsGzipSupported();
    static bool IsGzipSupported(const char* zlibVersionText);

    bool open(QIODevice::OpenMode mode) override;
    void close() override;
    void Flush();
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

    // True once a zlib or device error has occurred; close() cannot report it,
    // so a caller that must know whether its data reached the device asks here.
    bool HasFailed() const { return m_state == Error; }
    EState State() const { return m_state; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    struct SBlock;
    class CBlockWriter;

    bool WriteToDevice(const char* data, qint64 count);
    // Hands the block being filled to the writer; with last, the stream is ended.
    bool SubmitBlock(bool last);
    // Writes the compressed blocks to the device in order: with all, every block
    // handed in (waiting for them); else those finished, and more (waiting) only
    // while more blocks are in work than the writer's bound.
    bool WriteFinishedBlocks(bool all);
    bool FinishStream();
    void SetZlibError(const QString& prefix, int code);

    QIODevice* m_device;
    bool m_manageDevice = false;
    z_stream m_zlib; // reading
    int m_level;
    QByteArray m_buffer; // reading
    EState m_state = Closed;
    ECmnIOCompressorFormat m_format = Zlib;
    int m_threads = 0;

    // Writing: the block being filled, the writer that compresses the full ones, and
    // the stream's running totals.
    std::unique_ptr<CBlockWriter> m_writer;
    std::unique_ptr<SBlock> m_current;
    bool m_headerWritten = false;
    uLong m_check = 0;   // the Adler-32 (zlib) or CRC-32 (gzip) of everything written
    quint64 m_total = 0; // the bytes written
};
