#pragma once

#include <QByteArray>
#include <QString>

#include "common/printing/CmnPrintMargins.h"

class QDataStream;

// A document's printing choices: printer, paper and margins. Kept in the data
// file's "PRINTPARAMS" section. The page orientation is not part of them.
class CCmnPrintParams
{
public:
    CCmnPrintParams() = default;

    // Resets to the defaults and reads the tagged record; false on another tag or
    // version, damaged margins or a stream that runs short.
    bool Read(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    // The paper size id is compared even while the default paper is used.
    bool operator==(const CCmnPrintParams& other) const;
    bool operator!=(const CCmnPrintParams& other) const { return !(*this == other); }

    QString printerName;         // empty: the system's default printer
    bool useDefaultPaper = true; // leave the paper size to the printer
    qint32 paperSizeId = 0;      // QPagedPaintDevice::PageSize (0 = A4), used when useDefaultPaper is false
    CCmnPrintMargins margins;
};

QDataStream& operator<<(QDataStream& stream, const CCmnPrintParams& params);
// Marks the stream ReadCorruptData when Read fails.
QDataStream& operator>>(QDataStream& stream, CCmnPrintParams& params);
