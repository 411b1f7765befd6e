#pragma once

#include <QByteArray>
#include <QIODevice>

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

    CCmnIOCompressor(QIODevice* device, int compressionLevel = 6, int bufferSize = 65500);
    ~CCmnIOCompressor() override;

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
    bool WriteToDevice(qint64 count);
    void FlushZlib(int flushMode);
    void SetZlibError(const QString& prefix, int code);

    QIODevice* m_device;
    bool m_manageDevice = false;
    z_stream m_zlib;
    int m_level;
    QByteArray m_buffer;
    EState m_state = Closed;
    ECmnIOCompressorFormat m_format = Zlib;
};
