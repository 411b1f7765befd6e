#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class QWidget;

// The program's help: local HTML pages in the "help" folder of the application's
// resources folder, a PDF user guide beside it, and the what's-this texts of the
// dialogs' controls. Paths are computed on every call from the executable's folder.

// The executable's folder followed by "/../Resources", or the folder installed by
// CmnSetResourcesFolderPath.
QString CmnResourcesFolderPath();
// Puts the program's resources (help pages, user guide) in another folder, such as
// one made for a test; an empty path restores the folder beside the executable.
void CmnSetResourcesFolderPath(const QString& path);
// The resources folder followed by "/help/".
QString CmnHelpFolderPath();
// The help folder as a local-file URL, in text form.
QString CmnHelpFolderUrl();
// Opens the help page (a file name in the help folder, possibly with "#anchor")
// in the user's browser; an empty page name does nothing. The parent is not used.
// False when the desktop could not hand the page to a browser.
bool CmnShowHelpPage(QWidget* parent, const QString& page);
// The URL text of that page, empty for an empty page name.
QString CmnHelpPageUrl(QWidget* widget, const QString& page);
// The local file of a help page, without its "#anchor"; empty for an empty name.
QString CmnHelpPageFilePath(const QString& page);
// True when the page name is not empty and the file exists in the help folder.
bool CmnHelpPageExists(const QString& page);
// The PDF user guide: the resources folder followed by "/userguide.pdf".
QString CmnUserGuidePath();
bool CmnUserGuideExists();
// False when the desktop could not hand the guide to a viewer.
bool CmnOpenUserGuide();
// Where the commands are that notes and hints send the user to. The main window
// tells where it put them as it builds its menus; texts name only what is there.
//
// The menu holding the preferences command: the File menu, or on macOS the
// application menu, until the main window says otherwise; an empty name restores
// that.
void CmnSetPreferencesMenuName(const QString& menuName);
QString CmnPreferencesMenuName();
// "<b>Preferences</b> (on the <b>File</b> menu)": where the preferences command is.
QString CmnPreferencesMenuPathHtml();
// The menu holding the document settings command; empty while the program has no
// such command, and the texts that would send the user there leave that out.
void CmnSetDocumentSettingsMenuName(const QString& menuName);
QString CmnDocumentSettingsMenuName();

// The what's-this texts: help page name + ":" + control key to an HTML fragment.
// Filled once at start-up, only read afterwards.
QHash<QString, QString>& CmnWhatsThisTable();
// Reads the what's-this definitions (lines of "{BEGIN page.html:Control,footer}"
// ... "{END}" blocks) into the table, a later block replacing an earlier one with the
// same key. Characters outside blocks are dropped; an "END" with no open block and a
// block that never ends store nothing. Returns the number of blocks stored.
int CmnParseWhatsThisDefs(const QStringList& lines, QHash<QString, QString>& table);
// Fills CmnWhatsThisTable() from the definitions file (the compiled-in resource
// unless told otherwise); a missing file leaves the table as it is. Returns the
// number of blocks stored.
int CmnLoadWhatsThisTable(const QString& path = QStringLiteral(":/WhatsThisDefs.txt"));
// The style sheet every what's-this text is wrapped with.
QString CmnWhatsThisStyleSheet();
// The full what's-this text of a fragment: images refer to the compiled-in
// pixmaps, and the fragment is wrapped in an HTML page with the style sheet.
QString CmnWhatsThisHtml(const QString& fragment);
