#include "common/text/CmnAccessiblePath.h"

#include <QDir>

#include "common/text/CmnFolderMappings.h"
#include "common/text/CmnSandbox.h"

CCmnAccessiblePath::CCmnAccessiblePath(const QString& path)
    : m_path(path)
{
    CCmnMappedFolderSettings* mappings = CCmnMappedFolderSettings::Get();
    m_mappedPath = mappings ? mappings->MapPath(path) : path;

    if (!CmnIsSandboxed() || CmnIsInAlwaysAccessibleFolder(m_mappedPath))
        return;
    // The file's own bookmark, made when the user chose this very file, always serves.
    if (CmnHasSecurityScopedBookmark(m_mappedPath)) {
        m_bookmark = CmnResolveSecurityScopedBookmark(m_mappedPath);
        return;
    }
    // A folder's bookmark serves the files below it only while the folder is in the
    // accessible-folder list. The root "/" is never tried.
    const CCmnSecurityScopedBookmarkedFolderSettings* accessible = CCmnSecurityScopedBookmarkedFolderSettings::Get();
    int slash = m_mappedPath.lastIndexOf(QLatin1Char('/'));
    while (slash > 0) {
        const QString folder = m_mappedPath.left(slash);
        if ((!accessible || CmnListContainsIgnoringCase(accessible->Folders(), folder))
            && CmnHasSecurityScopedBookmark(folder)) {
            m_bookmark = CmnResolveSecurityScopedBookmark(folder);
            return;
        }
        slash = m_mappedPath.lastIndexOf(QLatin1Char('/'), slash - 1);
    }
}

QString CCmnAccessiblePath::ErrorDetails(const QString& message, const QString& extra) const
{
    if (m_mappedPath.isEmpty())
        return message;
    QString text = message + QStringLiteral(" (") + QDir::toNativeSeparators(m_path);
    if (CmnIsSandboxed() && m_bookmark && !m_bookmark->IsAccessing())
        text += QStringLiteral(" - inaccessible");
    if (m_path != m_mappedPath)
        text += QStringLiteral(" [mapped to ") + QDir::toNativeSeparators(m_mappedPath) + QLatin1Char(']');
    text += QLatin1Char(')');
    if (!extra.isEmpty())
        text += QStringLiteral(", ") + extra;
    return text;
}
