#pragma once

#include <QByteArray>
#include <QSharedPointer>
#include <QString>

// The security-scoped bookmark store: one process-wide map from the upper-cased
// path to the bookmark bytes of every file or folder that the user chose while the
// program ran sandboxed. It is loaded from the settings at start-up and saved at
// exit, so that those files can be reached again in later runs. Callers make
// bookmarks only when CmnIsSandboxed() is true; only CCmnAccessiblePath resolves
// them.

class CCmnResolvedSecurityScopedBookmark;
// Resolves the stored bookmark of the path and starts access; never null. Without a
// stored bookmark the handle is empty: no error, no access. A stale bookmark is used
// as it resolved.
QSharedPointer<CCmnResolvedSecurityScopedBookmark> CmnResolveSecurityScopedBookmark(const QString& path);

// A resolved bookmark. While access was started, it stays open until the last
// owner lets go of the handle.
class CCmnResolvedSecurityScopedBookmark
{
public:
    ~CCmnResolvedSecurityScopedBookmark();

    // Access to the resource was started (and is stopped when the handle goes).
    bool IsAccessing() const { return m_accessing; }
    // Why resolving or starting access failed; empty otherwise.
    const QString& Error() const { return m_error; }
    // The location the bookmark resolved to; empty when it did not resolve.
    const QString& Location() const { return m_location; }

private:
    friend QSharedPointer<CCmnResolvedSecurityScopedBookmark> CmnResolveSecurityScopedBookmark(const QString& path);
    CCmnResolvedSecurityScopedBookmark() = default;
    Q_DISABLE_COPY(CCmnResolvedSecurityScopedBookmark)

    bool m_accessing = false;
    QString m_error;
    QString m_location;
};

// Loads (save false) or saves (save true) the store in the settings group
// "securityscopedbookmarks" of the default settings store, as the list "bm".
void CmnExchangeSecurityScopedBookmarks(bool save);

// Makes and stores the bookmark of a path the user has just chosen, replacing any
// earlier one; a path in an always-accessible folder needs none. Returns "" on
// success or when no bookmark is needed, else an error text. A failure still stores
// (empty) bytes under the path.
QString CmnCreateSecurityScopedBookmark(const QString& path);
bool CmnHasSecurityScopedBookmark(const QString& path);
// Always true.
bool CmnRemoveSecurityScopedBookmark(const QString& path);

// Folders that need no bookmark. The application registers none of its own.
void CmnAddAlwaysAccessibleFolder(const QString& folder);
bool CmnIsAlwaysAccessibleFolder(const QString& folder);
// The path itself, or a folder above it (the root "/" apart), is always accessible.
bool CmnIsInAlwaysAccessibleFolder(const QString& path);
