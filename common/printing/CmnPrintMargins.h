#pragma once

#include <QByteArray>

#include "common/widgets/CmnMetricLength.h"

class QDataStream;

// How the page margins of a printout are chosen: left to the printer, the whole
// sheet, or four explicit lengths. Stored only inside the print parameters.
class CCmnPrintMargins
{
public:
    CCmnPrintMargins() = default;

    // Resets to the defaults and reads the tagged record; false on another tag, a
    // newer version, a damaged length or a stream that runs short.
    bool Read(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    bool operator==(const CCmnPrintMargins& other) const;
    bool operator!=(const CCmnPrintMargins& other) const { return !(*this == other); }

    bool usePrinterDefaults = false;
    bool fullPage = false; // wins over the other two choices
    CCmnMetricLength left{0.5};
    CCmnMetricLength top{0.5};
    CCmnMetricLength right{0.5};
    CCmnMetricLength bottom{0.5};
};

QDataStream& operator<<(QDataStream& stream, const CCmnPrintMargins& margins);
// Marks the stream ReadCorruptData when Read fails.
QDataStream& operator>>(QDataStream& stream, CCmnPrintMargins& margins);
