#include "support/VorlinTestUi.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QRadioButton>
#include <QStyleHints>
#include <QTextEdit>
#include <QWizard>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QScrollBar>
#include <QTabBar>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTextDocument>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include "common/widgets/CmnMnemonics.h"
#include "common/widgets/CmnSecondClickGuard.h"

void VorlinTest::PrepareApplication()
{
    CCmnSecondClickGuard::Install(QCoreApplication::instance());
}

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
    if (inspect)
    {
        box.show();
        QApplication::processEvents();
        inspect(box);
    }
    const int answer = Respond(box, s);
    if (inspect)
        box.hide();
    return answer;
}

int CTestMessageBoxAnswerer::Respond(QMessageBox& box, const Shown& s)
{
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

void CTestMenuPick::Choose(const QString& text, bool fByLetter)
{
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [this, text, fByLetter] {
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
            const QString state =
                action->isSeparator() ? QStringLiteral("-") : action->isEnabled() ? QString() : QStringLiteral("~");
            const QString plain = CmnWithoutMnemonicMark(action->text());
            entries << (action->isSeparator() ? state : state + plain);
            lettered << (action->isSeparator() ? state : state + action->text());
            if (!action->isSeparator() && plain == text)
                chosen = action;
        }
        if (chosen && fByLetter)
        {
            const QChar letter = CmnMnemonicLetter(chosen->text());
            QTest::keyClick(menu, letter.isNull() ? Qt::Key_Escape : Qt::Key(letter.unicode()));
        }
        else if (chosen)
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

bool TestClickLink(QLabel* label)
{
    if (!label || !label->isVisible())
        return false;
    QString hovered;
    const QMetaObject::Connection connection =
        QObject::connect(label, &QLabel::linkHovered, label, [&hovered](const QString& link) { hovered = link; });
    QPoint at(-1, -1);
    for (int y = 1; y < label->height() && at.x() < 0; y += 2)
    {
        for (int x = 1; x < label->width(); x += 2)
        {
            QMouseEvent move(QEvent::MouseMove, QPointF(x, y), label->mapToGlobal(QPoint(x, y)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(label, &move);
            if (!hovered.isEmpty())
            {
                at = QPoint(x, y);
                break;
            }
        }
    }
    QObject::disconnect(connection);
    if (at.x() < 0)
        return false;
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

QByteArray TestKeptFrame(const QMargins& frame, double scale)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint32(frame.left()) << qint32(frame.top()) << qint32(frame.right()) << qint32(frame.bottom())
           << scale;
    return bytes;
}

namespace
{
const QString kSeenFrameKeys[] = {QStringLiteral("windowframes/resizable"), QStringLiteral("windowframes/fixedsize")};
}

CTestUnframedScreens::CTestUnframedScreens(const QVector<QRect>& screens, const QMargins& frame)
    : CTestScreens(screens)
    , m_frame(frame)
{
    // The settings as they were, then the frames seen so far as they are kept, so that
    // both are put back as they were.
    QSettings settings;
    for (const QString& key : kSeenFrameKeys)
        m_keptFrames.insert(key, settings.value(key));
    CmnSaveWindowFrames();
    for (const QString& key : kSeenFrameKeys)
    {
        m_seenFrames.insert(key, settings.value(key));
        settings.setValue(key, TestKeptFrame(frame, qApp->devicePixelRatio()));
    }
    CmnRestoreWindowFrames();
}

CTestUnframedScreens::~CTestUnframedScreens()
{
    QSettings settings;
    for (const QString& key : kSeenFrameKeys)
        settings.setValue(key, m_seenFrames.value(key));
    CmnRestoreWindowFrames();
    for (const QString& key : kSeenFrameKeys)
    {
        const QVariant kept = m_keptFrames.value(key);
        if (kept.isValid())
            settings.setValue(key, kept);
        else
            settings.remove(key);
    }
}

QRect CTestUnframedScreens::KeptFrame(const QWidget* window) const
{
    if (!window->testAttribute(Qt::WA_DontShowOnScreen))
        return CTestScreens::KeptFrame(window);
    return QRect(window->geometry().topLeft(), QSize(1, 1));
}

void CTestUnframedScreens::Unframe(QWidget* window)
{
    window->setAttribute(Qt::WA_DontShowOnScreen);
}

void TestClickAt(QWindow* window, const QPoint& global, int time, Qt::MouseButton button)
{
    const QPointF local = window->mapFromGlobal(global);
    qt_handleMouseEvent(window, local, global, button, button, QEvent::MouseButtonPress, Qt::NoModifier, time);
    qt_handleMouseEvent(window, local, global, Qt::NoButton, button, QEvent::MouseButtonRelease, Qt::NoModifier,
                        time + 30);
}

void TestTellPointerOver(QWindow* window, const QPoint& global, ETestPointerNews news, int time)
{
    const bool fAll = news == TestPointerNews_All;
    const QPointF local = window->mapFromGlobal(global);
    if (fAll || news == TestPointerNews_Enter)
    {
        QEnterEvent enter(local, local, global);
        QSpontaneKeyEvent::setSpontaneous(&enter);
        qApp->notify(window, &enter);
    }
    // The toolkit passes on no move to where the pointer already is: these go a pixel
    // aside and back, as a hand that holds the mouse moves it.
    const QPoint aside = global + QPoint(1, 0);
    const QPointF localAside = window->mapFromGlobal(aside);
    const auto moveTo = [window](const QPointF& to, const QPoint& toGlobal, int at) {
        qt_handleMouseEvent(window, to, toGlobal, Qt::NoButton, Qt::NoButton, QEvent::MouseMove, Qt::NoModifier, at);
    };
    if (fAll || news == TestPointerNews_MoveWithoutTime)
    {
        moveTo(localAside, aside, 0);
        moveTo(local, global, 0);
    }
    if (fAll || news == TestPointerNews_MoveBeforeClick)
    {
        moveTo(localAside, aside, 1);
        moveTo(local, global, 1);
    }
    if (fAll || news == TestPointerNews_MoveAtTime)
    {
        moveTo(localAside, aside, time);
        moveTo(local, global, time);
    }
    QWidget* under = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
    {
        if (top->windowHandle() == window)
            under = top->childAt(top->mapFromGlobal(global));
    }
    if ((fAll || news == TestPointerNews_ToolkitMove) && under)
    {
        const QPoint at = under->mapFromGlobal(global);
        QMouseEvent move(QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(under, &move);
    }
}

void TestTypeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
    {
        if (c.unicode() < 0x7f)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void TestTurnWheel(QWidget* window, const QPoint& point, bool fDown)
{
    QWidget* target = window->childAt(point);
    if (!target)
        target = window;
    const QPoint pos = target->mapFrom(window, point);
    QWheelEvent event(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, fDown ? -120 : 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(target, &event);
}

void TestDragSplitterHandle(QSplitter* splitter, int handle, int distance)
{
    QSplitterHandle* grip = splitter ? splitter->handle(handle) : nullptr;
    if (!grip)
        return;
    const QPoint at = grip->rect().center();
    const QPoint start = grip->mapToGlobal(at);
    const QPoint step = splitter->orientation() == Qt::Horizontal ? QPoint(1, 0) : QPoint(0, 1);
    QTest::mousePress(grip, Qt::LeftButton, Qt::NoModifier, at);
    // Moved with the button held, which the toolkit's own mouse move does not say; the
    // handle follows the pointer, so each point is taken from where the pointer is on
    // the screen.
    for (const int part : {distance / 2, distance})
    {
        const QPoint global = start + step * part;
        QMouseEvent move(QEvent::MouseMove, grip->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(grip, &move);
    }
    QTest::mouseRelease(grip, Qt::LeftButton, Qt::NoModifier, grip->mapFromGlobal(start + step * distance));
}

QString TestControlName(const QWidget* w)
{
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (const auto* button = qobject_cast<const QAbstractButton*>(w); button && !button->text().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(TestShownCaption(button->text()));
    else if (!w->objectName().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(w->objectName());
    return name;
}

namespace
{
QString IndexText(const QModelIndex& index)
{
    return QStringLiteral("%1,%2").arg(index.row()).arg(index.column());
}

// What a click may change in a window, as the user sees it: whether it is shown,
// where its focus is, and each control's value, its selection and its cursor.
QStringList ClickableState(QWidget* window)
{
    QWidget* focus = window->focusWidget();
    QStringList state{window->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"),
                      QStringLiteral("the focus in %1").arg(focus ? TestControlName(focus) : QStringLiteral("nothing"))};
    for (QWidget* w : window->findChildren<QWidget*>())
    {
        if (w->window() != window)
            continue;
        QString value;
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            value = QStringLiteral("\"%1\", \"%2\" selected, the cursor at %3")
                        .arg(edit->text(), edit->selectedText())
                        .arg(edit->cursorPosition());
        else if (auto* text = qobject_cast<QTextEdit*>(w))
            value = QStringLiteral("\"%1\", \"%2\" selected, the cursor at %3")
                        .arg(text->toPlainText(), text->textCursor().selectedText())
                        .arg(text->textCursor().position());
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
            value = QStringLiteral("\"%1\", \"%2\" selected, the cursor at %3")
                        .arg(plain->toPlainText(), plain->textCursor().selectedText())
                        .arg(plain->textCursor().position());
        else if (auto* view = qobject_cast<QAbstractItemView*>(w))
        {
            value = QStringLiteral("current %1").arg(IndexText(view->currentIndex()));
            if (view->selectionModel())
                for (const QModelIndex& index : view->selectionModel()->selectedIndexes())
                    value += QStringLiteral(", %1 selected").arg(IndexText(index));
        }
        else if (auto* bar = qobject_cast<QTabBar*>(w))
            value = QStringLiteral("tab %1").arg(bar->currentIndex());
        else
            value = TestControlValue(w);
        if (!value.isEmpty())
            state << TestControlName(w) + QStringLiteral(": ") + value;
    }
    return state;
}

// The kinds of control a second click is tried on, in the order tried: the button
// that may close the window last.
enum EClickKind
{
    ClickKind_Text,
    ClickKind_Tick,
    ClickKind_DropDown,
    ClickKind_Number,
    ClickKind_List,
    ClickKind_Tab,
    ClickKind_Slider,
    ClickKind_Button,
    ClickKind_None,
};

// How much a button is the window's way out, as the second click of a double-click
// would press it: 0 for its Cancel (a button box's rejecting button, a progress
// window's or a wizard's Cancel), 1 for a No, 2 for a button box's other buttons; -1
// for any other button.
int ButtonRank(QWidget* w)
{
    auto* button = qobject_cast<QAbstractButton*>(w);
    if (!button)
        return -1;
    if (auto* box = qobject_cast<QDialogButtonBox*>(w->parentWidget()))
    {
        const QDialogButtonBox::ButtonRole role = box->buttonRole(button);
        return role == QDialogButtonBox::RejectRole ? 0 : role == QDialogButtonBox::NoRole ? 1 : 2;
    }
    if (auto* wizard = qobject_cast<QWizard*>(w->window()); wizard && wizard->button(QWizard::CancelButton) == w)
        return 0;
    if (qobject_cast<QProgressDialog*>(w->parentWidget()) && qobject_cast<QPushButton*>(w))
        return 0;
    return -1;
}

EClickKind ClickKindOf(QWidget* w)
{
    // A drop-down's or number box's own text is the box's part.
    if (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
        return ClickKind_None;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
        return ClickKind_Text;
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
        return ClickKind_Tick;
    if (qobject_cast<QComboBox*>(w))
        return ClickKind_DropDown;
    if (qobject_cast<QAbstractSpinBox*>(w))
        return ClickKind_Number;
    if (qobject_cast<QAbstractItemView*>(w))
        return ClickKind_List;
    if (qobject_cast<QTabBar*>(w))
        return ClickKind_Tab;
    if (qobject_cast<QAbstractSlider*>(w) && !qobject_cast<QScrollBar*>(w))
        return ClickKind_Slider;
    if (ButtonRank(w) >= 0)
        return ClickKind_Button;
    return ClickKind_None;
}

// The screen point where a click changes the control: a list's first row, a tab not
// shown, the middle of any other.
QPoint ClickPointOf(QWidget* w, EClickKind kind)
{
    if (kind == ClickKind_List)
    {
        auto* view = static_cast<QAbstractItemView*>(w);
        QWidget* viewport = view->viewport();
        const QModelIndex row = view->model() ? view->model()->index(0, 0, view->rootIndex()) : QModelIndex();
        const QRect rect = row.isValid() ? view->visualRect(row) & viewport->rect() : QRect();
        return viewport->mapToGlobal(rect.isEmpty() ? viewport->rect().center() : rect.center());
    }
    if (kind == ClickKind_Tab)
    {
        auto* bar = static_cast<QTabBar*>(w);
        for (int i = 0; i < bar->count(); ++i)
            if (i != bar->currentIndex() && bar->isTabEnabled(i))
                return bar->mapToGlobal(bar->tabRect(i).center());
    }
    return w->mapToGlobal(w->rect().center());
}

// Notes the mouse buttons' events that reach a window: installed on the application,
// those that reach its controls; installed on its window system's window, those that
// reach that (an application's filter sees them before any that keeps them out).
class CButtonEventsIn : public QObject
{
public:
    CButtonEventsIn(QWidget* window, QObject* on, QStringList* seen) : m_window(window), m_on(on), m_seen(seen)
    {
        on->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
            && type != QEvent::MouseButtonRelease)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget ? widget->window() != m_window : watched != m_on)
            return false;
        const char* what = type == QEvent::MouseButtonPress     ? "a press"
                           : type == QEvent::MouseButtonRelease ? "a release"
                                                                : "a double-click";
        *m_seen << QStringLiteral("%1 reached %2")
                       .arg(QLatin1String(what), widget ? TestControlName(widget) : QStringLiteral("the window"));
        return false;
    }

private:
    QWidget* m_window;
    QObject* m_on;
    QStringList* m_seen;
};
} // namespace

QStringList TestSecondClickFaults(QWidget* window)
{
    QStringList faults;
    if (!window || !window->isVisible() || !window->windowHandle())
        return {QStringLiteral("the window to click twice is not shown")};
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // One control of each kind, under no other: where its kind has another, not the
    // one with the focus, which a click would not move; the button most the window's
    // way out.
    QWidget* focus = window->focusWidget();
    const auto Rank = [focus](QWidget* w) {
        if (ClickKindOf(w) == ClickKind_Button)
            return ButtonRank(w);
        return focus && (w == focus || w->isAncestorOf(focus)) ? 1 : 0;
    };
    QVector<QPair<QWidget*, QPoint>> targets(ClickKind_None, {nullptr, QPoint()});
    for (QWidget* w : window->findChildren<QWidget*>())
    {
        const EClickKind kind = ClickKindOf(w);
        if (kind == ClickKind_None || w->window() != window || !w->isVisible() || !w->isEnabled())
            continue;
        const QPoint point = ClickPointOf(w, kind);
        QWidget* hit = window->childAt(window->mapFromGlobal(point));
        if (!hit || (hit != w && !w->isAncestorOf(hit)))
            continue;
        QPair<QWidget*, QPoint>& target = targets[kind];
        if (!target.first || Rank(w) < Rank(target.first))
            target = {w, point};
    }

    // The first click comes in a window of its own at the same point, which is gone
    // when the second comes, as a menu is; it belongs to the window so that the
    // window's modality lets it be clicked.
    const QPointer<QWidget> firstWindow = new QWidget(window, Qt::ToolTip | Qt::FramelessWindowHint);
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    static int s_time = 10000000;
    int pressed = 0;
    QObject buttons;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        QObject::connect(button, &QAbstractButton::pressed, &buttons, [&pressed] { ++pressed; });
    QStringList reached;
    const CButtonEventsIn toControls(window, qApp, &reached);
    const CButtonEventsIn toWindow(window, window->windowHandle(), &reached);
    const QPointer<QWidget> alive(window);
    for (int t = 0; t < targets.size() && faults.isEmpty(); ++t)
    {
        const auto& target = targets.at(t);
        for (const int gap : {100, 350})
        {
            if (!target.first || !alive || !firstWindow)
                break;
            if (!window->isVisible())
            {
                faults << QStringLiteral("the window closed");
                break;
            }
            const QStringList before = ClickableState(window);
            s_time += 10 * qMax(1000, interval);
            firstWindow->setGeometry(QRect(target.second - QPoint(20, 20), QSize(40, 40)));
            firstWindow->show();
            TestClickAt(firstWindow->windowHandle(), target.second, s_time);
            firstWindow->hide();
            pressed = 0;
            reached.clear();
            TestTellPointerOver(window->windowHandle(), target.second, TestPointerNews_All, s_time + gap / 2);
            TestClickAt(window->windowHandle(), target.second, s_time + gap);
            if (!alive)
            {
                faults << QStringLiteral("the window was deleted");
                break;
            }
            QStringList changed;
            for (const QString& line : ClickableState(window))
                if (!before.contains(line))
                    changed << line;
            if (pressed > 0)
                changed << QStringLiteral("a button was pressed");
            changed << reached;
            if (!changed.isEmpty())
                faults << QStringLiteral("the second click of a double-click (%1 ms) on %2 came through: %3")
                              .arg(gap)
                              .arg(TestControlName(target.first), changed.join(QStringLiteral("; ")));
        }
    }
    delete firstWindow;
    return faults;
}

QString TestControlValue(QWidget* control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control); button && button->isCheckable())
        return button->isChecked() ? QStringLiteral("ticked") : QStringLiteral("not ticked");
    if (auto* group = qobject_cast<QGroupBox*>(control); group && group->isCheckable())
        return group->isChecked() ? QStringLiteral("ticked") : QStringLiteral("not ticked");
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* text = qobject_cast<QTextEdit*>(control))
        return text->toPlainText();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        return plain->toPlainText();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return QStringLiteral("%1 (%2)").arg(combo->currentIndex()).arg(combo->currentText());
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
        return spin->text();
    if (auto* slider = qobject_cast<QAbstractSlider*>(control))
        return QString::number(slider->value());
    return QString();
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

bool TestIsBlank(const QImage& image)
{
    if (image.isNull() || image.width() == 0 || image.height() == 0)
        return true;
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = rgb.pixel(0, 0);
    // A few stray pixels (a focus dot, a corner of a frame) do not make a window seen.
    const qint64 allowed = qMax<qint64>(8, qint64(rgb.width()) * rgb.height() / 2000);
    qint64 other = 0;
    for (int y = 0; y < rgb.height(); ++y)
    {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if (line[x] != first && ++other > allowed)
                return false;
    }
    return true;
}

namespace
{
QString Describe(const QWidget* w)
{
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(w->objectName());
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w); button && !button->text().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(TestShownCaption(button->text()));
    else if (const auto* label = qobject_cast<const QLabel*>(w); label && !label->text().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(label->text().left(40));
    else if (const auto* group = qobject_cast<const QGroupBox*>(w); group && !group->title().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(TestShownCaption(group->title()));
    return name;
}

// Whether the user reads or uses the widget: labels with text, buttons, check boxes,
// editors, drop-downs and spin boxes, group boxes and scroll areas.
bool IsControl(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    return (label && !label->text().isEmpty()) || qobject_cast<const QAbstractButton*>(w)
           || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
           || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w)
           || qobject_cast<const QGroupBox*>(w);
}

// Whether a widget is a part the toolkit lays out itself: the buttons of a tab bar or a
// scroll bar, a line edit's clear and action buttons, the line edit of a drop-down or
// spin box, and a dock's float and close buttons, which its style sizes to the title bar.
bool IsToolkitPart(const QWidget* w, const QWidget* window)
{
    if (w->inherits("QDockWidgetTitleButton"))
        return true;
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QTabBar*>(p) || qobject_cast<const QScrollBar*>(p) || qobject_cast<const QLineEdit*>(p)
            || qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p))
            return true;
    return false;
}

// The part of a widget that its parents up to the window show, in the window's
// coordinates.
QRect ShownRect(const QWidget* w, const QWidget* window)
{
    QRect shown(QPoint(0, 0), w->size());
    for (; w && w != window; w = w->parentWidget())
        shown = QRect(w->mapToParent(shown.topLeft()), shown.size()) & w->parentWidget()->rect();
    return shown;
}

// Whether one widget is painted after another where they meet: a parent paints its
// children in their stacking order, so of the two children of their nearest common
// parent that hold them, the later one's is on top. Neither is the other's ancestor.
bool PaintedOver(const QWidget* over, const QWidget* under)
{
    QList<const QWidget*> underLine;
    for (const QWidget* w = under; w; w = w->parentWidget())
        underLine << w;
    const QWidget* overHolder = nullptr;
    for (const QWidget* w = over; w; overHolder = w, w = w->parentWidget())
    {
        const int at = underLine.indexOf(w);
        if (at < 0)
            continue;
        if (at == 0 || !overHolder)
            return false;
        const QObjectList& stacking = w->children();
        return stacking.indexOf(const_cast<QWidget*>(overHolder))
               > stacking.indexOf(const_cast<QWidget*>(underLine.at(at - 1)));
    }
    return false;
}

// How a control is covered by others: a control of the same window painted over it
// where their shown parts meet, neither holding the other.
QStringList CoveredReasons(const QWidget* control, const QWidget* window, const QList<const QWidget*>& controls)
{
    QStringList reasons;
    const QRect shown = ShownRect(control, window);
    for (const QWidget* other : controls)
    {
        if (other == control || control->isAncestorOf(other) || other->isAncestorOf(control))
            continue;
        const QRect meet = shown & ShownRect(other, window);
        if (meet.isEmpty() || !PaintedOver(other, control))
            continue;
        reasons << QStringLiteral(" is covered by %1 at %2,%3 %4x%5 of the window")
                       .arg(Describe(other))
                       .arg(meet.x())
                       .arg(meet.y())
                       .arg(meet.width())
                       .arg(meet.height());
    }
    return reasons;
}
} // namespace

QSize TestSizeAfterWindowSystemSteps(const QWidget* window, const QSize& size, bool fFromLeastSize)
{
    const qreal ratio = window->devicePixelRatioF();
    const int step = qMax(1, qRound(ratio));
    const auto stepped = [&](int length, int least)
    {
        const int screen = qRound(length * ratio);
        const int origin = fFromLeastSize ? qMin(screen, qRound(least * ratio)) : 0;
        return qRound((origin + (screen - origin) / step * step) / ratio);
    };
    const QSize least = window->minimumSize();
    return QSize(stepped(size.width(), least.width()), stepped(size.height(), least.height()));
}

QSize TestTakeWindowSystemSteps(QWidget* window, bool fFromLeastSize)
{
    window->resize(TestSizeAfterWindowSystemSteps(window, window->size(), fFromLeastSize));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    return window->size();
}

QString TestOffCentreReason(const QRect& frame, const QPoint& centre, int tolerance)
{
    const QPoint off = frame.center() - centre;
    if (qAbs(off.x()) <= tolerance && qAbs(off.y()) <= tolerance)
        return QString();
    return QStringLiteral("the frame (%1,%2 %3x%4) is centred on %5,%6, not on %7,%8")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(frame.center().x())
        .arg(frame.center().y())
        .arg(centre.x())
        .arg(centre.y());
}

QPoint TestOwnerCentre(const QWidget* window)
{
    const QWidget* parent = window ? window->parentWidget() : nullptr;
    if (parent && parent->window()->isVisible())
        return CmnMiddleOf(parent->window()->frameGeometry());
    return CmnMiddleOf(CmnAvailableScreenRect());
}

QString TestCutText(const QWidget* control)
{
    const auto* label = qobject_cast<const QLabel*>(control);
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    const auto* edit = qobject_cast<const QLineEdit*>(control);
    const auto* group = qobject_cast<const QGroupBox*>(control);
    if (label && label->text().isEmpty())
        return QString();
    if (label && label->wordWrap())
    {
        // A word is not broken: the longest one stands out of a narrower label, or
        // is cut by it.
        const int word = label->minimumSizeHint().width();
        if (label->width() < word)
            return QStringLiteral(" is cut: its longest word needs %1 pixels of width, it has %2")
                .arg(word)
                .arg(label->width());
        // A wrapped text takes the lines its width gives it: all of them must fit.
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            return QStringLiteral(" is cut: its text needs %1 pixels of height at %2 wide, it has %3")
                .arg(needed)
                .arg(label->width())
                .arg(label->height());
        return QString();
    }
    // The line edit of a drop-down or spin box is the box's own part, sized by it:
    // the box's least size is what counts.
    if (edit && (qobject_cast<const QComboBox*>(edit->parentWidget())
                 || qobject_cast<const QAbstractSpinBox*>(edit->parentWidget())))
        return QString();
    if (!label && !button && !edit && !group && !qobject_cast<const QComboBox*>(control)
        && !qobject_cast<const QAbstractSpinBox*>(control))
        return QString();
    // One line of text, a box or a frame: smaller than its least size shows part of it.
    // A drop-down's least width is its longest entry's, a spin box's its longest value's.
    const QSize least = control->minimumSizeHint();
    if (control->width() >= least.width() && control->height() >= least.height())
        return QString();
    // A group box's least size is its title's or its contents', whichever is larger:
    // name the title when the contents would fit.
    if (group && control->width() < least.width() && !group->title().isEmpty()
        && (!group->layout() || group->layout()->totalMinimumSize().width() <= control->width()))
        return QStringLiteral(" is cut: its title needs %1 pixels of width, it has %2")
            .arg(least.width())
            .arg(control->width());
    return QStringLiteral(" is cut: it needs %1x%2 pixels, it has %3x%4")
        .arg(least.width())
        .arg(least.height())
        .arg(control->width())
        .arg(control->height());
}

QList<QWidget*> TestShownControls(QWidget* window)
{
    QList<QWidget*> controls;
    if (!window)
        return controls;
    for (QWidget* w : window->findChildren<QWidget*>())
    {
        if (w->window() != window || !w->isVisible() || !IsControl(w) || IsToolkitPart(w, window))
            continue;
        // What a scroll area holds is reached by scrolling; the area itself must show.
        bool fInArea = false;
        for (const QWidget* p = w->parentWidget(); p && p != window && !fInArea; p = p->parentWidget())
            fInArea = qobject_cast<const QAbstractScrollArea*>(p);
        if (!fInArea)
            controls << w;
    }
    return controls;
}

QStringList TestUnseenReasons(QWidget* window, const QList<QWidget*>& children)
{
    QStringList reasons;
    if (!window)
        return {QStringLiteral("there is no window")};
    const QString name = Describe(window);
    if (!window->isVisible())
        return {name + QStringLiteral(" is not shown")};
    if (!window->isWindow())
        reasons << name + QStringLiteral(" is not a window of its own");
    else if (!QTest::qWaitForWindowExposed(window, 2000))
        reasons << name + QStringLiteral(" is never exposed");
    // The user sees the window once the event loop ran the layouts that wait for it:
    // a scroll area, for one, sizes its contents only then.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    // The screen the window stands on as the program sees it: fixed screens a test
    // put in place of the real ones count.
    const QRect available = CmnWindowScreenRect(window);
    const QRect frame = window->frameGeometry();
    if (!window->screen())
        reasons << name + QStringLiteral(" is on no screen");
    else if (!available.contains(frame))
        reasons << name
                       + QStringLiteral(" (%1,%2 %3x%4) is not inside the screen (%5,%6 %7x%8)")
                             .arg(frame.x())
                             .arg(frame.y())
                             .arg(frame.width())
                             .arg(frame.height())
                             .arg(available.x())
                             .arg(available.y())
                             .arg(available.width())
                             .arg(available.height());
    if (window->width() <= 0 || window->height() <= 0)
        reasons << name + QStringLiteral(" has no size");

    // Every control the user could see over another, what a scroll area holds too: the
    // area's edges cut it where it lies under them.
    QList<const QWidget*> controls;
    for (const QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window && w->isVisible() && IsControl(w) && !IsToolkitPart(w, window))
            controls << w;

    for (QWidget* child : children)
    {
        if (!child)
        {
            reasons << QStringLiteral("a child of %1 is missing").arg(name);
            continue;
        }
        const QString childName = Describe(child);
        if (child->window() != window)
            reasons << childName + QStringLiteral(" is not in ") + name + QStringLiteral(" but in a window of its own");
        else if (!child->isVisible())
            reasons << childName + QStringLiteral(" is hidden");
        else if (child->width() <= 0 || child->height() <= 0)
            reasons << childName + QStringLiteral(" has no size");
        else
        {
            // Visible in its parents' areas, not only by its own flag: a child moved out
            // of a too small window is cut away, and one that a parent shows only in
            // part is cut as well.
            const QRect whole(QPoint(0, 0), child->size());
            const QRect shown = ShownRect(child, window);
            if (shown.isEmpty())
                reasons << childName + QStringLiteral(" lies outside the window");
            else if (shown.size() != whole.size())
                reasons << childName
                               + QStringLiteral(" is cut: %1x%2 of its %3x%4 pixels are shown")
                                     .arg(shown.width())
                                     .arg(shown.height())
                                     .arg(whole.width())
                                     .arg(whole.height());
            const QString cut = TestCutText(child);
            if (!cut.isEmpty())
                reasons << childName + cut;
            for (const QString& cover : CoveredReasons(child, window, controls))
                reasons << childName + cover;
        }
    }

    if (TestIsBlank(window->grab().toImage()))
        reasons << name + QStringLiteral(" is blank");
    return reasons;
}
