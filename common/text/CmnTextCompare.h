#pragma once

#include <QString>

#include <cstring>

// QString::compare with Qt::CaseSensitive: code unit by code unit, a text that is the
// start of the other first. Sorting a register of a million names takes some twenty
// million comparisons: this one compares four units at a time, in line.
inline int CmnCompareTexts(const QString& a, const QString& b)
{
    const ushort* p = reinterpret_cast<const ushort*>(a.constData());
    const ushort* q = reinterpret_cast<const ushort*>(b.constData());
    const int sizeA = a.size();
    const int sizeB = b.size();
    if (p == q && sizeA == sizeB)
        return 0;
    const int n = sizeA < sizeB ? sizeA : sizeB;
    int i = 0;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    for (; i + 4 <= n; i += 4) {
        quint64 x;
        quint64 y;
        std::memcpy(&x, p + i, sizeof x);
        std::memcpy(&y, q + i, sizeof y);
        if (x != y) {
            // The lowest differing lane holds the first differing unit.
            const int lane = int(qCountTrailingZeroBits(x ^ y) / 16);
            return int(p[i + lane]) - int(q[i + lane]);
        }
    }
#endif
    for (; i < n; ++i) {
        if (p[i] != q[i])
            return int(p[i]) - int(q[i]);
    }
    return sizeA - sizeB;
}
