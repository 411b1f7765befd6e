#pragma once

#include <QPoint>
#include <QString>

class QWidget;

// Tells the user, after a photo was added, that it may be shown cropped when its
// aspect ratio differs from that of the area it fills. whatWasSet is a phrase such
// as "a photo for the dog"; displayedIn names the area ("the paper"). The box can
// be silenced for good with its check box.
void CmnShowPicCroppingAdvice(QWidget* parent, const QPoint& position, const QString& helpPage,
                              const QString& whatWasSet, const QString& displayedIn);
