#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QIODevice>

// A device that hands out its bytes a few at a time and does not know its size, as a
// pipe or a slow network share would.
class CBioLegacyTrickleDevice : public QIODevice
{
public:
    CBioLegacyTrickleDevice(const QByteArray& bytes, int step) : m_bytes(bytes), m_step(step)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    int reads = 0;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        ++reads;
        const qint64 n = qMin<qint64>(qMin<qint64>(maxSize, m_step), m_bytes.size() - m_at);
        memcpy(data, m_bytes.constData() + m_at, size_t(n));
        m_at += int(n);
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    int m_step;
    int m_at = 0;
};

// A device that fails after handing out some bytes.
class CBioLegacyFailingDevice : public QIODevice
{
public:
    CBioLegacyFailingDevice(const QByteArray& bytes) : m_bytes(bytes) { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (m_done)
            return -1;
        m_done = true;
        const qint64 n = qMin<qint64>(maxSize, m_bytes.size());
        memcpy(data, m_bytes.constData(), size_t(n));
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    bool m_done = false;
};

#include <memory>

#include "breeding/legacy/reader/BioLegacyDataImport_StreamReader.h"

// A stream reader over bytes held in memory.
class CBioLegacyTestReader
{
public:
    explicit CBioLegacyTestReader(const QByteArray& bytes) : m_bytes(bytes), m_buffer(&m_bytes)
    {
        m_buffer.open(QIODevice::ReadOnly);
        m_reader.reset(new CBioLegacyDataImport_StreamReader(&m_buffer));
    }
    CBioLegacyDataImport_StreamReader& operator*() { return *m_reader; }
    CBioLegacyDataImport_StreamReader* operator->() { return m_reader.get(); }
    // Bytes not consumed yet.
    qint64 Left() const { return m_reader->BytesLeft(); }

private:
    QByteArray m_bytes;
    QBuffer m_buffer;
    std::unique_ptr<CBioLegacyDataImport_StreamReader> m_reader;
};
