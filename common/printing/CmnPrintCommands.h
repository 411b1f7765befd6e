#pragma once

#include <QString>

class CCmnPushButton;
class QAction;
class QObject;
class QWidget;

// The pair of print commands on one push button: pressing it pops up a menu with
// "Print..." and "Print Preview...". A plain record owned by its user; the button,
// its menu and the actions belong to the parent widget given to Create. Every
// operation skips the members that are null.
class CCmnPrintCommands
{
public:
    // Makes the actions, the menu and the button (without text; the caller places
    // it and names the command). The actions trigger the receiver's slots, given
    // as SLOT(...) signatures.
    CCmnPushButton* Create(QWidget* parent, QObject* receiver, const char* printSlot, const char* previewSlot);

    void SetEnabled(bool fEnabled);
    // "Print %1" on the button with the noun as given; the status tips "Print the
    // %1" and "Print preview the %1" with the noun in lower case.
    void SetNoun(const QString& noun);
    void SetButtonText(const QString& text);
    void SetPrintStatusTip(const QString& tip);
    void SetPreviewStatusTip(const QString& tip);

    CCmnPushButton* button = nullptr;
    QAction* printAction = nullptr;
    QAction* previewAction = nullptr;
};
