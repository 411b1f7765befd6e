/*
 * Bodies for a widget's drag and drop handlers that open a data file dropped on the window. Entry
 * and drop both require the source to offer a copy and CmnGetDroppedLocalFile to accept the data
 * against the descriptor's open extensions. Move events only re-check the copy offer.
 */
#include "common/shell/CmnDropDataFile.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>

#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnFileName.h"

namespace
{
bool CopyOffered(const QDropEvent* event)
{
    return event->possibleActions().testFlag(Qt::CopyAction);
}
}

void CmnDragEnterDataFile(QDragEnterEvent* event)
{
    if (CopyOffered(event) && CmnGetDroppedLocalFile(event->mimeData(), CmnAppDescriptor()->OpenExtensions(), nullptr)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void CmnDragMoveDataFile(QDragMoveEvent* event)
{
    // A drag refused on entry gets no move events: the file was checked there.
    if (CopyOffered(event)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void CmnDragLeaveDataFile(QDragLeaveEvent* event)
{
    event->accept();
}

QString CmnDropDataFile(QDropEvent* event)
{
    QString path;
    // The drop checks the data again, this time filling path for the caller to open.
    if (CopyOffered(event) && CmnGetDroppedLocalFile(event->mimeData(), CmnAppDescriptor()->OpenExtensions(), &path)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return path;
    }
    return QString();
}
