#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// Paper sizes by the toolkit's page-size numbers (QPrinter::PaperSize): the name,
// with withDimensions also " (dimensions)" for a size that has them: "A4 (210 x
// 297mm)", "Letter (8.5 x 11in)"; 30 is "Custom", any other number "Unknown".
QString CmnPaperSizeText(int paperSize, bool fWithDimensions);

// "Images (*.bmp *.png ...)" for every image format the toolkit reads.
QString CmnOpenImageFileFilter();
// The same for the given formats.
QString CmnImageFileFilter(const QList<QByteArray>& formats);
// The Pictures folder when it exists, else Documents, else the home folder.
QString CmnDefaultPicturesFolder();

// The text with every "[name]" replaced by its value from the hash; a name the
// hash lacks gives "!!", and a "[" without "]" ends the text with "!!".
QString CmnSubstituteBracketNames(const QString& text, const QHash<QString, QString>& values);
