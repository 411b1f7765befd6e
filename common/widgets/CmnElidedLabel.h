#pragma once

#include <QFrame>
#include <QString>

// A frame that shows a text on as many lines as fit its height and cuts the last
// visible line with an ellipsis when more text follows.
class CCmnElidedLabel : public QFrame
{
    Q_OBJECT
public:
    explicit CCmnElidedLabel(QWidget* parent = nullptr);
    explicit CCmnElidedLabel(const QString& text, QWidget* parent = nullptr);

    void SetText(const QString& text);
    const QString& Text() const { return m_text; }
    bool IsElided() const { return m_fElided; }

    // At least one line of a few characters, so that a layout never squeezes the
    // text away; it asks for the text on one line, up to a sensible width.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void elisionChanged(bool fElided);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_fElided = false;
    QString m_text;
};
