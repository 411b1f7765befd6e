#include "common/printing/CmnTypedViewNumber.h"

#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDxTypedNumber.h"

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
