#pragma once

#include <QString>

class QUrl;
class QWidget;

// What the user asked to see, opened in the desktop's browser or viewer: the help
// pages, the user guide, a file the program just created and the links of its
// messages. When the desktop has no browser or viewer to hand it to, a message says
// so and names the file (or that a help page is not installed), so that the user can
// open it another way instead of being left with nothing.
void CmnShowHelpPageInteractive(QWidget* parent, const QString& page);
void CmnOpenUserGuideInteractive(QWidget* parent);
// False when the file could not be opened (and the user was told).
bool CmnOpenFileInteractive(QWidget* parent, const QString& path);
// A link the user clicked: a help page, another local file or a web page.
bool CmnOpenLinkInteractive(QWidget* parent, const QUrl& url);
