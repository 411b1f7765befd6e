#include "support/VorlinTestUi.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextDocument>

CTestMessageBoxAnswerer::CTestMessageBoxAnswerer()
{
    CCmnMessageBoxPresenter::Install(this);
}

CTestMessageBoxAnswerer::~CTestMessageBoxAnswerer()
{
    CCmnMessageBoxPresenter::Install(nullptr);
}

void CTestMessageBoxAnswerer::Answer(QMessageBox::StandardButton button, bool tick)
{
    m_answers.enqueue({button, tick});
}

CTestMessageBoxAnswerer::Shown CTestMessageBoxAnswerer::Describe(const QMessageBox& box)
{
    Shown s;
    s.title = box.windowTitle();
    s.text = box.text();
    s.informativeText = box.informativeText();
    s.icon = box.icon();
    s.buttons = box.standardButtons();
    if (box.defaultButton())
        s.defaultButton = box.standardButton(box.defaultButton());
    if (box.checkBox())
        s.checkBoxText = box.checkBox()->text();
    s.shownText = TestShownBoxText(box);
    s.shownInformativeText = TestShownBoxText(box, true);
    for (QAbstractButton* button : box.buttons())
        s.shownCaptions << TestShownCaption(button->text());
    return s;
}

int CTestMessageBoxAnswerer::Exec(QMessageBox& box)
{
    const Shown s = Describe(box);
    shown.append(s);

    if (m_answers.isEmpty())
    {
        ++unexpected;
        qWarning("Unexpected message box: %s", qPrintable(s.text));
        // What Escape would give: the box's escape button, else Cancel, else No,
        // else its only button (as the toolkit decides when the box is shown).
        if (QAbstractButton* escape = box.escapeButton())
            return int(box.standardButton(escape));
        for (QMessageBox::StandardButton b : {QMessageBox::Cancel, QMessageBox::No})
            if (box.standardButtons() & b)
                return int(b);
        return box.buttons().size() == 1 ? int(box.standardButton(box.buttons().at(0))) : int(QMessageBox::NoButton);
    }
    const Pending answer = m_answers.dequeue();
    if (answer.tick && box.checkBox())
        box.checkBox()->setChecked(true);
    if (QAbstractButton* b = box.button(answer.button))
        b->click(); // lets the box record clickedButton() as exec() would
    return int(answer.button);
}

CTestDialogDriver::CTestDialogDriver()
{
    CCmnDialogRunner::Install(this);
}

CTestDialogDriver::~CTestDialogDriver()
{
    CCmnDialogRunner::Install(nullptr);
}

void CTestDialogDriver::Then(Handler handler)
{
    m_handlers.enqueue(std::move(handler));
}

int CTestDialogDriver::Exec(QDialog& dialog)
{
    dialogClasses.append(QString::fromLatin1(dialog.metaObject()->className()));
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    QApplication::processEvents();
    int result = QDialog::Rejected;
    if (m_handlers.isEmpty())
    {
        ++unexpected;
        qWarning("Unexpected dialog: %s", dialog.metaObject()->className());
        dialog.reject();
    }
    else
    {
        result = m_handlers.dequeue()(dialog);
    }
    dialog.hide();
    return result;
}

int CTestDialogDriver::Accept(QDialog& dialog)
{
    dialog.setResult(QDialog::Rejected);
    dialog.accept();
    return dialog.result();
}

int CTestDialogDriver::Reject(QDialog& dialog)
{
    dialog.reject();
    return dialog.result();
}

void CTestMenuPick::Choose(const QString& text)
{
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [this, text] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        timer.stop();
        ++shown;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions())
        {
            if (!action->isVisible())
                continue;
            entries << (action->isSeparator() ? QStringLiteral("-")
                                              : (action->isEnabled() ? QString() : QStringLiteral("~"))
                                + action->text());
            if (!action->isSeparator() && action->text() == text)
                chosen = action;
        }
        if (chosen)
        {
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        }
        else
            QTest::keyClick(menu, Qt::Key_Escape);
    });
    timer.start();
}

QString TestShownBoxText(const QMessageBox& box, bool informative)
{
    const auto* label = box.findChild<QLabel*>(informative ? QStringLiteral("qt_msgbox_informativelabel")
                                                           : QStringLiteral("qt_msgbox_label"));
    if (!label)
        return QString();
    const Qt::TextFormat format = label->textFormat();
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(label->text())))
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

QString TestShownCaption(const QString& text)
{
    QString shown;
    for (int i = 0; i < text.size(); ++i)
    {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text.at(i);
    }
    return shown;
}
