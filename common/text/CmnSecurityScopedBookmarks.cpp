/*
 * Keeps a process-wide table from upper-cased paths to bookmark bytes that the installed
 * CCmnSandbox layer creates and resolves, and stores or reloads that table through
 * CCmnSettingsExchanger. Creating a bookmark skips paths inside registered always-accessible
 * folders and stores empty bytes when the layer fails. Resolving returns a shared handle: when the
 * layer resolves the bytes and grants access, the handle records that, and its destructor ends
 * that access.
 */
#include "common/text/CmnSecurityScopedBookmarks.h"

#include <QHash>
#include <QSettings>
#include <QStringList>

#include "common/text/CmnSandbox.h"
#include "common/text/CmnSettingsExchanger.h"

namespace
{
// Keys are the paths upper-cased exactly as the callers gave them: two paths that
// differ only in case share one entry, whatever the file system's rule.
QHash<QString, QByteArray>& Store()
{
    static QHash<QString, QByteArray> store;
    return store;
}

QStringList& AlwaysAccessibleFolders()
{
    static QStringList folders;
    return folders;
}

QString StoreKey(const QString& path)
{
    return path.toUpper();
}
}

CCmnResolvedSecurityScopedBookmark::~CCmnResolvedSecurityScopedBookmark()
{
    // Access is ended only when StartAccess succeeded for this handle; a failed or empty handle
    // stops nothing.
    if (m_accessing) {
        CCmnSandbox::Instance().StopAccess(m_location);
        m_accessing = false;
    }
}

void CmnExchangeSecurityScopedBookmarks(bool save)
{
    CCmnSettingsExchanger exchanger(save, QStringLiteral("securityscopedbookmarks"), QSharedPointer<QSettings>());
    // A store never saved before loads as empty.
    exchanger.ExchangeByteArrayHashAsList(QStringLiteral("bm"), Store(), QHash<QString, QByteArray>());
}

QString CmnCreateSecurityScopedBookmark(const QString& path)
{
    if (CmnIsInAlwaysAccessibleFolder(path))
        return QString();
    if (CmnHasSecurityScopedBookmark(path))
        CmnRemoveSecurityScopedBookmark(path);

    QByteArray bytes;
    QString platformError;
    QString error;
    switch (CCmnSandbox::Instance().CreateBookmark(path, &bytes, &platformError)) {
    case ECmnBookmarkCreation::Created:
        break;
    case ECmnBookmarkCreation::NoUrl:
        // Failure leaves empty bytes in the table; the base layer's ResolveBookmark rejects them
        // with "the bookmark is empty".
        bytes.clear();
        error = QStringLiteral("cannot create system path url");
        break;
    case ECmnBookmarkCreation::NoBookmark:
        bytes.clear();
        error = QStringLiteral("cannot create bookmark, ") + platformError;
        break;
    }
    // Stored even after a failure: resolving it later reports the failure.
    Store().insert(StoreKey(path), bytes);
    return error;
}

bool CmnHasSecurityScopedBookmark(const QString& path)
{
    // An empty path is reported as having no entry, even if CmnCreateSecurityScopedBookmark stored
    // one under the empty key.
    return !path.isEmpty() && Store().contains(StoreKey(path));
}

bool CmnRemoveSecurityScopedBookmark(const QString& path)
{
    if (!path.isEmpty())
        Store().remove(StoreKey(path));
    // Returns true even when the path had no entry.
    return true;
}

QSharedPointer<CCmnResolvedSecurityScopedBookmark> CmnResolveSecurityScopedBookmark(const QString& path)
{
    QSharedPointer<CCmnResolvedSecurityScopedBookmark> handle(new CCmnResolvedSecurityScopedBookmark);
    const auto it = Store().constFind(StoreKey(path));
    // A handle is returned in every case; with no entry or an empty path it comes back untouched,
    // with no error set.
    if (path.isEmpty() || it == Store().constEnd())
        return handle;

    CCmnSandbox& sandbox = CCmnSandbox::Instance();
    QString location;
    QString platformError;
    bool stale = false; // a stale bookmark still serves; it is not renewed here
    if (!sandbox.ResolveBookmark(it.value(), &location, &stale, &platformError)) {
        handle->m_error = QStringLiteral("cannot resolve bookmark, ") + platformError;
        return handle;
    }
    // The location is kept even when access is then refused.
    handle->m_location = location;
    if (sandbox.StartAccess(location))
        handle->m_accessing = true;
    else
        handle->m_error = QStringLiteral("cannot access security scoped resource");
    return handle;
}

void CmnAddAlwaysAccessibleFolder(const QString& folder)
{
    if (!folder.isEmpty())
        AlwaysAccessibleFolders().append(folder);
}

bool CmnIsAlwaysAccessibleFolder(const QString& folder)
{
    for (const QString& entry : AlwaysAccessibleFolders()) {
        if (CmnEqualsIgnoringCase(entry, folder))
            return true;
    }
    return false;
}

// For "/a/b/c" this tests "/a/b/c", then "/a/b", then "/a"; the slash at index 0 ends the loop.
// Names compare case-insensitively on every platform.
bool CmnIsInAlwaysAccessibleFolder(const QString& path)
{
    if (CmnIsAlwaysAccessibleFolder(path))
        return true;
    // The folders above the path, nearest first; the root "/" is never one of them.
    int slash = path.lastIndexOf(QLatin1Char('/'));
    while (slash > 0) {
        if (CmnIsAlwaysAccessibleFolder(path.left(slash)))
            return true;
        slash = path.lastIndexOf(QLatin1Char('/'), slash - 1);
    }
    return false;
}
