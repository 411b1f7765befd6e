#pragma once

#include <QSet>
#include <QStringList>

#include "common/text/CmnSandbox.h"

// A sandbox layer that says "sandboxed" while it lives, so that the program's
// sandboxed paths can be tested on a platform without a sandbox. A bookmark is
// "bookmark:" + the path; tests choose which paths fail to bookmark and which
// locations refuse access, and read which accesses were started and stopped.
class CTestSandbox : public CCmnSandbox
{
public:
    CTestSandbox() { CCmnSandbox::Install(this); }
    ~CTestSandbox() override { CCmnSandbox::Install(nullptr); }

    bool TestEntitlement() override
    {
        ++tests;
        return sandboxed;
    }

    ECmnBookmarkCreation CreateBookmark(const QString& path, QByteArray* bytes, QString* error) override
    {
        if (noUrl.contains(path))
            return ECmnBookmarkCreation::NoUrl;
        if (noBookmark.contains(path)) {
            *error = QStringLiteral("the volume refuses bookmarks");
            return ECmnBookmarkCreation::NoBookmark;
        }
        *bytes = "bookmark:" + path.toUtf8();
        return ECmnBookmarkCreation::Created;
    }

    bool ResolveBookmark(const QByteArray& bytes, QString* location, bool* stale, QString* error) override
    {
        *stale = staleBookmarks;
        if (!bytes.startsWith("bookmark:")) {
            *error = QStringLiteral("the data is not a bookmark");
            return false;
        }
        *location = QString::fromUtf8(bytes.mid(9));
        return true;
    }

    bool StartAccess(const QString& location) override
    {
        if (refused.contains(location))
            return false;
        started.append(location);
        return true;
    }

    void StopAccess(const QString& location) override { stopped.append(location); }

    bool sandboxed = true;
    bool staleBookmarks = false;
    int tests = 0;
    QSet<QString> noUrl;
    QSet<QString> noBookmark;
    QSet<QString> refused;
    QStringList started;
    QStringList stopped;
};
