#pragma once

#include <QString>

#include "common/forms/boxprops/CmnHighlight.h"
#include "common/widgets/CmnFrame.h"

// A framed sample text drawn with a highlight as it will print: hatched
// background, bold, italic, underline, text colour, and the decoration picture
// before or after the text, the text and picture centred together.
class CCmnHighlightSampleWidget : public CCmnFrame
{
    Q_OBJECT
public:
    // The text "Sample", growing in both directions.
    explicit CCmnHighlightSampleWidget(bool fDecorationFirst, QWidget* parent = nullptr,
                                       Qt::WindowFlags flags = Qt::WindowFlags());
    CCmnHighlightSampleWidget(bool fDecorationFirst, const QString& text, QWidget* parent = nullptr,
                              Qt::WindowFlags flags = Qt::WindowFlags());

    void SetText(const QString& text);
    void SetHighlight(const CCmnHighlight& highlight);

    const QString& Text() const { return m_text; }
    const CCmnHighlight& Highlight() const { return m_highlight; }
    bool IsDecorationFirst() const { return m_fDecorationFirst; }

    // Wide enough for half again the text and a small icon; sized by the widget's
    // own font, not the highlighted one, so that the layout does not jump.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool m_fDecorationFirst;
    QString m_text;
    CCmnHighlight m_highlight;
};
