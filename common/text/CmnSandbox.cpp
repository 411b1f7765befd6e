#include "common/text/CmnSandbox.h"

namespace
{
CCmnSandbox* g_installed = nullptr;

// The cached sandbox test: made once per run (per installed layer).
bool g_tested = false;
bool g_sandboxed = false;
}

CCmnSandbox::~CCmnSandbox() = default;

bool CCmnSandbox::TestEntitlement()
{
    return false;
}

ECmnBookmarkCreation CCmnSandbox::CreateBookmark(const QString& path, QByteArray* bytes, QString* error)
{
    *bytes = path.toUtf8();
    error->clear();
    return ECmnBookmarkCreation::Created;
}

bool CCmnSandbox::ResolveBookmark(const QByteArray& bytes, QString* location, bool* stale, QString* error)
{
    *stale = false;
    if (bytes.isEmpty()) {
        // A bookmark that could not be made is kept as empty bytes.
        *error = QStringLiteral("the bookmark is empty");
        return false;
    }
    *location = QString::fromUtf8(bytes);
    return true;
}

bool CCmnSandbox::StartAccess(const QString& location)
{
    return true;
}

void CCmnSandbox::StopAccess(const QString& location)
{
}

CCmnSandbox& CCmnSandbox::Instance()
{
    static CCmnSandbox platformSandbox;
    return g_installed ? *g_installed : platformSandbox;
}

void CCmnSandbox::Install(CCmnSandbox* sandbox)
{
    g_installed = sandbox;
    g_tested = false;
    g_sandboxed = false;
}

bool CmnCheckSandboxEntitlement()
{
    if (g_tested)
        return g_sandboxed;
    // Marked before testing, so that a test that fails is not repeated.
    g_tested = true;
    g_sandboxed = CCmnSandbox::Instance().TestEntitlement();
    return g_sandboxed;
}

bool CmnIsSandboxed()
{
    return CmnCheckSandboxEntitlement();
}

bool CmnIsFileSystemCaseSensitive()
{
#if defined(Q_OS_MACOS) || defined(Q_OS_WIN)
    return false;
#else
    return true;
#endif
}

bool CmnEqualsIgnoringCase(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}
