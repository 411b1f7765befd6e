#pragma once

#include <QObject>

// Swallows the Return key of the widget it is installed on while it is active
// (its owner switches it on while an inline line-edit editor is open), so that
// Return ends the editing instead of closing the dialog.
class CCmnKeyEventEater : public QObject
{
    Q_OBJECT
public:
    explicit CCmnKeyEventEater(QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

    int m_nKey;
    bool m_fActive = false;
};
