/*
 * Makes a dialog built by the toolkit fit like the program's own. Its contents, except a button
 * box, move into a scroll area at the top of its box layout. A filter object owned by the dialog
 * then forwards the show event and every other dialog event to a CCmnOpeningFit.
 */
#include "common/widgets/CmnToolkitDialogFit.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QShowEvent>

#include "common/widgets/CmnContentsScrollArea.h"
#include "common/widgets/CmnOpeningFit.h"

namespace
{
// Hands the dialog's showing and events on to its fitting, as the program's own
// dialogs do from their handlers.
class CToolkitDialogFit : public QObject
{
public:
    explicit CToolkitDialogFit(QDialog* dialog)
        : QObject(dialog)
        , m_fit(dialog)
    {
        dialog->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent())
        {
            if (event->type() == QEvent::Show)
                m_fit.OnShow(static_cast<QShowEvent*>(event));
            else
                m_fit.OnEvent(event);
        }
        // Never consumes the event, so the dialog still handles it after the fitting has seen it.
        return false;
    }

private:
    CCmnOpeningFit m_fit;
};

void ScrollContents(QDialog* dialog)
{
    auto* outer = qobject_cast<QBoxLayout*>(dialog->layout());
    // A dialog whose layout is not a box layout keeps its contents unscrolled but still gets the
    // fitting.
    if (!outer)
        return;
    QList<QWidget*> contents;
    for (int i = 0; i < outer->count(); ++i)
    {
        QWidget* widget = outer->itemAt(i)->widget();
        // The button box stays in the outer layout, below the scroll area.
        if (widget && !qobject_cast<QDialogButtonBox*>(widget))
            contents << widget;
    }
    if (contents.isEmpty())
        return;
    auto* inner = new QVBoxLayout;
    for (QWidget* widget : contents)
    {
        outer->removeWidget(widget);
        inner->addWidget(widget);
    }
    // Stretch 1 gives the scroll area all the spare height.
    outer->insertWidget(0, CCmnContentsScrollArea::ForLayout(inner, dialog), 1);
}
}

void CmnFitToolkitDialog(QDialog* dialog)
{
    if (!dialog)
        return;
    ScrollContents(dialog);
    new CToolkitDialogFit(dialog);
}
