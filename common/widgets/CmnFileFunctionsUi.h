#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

class CCmnProgressDialog;
class QDir;
class QWidget;

// File functions that ask the user or show progress. The headless ones are in
// common/text/CmnFileFunctions.h.

// After a file was created (an export, an image, a chart), asks whether the user
// wants to see it and opens it with the desktop (saying so, and naming the file,
// when it cannot). Nothing happens when the file does not exist. With dontAskId of 1 or more the answer can be remembered under that id.
void CmnOfferToOpenCreatedFile(QWidget* parent, const QString& path, int dontAskId, const QPoint& position);

// The files below the folder (hidden entries and symbolic links left out), each as
// "/" and its path relative to the folder. The progress dialog may be null; after a
// cancellation the files collected so far are returned.
QStringList CmnListFilesRecursively(const QString& folder, CCmnProgressDialog* progress);
// The worker of the listing: appends the full paths; false when the user cancelled.
bool CmnCollectFilesRecursively(const QDir& folder, QStringList& files, CCmnProgressDialog* progress);
