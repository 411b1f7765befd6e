#include "common/printing/CmnPrintPreviewZoomFactorValidator.h"

#include <QLocale>

#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnLineEdit.h"

QValidator::State CCmnPrintPreviewZoomFactorValidator::validate(QString& text, int& pos) const
{
    State state;
    if (text.endsWith(QLatin1Char('%')))
    {
        QString number = text.left(text.size() - 1);
        state = QDoubleValidator::validate(number, pos);
        text = number + QLatin1Char('%');
    }
    else
    {
        state = QDoubleValidator::validate(text, pos);
    }

    if (state == Intermediate)
    {
        // The point of the number form the validator reads, which is the program's
        // whatever the system's language.
        const int point = text.indexOf(locale().decimalPoint());
        if (point < 0 ? text.size() > 4 : point > 4)
            return Invalid;
    }
    return state;
}

CCmnComboBox* CmnMakeZoomFactorComboBox(QWidget* parent)
{
    auto* combo = new CCmnComboBox(parent);
    combo->setEditable(true);
    combo->setMinimumContentsLength(7);
    combo->setInsertPolicy(QComboBox::NoInsert);

    auto* edit = new CCmnLineEdit(combo);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setLocale(QLocale::c());
    combo->setLineEdit(edit);
    // A typed zoom is the user's: completing "40" to "400%" would replace it.
    combo->setCompleter(nullptr);

    // Kept as twice their value so that 12.5 needs no fraction.
    for (int twice : {25, 50, 100, 200, 250, 300, 400, 800, 1600})
        combo->addItem(QStringLiteral("%1%").arg(twice / 2.0));
    return combo;
}
