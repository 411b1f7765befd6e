#pragma once

#include <QByteArray>
#include <QDataStream>

#include "common/widgets/CmnMetricLength.h"

// The box gap, the space between neighbouring child boxes, is a bare length. In box
// layouts it is stored in the optional-value form 31/32 (a zero length is written as
// the empty form), not in the length's own tag-41 form, so it has stream functions of
// its own.
void CmnSaveBoxGap(QDataStream& stream, const CCmnMetricLength& gap);
// False on a wrong tag (the stream is then marked ReadCorruptData), on a version this
// program cannot read, or when the stream fails; the gap is 0 inches until read.
bool CmnLoadBoxGap(QDataStream& stream, CCmnMetricLength& gap);
QByteArray CmnBoxGapToByteArray(const CCmnMetricLength& gap);
bool CmnBoxGapFromByteArray(CCmnMetricLength& gap, const QByteArray& bytes);
