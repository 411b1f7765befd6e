#include "common/printing/CmnPrintPreviewZoomFactorValidator.h"

#include <QLocale>
#include <QTimer>

#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDxTypedNumber.h"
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
        const int point = text.indexOf(QLocale::system().decimalPoint());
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

bool CCmnTypedViewNumber::Reads(const QWidget* window) const
{
    return !m_fRefusing && !m_fRefused && window->isVisible() && window->isActiveWindow();
}

bool CCmnTypedViewNumber::Read(QWidget* window, const QString& text, QLineEdit* edit, const QString& label,
                               bool fWhole, double minimum, double maximum, double* number)
{
    m_fRefusing = true;
    CCmnDataExchange context(true);
    context.failureWidget = window;
    const bool fRead = CmnDxTypedNumber(context, text, edit, label, fWhole, minimum, maximum, 0, number);
    m_fRefusing = false;
    if (!fRead)
    {
        // A zoom box hands one Return to its line edit twice: one message for it.
        m_fRefused = true;
        QTimer::singleShot(0, window, [this] { m_fRefused = false; });
    }
    return fRead;
}

bool CCmnTypedViewNumber::ReadZoom(QWidget* window, QLineEdit* edit, const QString& label, double* percent)
{
    // The percent sign the box shows after the number may be typed or left out.
    QString text = edit->text().trimmed();
    if (text.endsWith(QLatin1Char('%')))
        text.chop(1);
    return Read(window, text, edit, label, false, 1.0, 1000.0, percent);
}
