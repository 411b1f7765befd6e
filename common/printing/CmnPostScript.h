#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// Writes the pages of a PDF document as PostScript, one PostScript page per PDF
// page, on paper of the first page's size. The toolkit writes PDF but no
// PostScript, so a PostScript file is made from the program's own PDF. Returns an
// empty text on success, else why it failed; the device may hold part of the
// output then.
QString CmnConvertPdfToPostScript(const QByteArray& pdf, QIODevice* output, const QString& title);
