#pragma once

#include <QString>

class QWidget;

// Asks for an existing folder, the chooser showing folders only and starting in
// folder. It runs through the dialog runner like every other modal window of the
// program. An empty result means the user cancelled.
QString CmnGetExistingDirectory(QWidget* parent, const QString& caption, const QString& folder);
