#pragma once

#include <QString>

class QWidget;

// The help pages and the user guide, opened for a user who asked for them: when the
// desktop has no browser or viewer to hand the page to, a message says so and names
// the file (or that it is not installed), so that the user can open it another way
// instead of being left with nothing.
void CmnShowHelpPageInteractive(QWidget* parent, const QString& page);
void CmnOpenUserGuideInteractive(QWidget* parent);
