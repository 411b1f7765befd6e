#pragma once

#include <QString>
#include <QStringList>

class QMimeData;

// File names: the one rule that decides a file's extension, and with it the type of
// every file the user opens, drops, saves or exports.

// The index of the dot that begins the extension, or -1. The extension is what
// follows the last "."; there is none when that dot ends the name, when a letter
// or digit does not follow it, or when a "/" or "\" stands anywhere after it.
// ".profile" has the extension "profile" (the dot at index 0).
int CmnExtensionDotIndex(const QString& path);
// The path without its extension and its dot; unchanged when it has no extension.
QString CmnRemoveFileExtension(const QString& path);
// The extension without the dot, in its own case; empty when there is none.
QString CmnFileExtension(const QString& path);
// "htm" or "html" in any case (no dot expected).
bool CmnIsHtmlExtension(const QString& extension);

// The drop test: true when the drag carries exactly one local file (one URL of the
// "file" scheme in "text/uri-list") whose extension is one of the allowed ones,
// compared without regard to case. The file's local path goes to *path when path
// is not null; otherwise path is left untouched.
bool CmnGetDroppedLocalFile(const QMimeData* data, const QStringList& allowedExtensions, QString* path);
bool CmnGetDroppedLocalFile(const QMimeData* data, const QString& extension, QString* path);
