#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

// Every value that is streamed into or out of a byte array (settings values, data
// file sections, values stored in variants) goes through a stream made here, so
// that the stream version is the same on every Qt build. The data file itself
// uses its own, older version and does not come through here.
constexpr int CmnByteArrayStreamVersion = QDataStream::Qt_5_6; // 17

// A QDataStream on a byte array with the version above, big-endian.
class CCmnByteArrayStream : public QDataStream
{
public:
    // Writes into (or reads from) *bytes, as the mode says.
    CCmnByteArrayStream(QByteArray* bytes, QIODevice::OpenMode mode);
    // Reads from a copy of bytes.
    explicit CCmnByteArrayStream(const QByteArray& bytes);
};

// The one way to make a byte-array stream:
//     auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
//     stream << value;
inline CCmnByteArrayStream CmnMakeByteArrayStream(QByteArray* bytes, QIODevice::OpenMode mode)
{
    return CCmnByteArrayStream(bytes, mode);
}

inline CCmnByteArrayStream CmnMakeByteArrayStream(const QByteArray& bytes)
{
    return CCmnByteArrayStream(bytes);
}

// Reads a double that must be a finite number (a length, a share, a scale): anything
// else marks the stream ReadCorruptData and leaves 0. A damaged file must not leave a
// value that equals nothing, not even itself, and turns every sum it enters into one.
bool CmnReadFiniteNumber(QDataStream& stream, double& number);
