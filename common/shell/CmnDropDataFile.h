#pragma once

#include <QString>

class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QDropEvent;

// Opening a data file by dropping it on the window: the bodies of a widget's drag
// and drop handlers. A drag is accepted, as a copy, only when it carries exactly one
// local file with one of the descriptor's open extensions.
void CmnDragEnterDataFile(QDragEnterEvent* event);
void CmnDragMoveDataFile(QDragMoveEvent* event);
void CmnDragLeaveDataFile(QDragLeaveEvent* event);
// The path of the dropped file to open, or an empty text when the drop is refused.
QString CmnDropDataFile(QDropEvent* event);
