/*
 * Creates the print push button with a menu of two actions and keeps their texts and enabled state
 * in step. Each setter checks its pointer first, so calls made before Create() do nothing.
 */
#include "common/printing/CmnPrintCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "common/widgets/CmnPushButton.h"

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnPrintCommands", text);
}
}

CCmnPushButton* CCmnPrintCommands::Create(QWidget* parent, QObject* receiver, const char* printSlot,
                                          const char* previewSlot)
{
    // The actions, menu and button are children of the parent and are deleted with it.
    printAction = new QAction(Tr("Print..."), parent);
    // The slot is named by a string and matched when the connection is made at run time.
    QObject::connect(printAction, SIGNAL(triggered()), receiver, printSlot);
    previewAction = new QAction(Tr("Print Preview..."), parent);
    QObject::connect(previewAction, SIGNAL(triggered()), receiver, previewSlot);

    auto* menu = new QMenu(parent);
    menu->addAction(printAction);
    menu->addAction(previewAction);

    button = new CCmnPushButton(parent);
    button->setMenu(menu);
    return button;
}

// The actions are switched along with the button, so the menu entries follow it.
void CCmnPrintCommands::SetEnabled(bool fEnabled)
{
    if (button)
        button->setEnabled(fEnabled);
    if (printAction)
        printAction->setEnabled(fEnabled);
    if (previewAction)
        previewAction->setEnabled(fEnabled);
}

// With the noun "Report": "Print Report" on the button, and the tips "Print the report" and "Print
// preview the report".
void CCmnPrintCommands::SetNoun(const QString& noun)
{
    SetButtonText(Tr("Print %1").arg(noun));
    SetPrintStatusTip(Tr("Print the %1").arg(noun.toLower()));
    SetPreviewStatusTip(Tr("Print preview the %1").arg(noun.toLower()));
}

void CCmnPrintCommands::SetButtonText(const QString& text)
{
    if (button)
        button->setText(text);
}

void CCmnPrintCommands::SetPrintStatusTip(const QString& tip)
{
    if (printAction)
        printAction->setStatusTip(tip);
}

void CCmnPrintCommands::SetPreviewStatusTip(const QString& tip)
{
    if (previewAction)
        previewAction->setStatusTip(tip);
}
