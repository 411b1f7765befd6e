#include "support/VorlinTestUi.h"

#include <QAbstractButton>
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
#include <QTextDocument>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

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

void TestClickAt(QWindow* window, const QPoint& global, int time)
{
    const QPointF local = window->mapFromGlobal(global);
    qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                        Qt::NoModifier, time);
    qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                        Qt::NoModifier, time + 30);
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

QString TestControlValue(QWidget* control)
{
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
