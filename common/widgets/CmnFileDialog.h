#pragma once

#include <QString>

class QWidget;

// The file dialogs of the File commands. They run as the toolkit's static
// functions do (the platform's own dialog where there is one), but through the
// dialog runner like every other modal window of the program. An empty result means
// the user cancelled.

// One existing file to open.
QString CmnGetOpenFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
// A name to save under; the dialog asks before a name of an existing file is taken.
// A name typed without an extension gets ".defaultSuffix" inside the dialog (or the
// extension of the file type the user chose instead), before that question, so that
// the question is asked about the file really written; such a dialog is always the
// toolkit's own, since a platform dialog asks too early. Callers add nothing after
// the dialog: a name they then change would replace a file nobody was asked about.
QString CmnGetSaveFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                           const QString& defaultSuffix = QString());
