/*
 * Routes URL opening through one replaceable opener: Instance returns the opener last passed to
 * Install, else a built-in one that hands the URL to QDesktopServices.
 */
#include "common/text/CmnUrlOpener.h"

#include <QDesktopServices>

namespace
{
CCmnUrlOpener* g_installed = nullptr;
}

CCmnUrlOpener::~CCmnUrlOpener() = default;

bool CCmnUrlOpener::OpenUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

CCmnUrlOpener& CCmnUrlOpener::Instance()
{
    static CCmnUrlOpener desktopOpener;
    return g_installed ? *g_installed : desktopOpener;
}

void CCmnUrlOpener::Install(CCmnUrlOpener* opener)
{
    // Only the pointer is kept.
    g_installed = opener;
}

bool CmnOpenUrl(const QUrl& url)
{
    return CCmnUrlOpener::Instance().OpenUrl(url);
}
