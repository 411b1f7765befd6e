#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>

class CCmnApplicationDescriptor;
class CCmnSettingsExchanger;
class QApplication;
class QSettings;
class QWidget;

// The program's start and end around the main window: what main publishes, the
// settings objects of the whole run with their eight groups of the application
// settings, and the terminology question of the very first run.

// Vorlin's descriptor: names, versions, the data file type "vor" and the switches of
// the start routine.
CCmnApplicationDescriptor AppDescriptor();
// What comes before anything is read: the value types that travel in variants, then
// the start routine with Vorlin's descriptor.
void AppStartup();

// One group of the application settings and the routine that reads or writes it.
struct CAppSettingsGroup
{
    QString name;
    void (*exchange)(CCmnSettingsExchanger& exchanger);
};
// The eight groups, in the order they are read at start and written at exit.
const QList<CAppSettingsGroup>& AppSettingsGroups();

// Creates the settings objects, in the order of their groups.
void AppCreateSettings();
// Reads (fSave false) or writes every group in order; a null store means the default
// one.
void AppExchangeSettings(bool fSave, const QSharedPointer<QSettings>& store = QSharedPointer<QSettings>());
// Destroys the settings objects.
void AppDestroySettings();

// "%1 - Select Terminology": which animals the user keeps. The chosen set becomes the
// terminology in force; closing the question keeps the terminology as read. True when
// a set was chosen. The window is as wide as the texts' lines as written, within the
// screen.
bool AppAskTerminology(QWidget* parent = nullptr);

// What the application object is given before the first window shows: the style, the
// wheel and second-click guards, the icon, the settings read, the frames the window
// manager gave the last run's windows, the animal dialogs and the terms shown in their
// singular form. The settings objects must exist (AppCreateSettings).
void AppPrepareApplication(QApplication& application);

// Everything after the descriptor is published: settings, application object and its
// preparation, the first-run question, the main window and its event loop, and the
// settings written back. Returns the exit code.
int AppRun(int& argc, char** argv);
