#pragma once

#include <QUrl>

// Opens help pages, web pages and created files in the user's browser or viewer.
// Everything that hands a URL to the desktop goes through it.
class CCmnUrlOpener
{
public:
    virtual ~CCmnUrlOpener();
    virtual bool OpenUrl(const QUrl& url);

    static CCmnUrlOpener& Instance();
    // Installs an opener (not owned); nullptr restores the desktop's.
    static void Install(CCmnUrlOpener* opener);
};

bool CmnOpenUrl(const QUrl& url);
