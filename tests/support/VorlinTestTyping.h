#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

// Types a text into a widget key by key, as the keyboard does: a character beyond
// Latin-1 (an Arabic-Indic digit) comes as the text of a key the toolkit has no code
// for, which QTest::keyClicks cannot send.
inline void TestTypeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
    {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
