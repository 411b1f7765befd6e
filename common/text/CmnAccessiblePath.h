#pragma once

#include <QSharedPointer>
#include <QString>

#include "common/text/CmnSecurityScopedBookmarks.h"

// A stored path made usable for one file operation. Keep it on the stack while the
// file is open: it gives the path to open (the stored path after the folder
// mappings) and, when the program runs sandboxed, holds access open through the
// bookmark of the file or of an accessible folder above it.
//
//     CCmnAccessiblePath accessible(storedPath);
//     QFile file(accessible.MappedPath());
//     if (!file.open(QIODevice::ReadOnly))
//         return accessible.ErrorDetails(QStringLiteral("Unable to open file"), QString());
class CCmnAccessiblePath
{
public:
    explicit CCmnAccessiblePath(const QString& path);

    // The path as the caller gave it.
    const QString& Path() const { return m_path; }
    // The path to open.
    const QString& MappedPath() const { return m_mappedPath; }
    // The bookmark that keeps access open; null when none applies.
    const QSharedPointer<CCmnResolvedSecurityScopedBookmark>& Bookmark() const { return m_bookmark; }

    // The message with the file's details for an error box: the path, whether the
    // sandbox refused access, and where the path was mapped to; then the extra text.
    QString ErrorDetails(const QString& message, const QString& extra) const;

private:
    QString m_path;
    QString m_mappedPath;
    QSharedPointer<CCmnResolvedSecurityScopedBookmark> m_bookmark;
};
