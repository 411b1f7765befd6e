#pragma once

#include <QString>

class QWidget;

// The help pages and the user guide, opened for a user who asked for them: when the
// page is not installed, or the desktop has no browser or viewer to hand it to, a
// message says so and names the file, so that the user can open it another way
// instead of being left with nothing.
void CmnShowHelpPageInteractive(QWidget* parent, const QString& page);
void CmnOpenUserGuideInteractive(QWidget* parent);
