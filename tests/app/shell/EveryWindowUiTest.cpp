// Every window the program opens, each on every screen of the run, opened the way the
// user opens it, with the user fields sample (the file whose windows are the largest)
// open in the main window: it opens at the size its contents ask for as far as its
// screen has room, its frame lies inside the screen of the window it belongs to,
// centred on that window (or on the point a click gave it), its buttons are on the
// screen, the user sees it whole, and it shows no scroll bar where the screen has room
// for the whole window. Tab dialogs are checked on every tab, wizards on every page.
//
// One table: a window the program gains joins by one more entry in Openers().
//
// The screens: a small one at the usual text, a common one at 1.5 times the text, and
// two side by side with the main window on the right one; run again with
// QT_SCALE_FACTOR=1.5 (EveryWindowScaledUi), a screen the window system scales by 1.5,
// given in the logical pixels windows are placed in.
#include "support/VorlinTestUi.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QWizard>

#include <algorithm>
#include <functional>

#include "app/document/Document.h"
#include "app/document/DocumentGeneralSettingsTab.h"
#include "app/document/DocumentNewParamsDialog.h"
#include "app/document/DocumentSettingsBundle.h"
#include "app/document/DocumentSettingsDialog.h"
#include "app/shell/AppStart.h"
#include "app/shell/DocumentWidget.h"
#include "app/shell/MainWindow.h"
#include "app/shell/PreferencesDialog.h"
#include "breeding/legacy/BioLegacyTestFiles.h"
#include "breeding/pedigree/BioRegChartRecordOps.h"
#include "breeding/pedigree/BioRegThemedFormInterface.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegInteractive.h"
#include "breeding/register/BioRegRecord.h"
#include "common/dates/CmnDate.h"
#include "common/fieldconfig/CmnRegFieldsSettingsRecordDetailsLayoutTab.h"
#include "common/fieldconfig/CmnRegFieldsSettingsSelectRecordLayoutTab.h"
#include "common/fieldconfig/CmnRegFieldsSettingsSystemFieldsCtrl.h"
#include "common/fieldconfig/CmnRegFieldsSettingsSystemFieldsTab.h"
#include "common/fieldconfig/CmnRegFieldsSettingsUserFieldsCtrl.h"
#include "common/fieldconfig/CmnRegFieldsSettingsUserFieldsTab.h"
#include "common/forms/boxprops/CmnHighlight.h"
#include "common/forms/boxprops/CmnHighlightCtrl.h"
#include "common/printing/CmnPicCroppingAdvice.h"
#include "common/printing/CmnPrintPreviewWidget.h"
#include "common/printing/CmnSceneWidget.h"
#include "common/shell/CmnAppRun.h"
#include "common/shell/CmnMappedFolderSettingsTab.h"
#include "common/shell/CmnMappedFoldersCtrl.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnPreferenceHiddenSettings.h"
#include "common/widgets/CmnColorButton.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDockWidget.h"
#include "common/widgets/CmnDialog.h"
#include "common/widgets/CmnListWidget.h"
#include "common/widgets/CmnMnemonics.h"
#include "common/widgets/CmnMessageBox.h"
#include "common/widgets/CmnPixmapWidget.h"
#include "common/widgets/CmnProgressDialog.h"
#include "common/widgets/CmnProxyStyleEx.h"
#include "common/widgets/CmnPushButton.h"
#include "common/widgets/CmnWizard.h"
#include "support/VorlinTestNoPrinter.h"

using I = CBioRegThemedFormInterface;

namespace
{
const QString UserFieldsSample = QStringLiteral(":/inbuiltsample/userfields.vor");

// The frame a desktop's window manager gives a window: a title bar and thin borders.
const QMargins kDesktopFrame(4, 30, 4, 4);
// How far a window's centre may lie from where it belongs.
const int kCentreTolerance = 2;
// How much smaller than its contents ask a window may be: the pixel a window system that
// resizes in whole steps of the screen's pixels takes on a scaled screen.
const int kSizeTolerance = 1;

// One screen set of the run: the screens (the primary first), the one the main window
// fills, and the text scale on top of the desktop's font.
struct SScreens
{
    QString name;
    QVector<QRect> screens;
    int ownerScreen;
    qreal textScale;
};

// Whether the window system scales the screen (QT_SCALE_FACTOR).
bool ScaledRun()
{
    return qApp->devicePixelRatio() > 1.0;
}

// Run with the desktop's text setting at 1.5 times (QT_FONT_DPI=144), which scales the
// style's margins and spacing with the text, as on a desktop.
bool LargeTextRun()
{
    return qApp->primaryScreen() && qApp->primaryScreen()->logicalDotsPerInch() > 120;
}

QVector<SScreens> Screens()
{
    if (ScaledRun())
        return {{QStringLiteral("1920x1080 scaled 1.5"), {QRect(0, 0, 1280, 720)}, 0, 1.0}};
    if (LargeTextRun())
        return {{QStringLiteral("1024x600 at 144 DPI"), {QRect(0, 0, 1024, 600)}, 0, 1.0},
                {QStringLiteral("1366x768 at 144 DPI"), {QRect(0, 0, 1366, 768)}, 0, 1.0}};
    return {{QStringLiteral("1024x560"), {QRect(0, 0, 1024, 560)}, 0, 1.0},
            {QStringLiteral("1366x768 at 1.5 text"), {QRect(0, 0, 1366, 768)}, 0, 1.5},
            {QStringLiteral("two screens, owner on the right"),
             {QRect(0, 0, 1366, 768), QRect(1366, 0, 1366, 768)},
             1,
             1.0}};
}

QString RectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString SizeText(const QSize& s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// A screen as the program is given it here: the test platform frames a window with a
// thin border only, so each screen's available part is less, all round, what a
// desktop's title bar and borders take beyond that border. A window the program sizes
// and places inside it then has the client area it has on a desktop, where its frame
// lies inside the whole screen.
CCmnScreenArea DesktopArea(const QRect& screen, const QMargins& platformFrame)
{
    return {screen, screen.marginsRemoved(kDesktopFrame - platformFrame)};
}

// Opens the sample, the user's own copy of it, at the animal whose pedigree goes back
// furthest, as the sample opens.
bool OpenSample(CMainWindow& owner, const QString& path)
{
    if (!owner.LoadDocument(path, CMainWindow::Load_NoSaveQuestion))
        return false;
    CBioReg& reg = *owner.DocumentWidget()->PedigreeInterface()->Register();
    for (const int recNo : reg.UsedRecNos())
        if (reg.Animal(recNo)->Name() == QLatin1String("Corriedale Bess"))
            owner.DocumentWidget()->PedigreeInterface()->ShowRecord(recNo);
    return reg.Animal(owner.DocumentWidget()->PedigreeInterface()->Subject())->Parent(1) > 0;
}

// ---- A label's access letter ---------------------------------------------------------

// A control's value as the user set it, and how to put it back.
struct SControlValue
{
    QString shown;
    std::function<void()> restore;
};

// Every value the user sets in a window's controls: ticks and options, drop-downs,
// texts, numbers. Scroll bars are not values: the focus moving scrolls them.
QHash<QWidget*, SControlValue> ControlValues(QWidget* window)
{
    QHash<QWidget*, SControlValue> values;
    for (QWidget* w : window->findChildren<QWidget*>())
    {
        if (w->window() != window || qobject_cast<QScrollBar*>(w))
            continue;
        const QPointer<QWidget> at(w);
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->isCheckable())
        {
            const bool fChecked = button->isChecked();
            values.insert(w, {TestControlValue(w), [at, fChecked] {
                                  auto* b = qobject_cast<QAbstractButton*>(at.data());
                                  if (!b)
                                      return;
                                  // An option of a group cannot be cleared while the group is exclusive.
                                  QButtonGroup* group = b->group();
                                  const bool fExclusive = group && group->exclusive();
                                  const bool fAuto = b->autoExclusive();
                                  if (fExclusive)
                                      group->setExclusive(false);
                                  b->setAutoExclusive(false);
                                  b->setChecked(fChecked);
                                  b->setAutoExclusive(fAuto);
                                  if (fExclusive)
                                      group->setExclusive(true);
                              }});
        }
        else if (auto* group = qobject_cast<QGroupBox*>(w); group && group->isCheckable())
        {
            const bool fChecked = group->isChecked();
            values.insert(w, {TestControlValue(w), [at, fChecked] {
                                  if (auto* g = qobject_cast<QGroupBox*>(at.data()))
                                      g->setChecked(fChecked);
                              }});
        }
        else if (auto* combo = qobject_cast<QComboBox*>(w))
        {
            const int index = combo->currentIndex();
            const QString text = combo->currentText();
            values.insert(w, {TestControlValue(w), [at, index, text] {
                                  if (auto* c = qobject_cast<QComboBox*>(at.data()))
                                  {
                                      c->setCurrentIndex(index);
                                      if (c->isEditable())
                                          c->setEditText(text);
                                  }
                              }});
        }
        else if (qobject_cast<QAbstractSpinBox*>(w))
        {
            const double value = qobject_cast<QDoubleSpinBox*>(w) ? qobject_cast<QDoubleSpinBox*>(w)->value()
                                 : qobject_cast<QSpinBox*>(w)    ? qobject_cast<QSpinBox*>(w)->value()
                                                                 : 0.0;
            values.insert(w, {TestControlValue(w), [at, value] {
                                  if (auto* d = qobject_cast<QDoubleSpinBox*>(at.data()))
                                      d->setValue(value);
                                  else if (auto* i = qobject_cast<QSpinBox*>(at.data()))
                                      i->setValue(int(value));
                              }});
        }
        else if (auto* slider = qobject_cast<QAbstractSlider*>(w))
        {
            const int value = slider->value();
            values.insert(w, {TestControlValue(w), [at, value] {
                                  if (auto* s = qobject_cast<QAbstractSlider*>(at.data()))
                                      s->setValue(value);
                              }});
        }
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
        {
            const QString text = edit->text();
            values.insert(w, {TestControlValue(w), [at, text] {
                                  if (auto* e = qobject_cast<QLineEdit*>(at.data()))
                                      e->setText(text);
                              }});
        }
        else if (auto* text = qobject_cast<QTextEdit*>(w))
        {
            const QString plain = text->toPlainText();
            values.insert(w, {TestControlValue(w), [at, plain] {
                                  if (auto* t = qobject_cast<QTextEdit*>(at.data()))
                                      t->setPlainText(plain);
                              }});
        }
        else if (auto* plainEdit = qobject_cast<QPlainTextEdit*>(w))
        {
            const QString plain = plainEdit->toPlainText();
            values.insert(w, {TestControlValue(w), [at, plain] {
                                  if (auto* t = qobject_cast<QPlainTextEdit*>(at.data()))
                                      t->setPlainText(plain);
                              }});
        }
    }
    return values;
}

// A control by its caption, else by the label that names it.
QString ControlName(const QWidget* w)
{
    if (const auto* group = qobject_cast<const QGroupBox*>(w); group && !group->title().isEmpty())
        return QStringLiteral("%1 \"%2\"").arg(QLatin1String(w->metaObject()->className()),
                                              TestShownCaption(group->title()));
    if (const auto* button = qobject_cast<const QAbstractButton*>(w); button && !button->text().isEmpty())
        return TestControlName(w);
    for (const QLabel* label : w->window()->findChildren<QLabel*>())
        if (label->buddy() == w)
            return QStringLiteral("%1 of \"%2\"").arg(TestControlName(w), TestShownCaption(label->text()));
    return TestControlName(w);
}

// What a label's letter may give the focus to: what it names, and where that is an
// option of a group, the group's other options.
QList<QWidget*> LetterTargets(QWidget* buddy)
{
    QList<QWidget*> targets{buddy};
    if (auto* button = qobject_cast<QAbstractButton*>(buddy); button && button->group())
        for (QAbstractButton* option : button->group()->buttons())
            targets << option;
    if (QWidget* proxy = buddy->focusProxy())
        targets << proxy;
    return targets;
}

// Alt and the letter of every label shown in the window that names another control,
// pressed as the user presses them: the focus goes to what the label names and no
// value of the window changes, no button is clicked, nothing pops up. What changed is
// put back after each.
QStringList LabelLetterFaultsAsShown(QWidget* window)
{
    QStringList found;
    if (!window->windowHandle())
        return found;
    QApplication::setActiveWindow(window);
    QWidget* focusBefore = QApplication::focusWidget();
    for (QLabel* label : window->findChildren<QLabel*>())
    {
        QWidget* buddy = label->buddy();
        if (label->window() != window || !buddy || !label->isVisible() || !label->isEnabled() ||
            !buddy->isVisible() || !buddy->isEnabled())
            continue;
        const QKeySequence letter = QKeySequence::mnemonic(label->text());
        if (letter.isEmpty())
            continue;
        const auto key = Qt::Key(letter[0] & ~int(Qt::KeyboardModifierMask));
        const QString pressed = QStringLiteral("label \"%1\", Alt+%2")
                                    .arg(TestShownCaption(label->text()), QKeySequence(key).toString());

        const QHash<QWidget*, SControlValue> before = ControlValues(window);
        QObject watch;
        QStringList clicked;
        const QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
        for (QAbstractButton* button : buttons)
            QObject::connect(button, &QAbstractButton::clicked, &watch,
                             [&clicked, button] { clicked << TestControlName(button); });
        QList<QAbstractButton*> up;
        for (QAbstractButton* button : buttons)
            if (!button->isDown())
                up << button;
        QTest::keyClick(window->windowHandle(), key, Qt::AltModifier);
        // A button the toolkit clicks is shown pressed a moment first.
        const auto pressedDown = [&up] {
            QStringList down;
            for (QAbstractButton* button : qAsConst(up))
                if (button->isDown())
                    down << TestControlName(button);
            return down;
        };
        if (!QTest::qWaitFor([&pressedDown] { return pressedDown().isEmpty(); }, 1000))
            found << QStringLiteral("%1 leaves %2 pressed").arg(pressed, pressedDown().join(QStringLiteral(", ")));
        QCoreApplication::processEvents();

        for (const QString& button : qAsConst(clicked))
            found << QStringLiteral("%1 clicks %2").arg(pressed, button);
        if (QWidget* popup = QApplication::activePopupWidget())
        {
            found << QStringLiteral("%1 pops up %2").arg(pressed, TestControlName(popup));
            while (QWidget* open = QApplication::activePopupWidget())
                open->close();
        }
        const QHash<QWidget*, SControlValue> after = ControlValues(window);
        for (auto it = before.cbegin(); it != before.cend(); ++it)
        {
            const QString now = after.value(it.key()).shown;
            if (now != it->shown)
                found << QStringLiteral("%1 changes %2 from \"%3\" to \"%4\"")
                             .arg(pressed, ControlName(it.key()), it->shown, now);
        }
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (after.value(it.key()).shown != it->shown)
                it->restore();
        QWidget* focus = QApplication::focusWidget();
        const QList<QWidget*> targets = LetterTargets(buddy);
        if (!std::any_of(targets.cbegin(), targets.cend(),
                         [focus](QWidget* t) { return focus && (focus == t || t->isAncestorOf(focus)); }))
            found << QStringLiteral("%1 puts the focus on %2, not on %3")
                         .arg(pressed, focus ? ControlName(focus) : QStringLiteral("nothing"), ControlName(buddy));
    }
    if (focusBefore)
        focusBefore->setFocus(Qt::OtherFocusReason);
    return found;
}

// The labels' letters as the window is shown, then again with each "Customize" box
// ticked that is not, as the user ticks it to reach the settings it greys out.
QStringList LabelLetterFaults(QWidget* window)
{
    QStringList found = LabelLetterFaultsAsShown(window);
    QList<QCheckBox*> ticked;
    for (QCheckBox* box : window->findChildren<QCheckBox*>())
        if (box->window() == window && box->isVisible() && box->isEnabled() && !box->isChecked() &&
            TestShownCaption(box->text()) == QLatin1String("Customize"))
        {
            box->click();
            ticked << box;
        }
    if (ticked.isEmpty())
        return found;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (const QString& fault : LabelLetterFaultsAsShown(window))
        if (!found.contains(fault))
            found << QStringLiteral("with Customize ticked, %1").arg(fault);
    for (QCheckBox* box : qAsConst(ticked))
        box->click();
    return found;
}

class CSweep;

// One window of the program: its name in the table and how the user opens it. The
// opener makes the program show the window and hands it to the checks: the dialog
// driver's handler CSweep::Check, or the message boxes' inspector.
struct SOpener
{
    QString name;
    std::function<void(CSweep&)> open;
};

// The context of one row: the main window with the sample open, filling its screen, the
// screens in place, and what the checks found.
class CSweep
{
public:
    CSweep(CMainWindow& owner, const QVector<CCmnScreenArea>& areas, const QString& folder, const QString& sample)
        : owner(owner)
        , folder(folder)
        , sample(sample)
        , m_areas(areas)
    {
        // Message boxes are looked at as shown, then answered as queued (or escaped).
        boxes.inspect = [this](QMessageBox& box) { CheckBox(box); };
    }

    CMainWindow& owner;
    // A folder for the files a row writes and reads.
    QString folder;
    // The sample's file, opened again by a row that closes it or opens another.
    QString sample;
    CTestDialogDriver driver;
    CTestMessageBoxAnswerer boxes;
    QStringList faults;
    int checked = 0;
    // The window the row's window belongs to, whichever window it was given: the main
    // window, or none (a window shown before there is one).
    const QWidget* belongsTo = &owner;

    I* Chart() const { return owner.DocumentWidget()->PedigreeInterface(); }
    int Subject() const { return Chart()->Subject(); }
    // A point where the user clicks in the chart: away from the middle of the screen,
    // so that a window centred there is told from one centred on the main window, and
    // near enough to it that a large window centred there need not meet the screen's
    // edges, which would put it in the same place from a point some way off.
    QPoint ClickPoint() const
    {
        const QRect frame = owner.geometry();
        return frame.center() + QPoint(frame.width() / 10, -frame.height() / 12);
    }

    // Opens the sample again after a row that closed it or opened another file.
    void OpenSampleAgain()
    {
        if (!OpenSample(owner, sample))
            faults << QStringLiteral("the sample did not open again");
    }

    // A driver's handler that checks the dialog it gets, then closes it as Cancel does.
    CTestDialogDriver::Handler Check()
    {
        return [this](QDialog& dialog) {
            CheckWindow(&dialog);
            return CTestDialogDriver::Reject(dialog);
        };
    }
    // The same for a dialog opened at a point.
    CTestDialogDriver::Handler CheckAt(const QPoint& point)
    {
        return [this, point](QDialog& dialog) {
            CheckWindow(&dialog, point);
            return CTestDialogDriver::Reject(dialog);
        };
    }
    // A driver's handler that does what the user does in a dialog to open another
    // window from it, then closes it as Cancel does.
    static CTestDialogDriver::Handler Then(std::function<void(QDialog&)> act)
    {
        return [act](QDialog& dialog) {
            act(dialog);
            return CTestDialogDriver::Reject(dialog);
        };
    }

    // Checks a shown window: each tab of its tab pages, and each page of a wizard as
    // the user steps through them. A window belongs centred on the window it belongs
    // to, else on the given point, else (none given, no window to belong to) on the
    // primary screen. The program places every window of its own, its message boxes,
    // progress windows and the toolkit's page setup, colour chooser and own file dialog
    // among them; a file dialog that may be the desktop's it leaves to the toolkit,
    // which centres it on the window it belongs to. The toolkit here knows only the
    // test platform's screen and no frames: such a window is put where it puts it on a
    // desktop, and its size is what is checked.
    // The window is looked at with the size a window system that resizes in whole steps
    // of the screen's pixels leaves it: which sizes lose a pixel hangs on the desktop's
    // fonts. First, as it opens, it has the size its contents ask for, as far as its
    // screen has room.
    void CheckWindow(QWidget* window, const QPoint& point = QPoint(-1, -1))
    {
        ++checked;
        if (auto* files = qobject_cast<QFileDialog*>(window);
            files && !files->testOption(QFileDialog::DontUseNativeDialog))
            PlaceAsTheToolkit(window);
        TestTakeWindowSystemSteps(window, false);
        const QPoint anchor = CmnIsPointGiven(point) ? point : BelongsCentre();
        faults << BelongingFaults(window);
        Settle();
        // Opened by a click, which may be the first of a double-click.
        faults << TestSecondClickFaults(window);
        faults << OpeningSizeFaults(window, Room(window, anchor));
        if (auto* wizard = qobject_cast<QWizard*>(window))
        {
            CheckWizard(wizard, anchor);
            return;
        }
        const QList<QTabWidget*> tabs = OuterTabWidgets(window);
        if (tabs.isEmpty())
        {
            CheckShown(window, anchor, QString());
            return;
        }
        for (QTabWidget* tabWidget : tabs)
        {
            const int current = tabWidget->currentIndex();
            for (int i = 0; i < tabWidget->count(); ++i)
            {
                if (!tabWidget->isTabEnabled(i))
                    continue;
                tabWidget->setCurrentIndex(i);
                CheckShown(window, anchor,
                           QStringLiteral("tab \"%1\"").arg(TestShownCaption(tabWidget->tabText(i))));
            }
            tabWidget->setCurrentIndex(current);
        }
    }

    // A window the toolkit puts where the user left it, with no place of the program's:
    // it lies inside its screen, on the monitor of the point it stood at, and the user
    // sees it whole.
    void CheckWhereItStands(QWidget* window, const QPoint& stoodAt)
    {
        ++checked;
        TestTakeWindowSystemSteps(window, false);
        Settle();
        faults << TestSecondClickFaults(window);
        QStringList found;
        const QRect screen = AreaAt(stoodAt).available;
        if (!screen.contains(window->frameGeometry()))
            found << QStringLiteral("the window at %1 with its title bar and borders is not inside the screen %2")
                         .arg(RectText(window->geometry().marginsAdded(kDesktopFrame)), RectText(screen));
        found << TestUnseenReasons(window, TestShownControls(window));
        faults << found;
    }

    // A message box: the program centres one that it shows at a point there.
    void CheckBox(QMessageBox& box)
    {
        const auto* ours = dynamic_cast<const CCmnMessageBoxEx*>(&box);
        CheckWindow(&box, ours ? ours->Params().position : QPoint(-1, -1));
    }

    // Shows the tab of a tab widget that holds the widget.
    static void ShowTabOf(QWidget* widget)
    {
        for (QWidget* w = widget; w; w = w->parentWidget())
            if (auto* tabWidget = qobject_cast<QTabWidget*>(w))
            {
                for (int i = 0; i < tabWidget->count(); ++i)
                    if (tabWidget->widget(i)->isAncestorOf(widget) || tabWidget->widget(i) == widget)
                        tabWidget->setCurrentIndex(i);
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    // Makes the row of the list whose text begins so current, as a click on it does.
    static void ChooseRow(QListWidget* list, const QString& text)
    {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().startsWith(text))
            {
                list->setCurrentRow(i);
                return;
            }
    }

private:
    // Where a window belongs centred when no click gives it a place: on the window it
    // belongs to, else on the primary screen.
    QPoint BelongsCentre() const
    {
        return CmnMiddleOf(belongsTo ? belongsTo->frameGeometry() : m_areas.constFirst().available);
    }
    // A window belongs to the window the row says, or to a window that does: a window
    // opened on another one, or without its own, is not where the user looks for it.
    QStringList BelongingFaults(const QWidget* window) const
    {
        const auto up = [](const QWidget* w) { return w->parentWidget() ? w->parentWidget()->window() : nullptr; };
        const QWidget* given = up(window);
        const QWidget* chain = given;
        while (chain && chain != belongsTo)
            chain = up(chain);
        if (chain == belongsTo && (belongsTo || !given))
            return {};
        const auto name = [](const QWidget* w) {
            return w ? QStringLiteral("\"%1\"").arg(w->windowTitle()) : QStringLiteral("no window");
        };
        return {QStringLiteral("the window belongs to %1, not to %2").arg(name(given), name(belongsTo))};
    }

    // A window the toolkit places, put where it puts it on a desktop.
    void PlaceAsTheToolkit(QWidget* window)
    {
        QRect frame = window->frameGeometry();
        frame.moveCenter(TestOwnerCentre(window));
        window->move(CmnMoveRectInside(frame, AreaAt(frame.center()).available).topLeft());
        QCoreApplication::processEvents();
    }

    // The tab widgets of a window that are not inside another one's pages.
    static QList<QTabWidget*> OuterTabWidgets(QWidget* window)
    {
        QList<QTabWidget*> outer;
        for (QTabWidget* tabWidget : window->findChildren<QTabWidget*>())
        {
            if (tabWidget->window() != window || !tabWidget->isVisible())
                continue;
            bool fInner = false;
            for (QWidget* p = tabWidget->parentWidget(); p && p != window && !fInner; p = p->parentWidget())
                fInner = qobject_cast<QTabWidget*>(p);
            if (!fInner)
                outer << tabWidget;
        }
        return outer;
    }

    void CheckWizard(QWizard* wizard, const QPoint& anchor)
    {
        QList<int> seen;
        for (;;)
        {
            const int id = wizard->currentId();
            if (seen.contains(id))
                break;
            seen << id;
            QWizardPage* page = wizard->currentPage();
            const QString title = page ? TestShownCaption(page->title()) : QString::number(id);
            CheckShown(wizard, anchor, QStringLiteral("page \"%1\"").arg(title));
            QAbstractButton* next = wizard->button(QWizard::NextButton);
            if (!next->isVisible() || !next->isEnabled())
                break;
            next->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            if (wizard->currentId() == id)
            {
                faults << QStringLiteral("page \"%1\": Next does not go on").arg(title);
                break;
            }
        }
    }

    const CCmnScreenArea& AreaAt(const QPoint& point) const
    {
        const CCmnScreenArea* area = CCmnScreen::AreaAt(point, m_areas);
        return area ? *area : m_areas.constFirst();
    }

    // A window settles before anything is drawn: its layouts run, a window grows in a
    // queued call for a tab page that asks for more room once shown, and a scroll area
    // shows or hides its bars in a queued call once their ranges are known.
    static void Settle()
    {
        for (int round = 0; round < 3; ++round)
        {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        }
    }

    // The room for the window's client area on the screen it belongs on. The screen's
    // available part is less what a desktop's frame takes (DesktopArea): inside it, the
    // window with a desktop's frame is inside the whole screen. The frame is counted as
    // the program counts it when it places the window: a pixel more a side where the
    // screen's pixels are a fraction of the program's, so that the frame the screen
    // draws larger stays on it.
    QSize Room(const QWidget* window, const QPoint& anchor) const
    {
        return AreaAt(anchor).available.marginsRemoved(CmnWindowFrameMargins(window)).size();
    }

    // The size a window's contents ask for: its layout's, the lines of its wrapped texts
    // counted at the width it has.
    static QSize Wanted(QWidget* window, int width)
    {
        QSize wanted = window->sizeHint().expandedTo(window->minimumSizeHint());
        if (QLayout* layout = window->layout(); layout && layout->hasHeightForWidth())
            wanted.setHeight(qMax(wanted.height(), layout->totalHeightForWidth(width)));
        return wanted;
    }

    // A window opens at the size its contents ask for, bounded by the room its screen
    // has: the user does not first have to make it larger to see them. It may open
    // larger (a size of its own, a part of the screen). Its layout's size is what they
    // ask for; a text that wraps asks for its lines at the width it has (a message box
    // chooses that width itself). What scrolls may take less than it asks: a list or a
    // text whose length is the user's, and contents that a scroll area shows whole
    // (where it shows scroll bars though the room has space, ScrollBarFaults says so).
    // A page preview asks for as much of the screen as it can have, which a layout does
    // not say: half the room each way at the least.
    static QStringList OpeningSizeFaults(QWidget* window, const QSize& room)
    {
        QLayout* layout = window->layout();
        if (!layout)
            return {};
        QSize wanted = window->sizeHint().expandedTo(window->minimumSizeHint());
        if (layout->hasHeightForWidth())
            wanted = QSize(window->minimumSizeHint().width(), layout->totalHeightForWidth(window->width()));
        const CCmnPrintPreviewWidgetEx* preview = window->findChild<CCmnPrintPreviewWidgetEx*>();
        if (preview)
            wanted = wanted.expandedTo(room / 2);
        wanted = wanted.boundedTo(room);
        QSize scrolls(0, 0);
        for (QAbstractScrollArea* area : window->findChildren<QAbstractScrollArea*>())
            if (area->window() == window && area->isVisible() && !(preview && preview->isAncestorOf(area)))
                scrolls += (area->sizeHint() - area->size()).expandedTo(QSize(0, 0));
        const QSize shortOf = wanted - window->size() - QSize(kSizeTolerance, kSizeTolerance);
        if (shortOf.width() <= scrolls.width() && shortOf.height() <= scrolls.height())
            return {};
        return {QStringLiteral("the window opens at %1, smaller than the %2 its contents ask for in the room of %3")
                    .arg(SizeText(window->size()), SizeText(wanted), SizeText(room))};
    }

    // The checks on the window as shown now; where names the tab or page.
    void CheckShown(QWidget* window, const QPoint& anchor, const QString& where)
    {
        QStringList found;
        Settle();
        const CCmnScreenArea& area = AreaAt(anchor);
        const QRect screen = area.available;
        const QRect frame = window->frameGeometry();
        const QRect desktopClient = window->geometry();
        const QString screenText = QStringLiteral("the screen %1").arg(RectText(area.geometry));
        if (!screen.contains(frame))
            found << QStringLiteral("the window at %1 with its title bar and borders is not inside %2")
                         .arg(RectText(desktopClient.marginsAdded(kDesktopFrame)), screenText);
        // Centred where it belongs, as far as the screen lets it be.
        QRect placed(QPoint(0, 0), frame.size());
        placed.moveCenter(anchor);
        placed = CmnMoveRectInside(placed, screen);
        if (frame.width() <= screen.width() && frame.height() <= screen.height())
        {
            const QString off = TestOffCentreReason(frame, placed.center(), kCentreTolerance);
            if (!off.isEmpty())
                found << off;
        }
        for (QAbstractButton* button : Buttons(window))
        {
            const QRect at(button->mapToGlobal(QPoint(0, 0)), button->size());
            if (!screen.contains(at))
                found << QStringLiteral("%1 at %2 is not on %3").arg(TestControlName(button), RectText(at), screenText);
        }
        found << TestUnseenReasons(window, TestShownControls(window));
        found << ScrollBarFaults(window, Room(window, anchor));
        found << SharedLetterFaults(window);
        found << LabelLetterFaults(window);
        const QString prefix = where.isEmpty() ? QString() : where + QStringLiteral(": ");
        for (const QString& fault : qAsConst(found))
            faults << prefix + fault;
    }

    // The buttons that close or step the window: those of its button boxes, a wizard's.
    static QList<QAbstractButton*> Buttons(QWidget* window)
    {
        QList<QAbstractButton*> buttons;
        for (QDialogButtonBox* box : window->findChildren<QDialogButtonBox*>())
        {
            if (box->window() != window || !box->isVisible())
                continue;
            for (QAbstractButton* button : box->buttons())
                if (button->isVisible())
                    buttons << button;
        }
        if (auto* wizard = qobject_cast<QWizard*>(window))
        {
            for (const QWizard::WizardButton which :
                 {QWizard::BackButton, QWizard::NextButton, QWizard::FinishButton, QWizard::CancelButton})
            {
                QAbstractButton* button = wizard->button(which);
                if (button && button->isVisible() && !buttons.contains(button))
                    buttons << button;
            }
        }
        return buttons;
    }

    // A scroll bar where the screen has room for the whole window: the window, grown by
    // what the scroll area hides, would fit the room. A list or a text, whose length is
    // the user's, counts only where the window is smaller than its layout asks and that
    // size, which the room has, would show all of it.
    static QStringList ScrollBarFaults(QWidget* window, const QSize& room)
    {
        QStringList found;
        const QSize hint = window->sizeHint().expandedTo(window->minimumSizeHint());
        const QSize wanted = Wanted(window, qMin(hint.width(), room.width()));
        const bool fRoomForWanted = wanted.width() <= room.width() && wanted.height() <= room.height();
        for (QAbstractScrollArea* area : window->findChildren<QAbstractScrollArea*>())
        {
            if (area->window() != window || !area->isVisible())
                continue;
            QScrollBar* across = area->horizontalScrollBar();
            QScrollBar* down = area->verticalScrollBar();
            const bool fAcross = across && across->isVisible();
            const bool fDown = down && down->isVisible();
            if (!fAcross && !fDown)
                continue;
            const QString bars = fAcross && fDown ? QStringLiteral("both scroll bars")
                                 : fAcross        ? QStringLiteral("a horizontal scroll bar")
                                                  : QStringLiteral("a vertical scroll bar");
            const QSize hidden(fAcross ? HiddenPixels(across, area->viewport()->width()) : 0,
                               fDown ? HiddenPixels(down, area->viewport()->height()) : 0);
            const QSize needed = window->size() + hidden;
            const bool fFits = needed.width() <= room.width() && needed.height() <= room.height();
            if (qobject_cast<QScrollArea*>(area))
            {
                if (fFits)
                    found << QStringLiteral("%1 shows %2, hiding %3 pixels, though the screen has room for the "
                                            "whole window: it needs %4, the room is %5")
                                 .arg(TestControlName(area), bars, SizeText(hidden), SizeText(needed), SizeText(room));
                continue;
            }
            if (fRoomForWanted && needed.width() <= wanted.width() && needed.height() <= wanted.height())
                found << QStringLiteral("%1 shows %2, hiding %3 pixels, in a window of %4, smaller than the %5 it "
                                        "asks for, which the room of %6 has")
                             .arg(TestControlName(area), bars, SizeText(hidden), SizeText(window->size()), SizeText(wanted),
                                  SizeText(room));
        }
        return found;
    }

    // Two controls shown now that take the same access letter: Alt and the letter then
    // only moves the focus between them. The labels of fields, the group boxes, the
    // buttons (the window's own among them: OK, Help, a wizard's Back, Next, Finish),
    // the tabs; those greyed out count, as they take their letter once enabled.
    static QStringList SharedLetterFaults(QWidget* window)
    {
        QStringList found;
        QHash<QChar, QString> taken;
        auto take = [&](const QString& text, const char* kind) {
            const QChar letter = CmnMnemonicLetter(text);
            if (letter.isNull())
                return;
            const QString control = QStringLiteral("%1 \"%2\"").arg(QLatin1String(kind), TestShownCaption(text));
            if (taken.contains(letter))
                found << QStringLiteral("%1 and %2 both take the letter %3").arg(taken.value(letter), control, letter);
            else
                taken.insert(letter, control);
        };
        for (QWidget* w : window->findChildren<QWidget*>())
        {
            if (w->window() != window || !w->isVisible())
                continue;
            if (auto* button = qobject_cast<QAbstractButton*>(w))
                take(button->text(), "button");
            else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
                take(label->text(), "label");
            else if (auto* group = qobject_cast<QGroupBox*>(w))
                take(group->title(), "group");
            else if (auto* bar = qobject_cast<QTabBar*>(w))
            {
                for (int i = 0; i < bar->count(); ++i)
                    take(bar->tabText(i), "tab");
            }
        }
        return found;
    }

    // What a scroll bar hides, in pixels: a list that scrolls by rows counts its
    // hidden rows at the height its shown ones take.
    static int HiddenPixels(const QScrollBar* bar, int shown)
    {
        return bar->pageStep() > 0 ? int(qint64(bar->maximum()) * shown / bar->pageStep()) : bar->maximum();
    }

    QVector<CCmnScreenArea> m_areas;
};

// The file a text import reads: a few animals with their parents and colours.
QString WriteTextFile(const QString& folder)
{
    const QString path = folder + QStringLiteral("/kennel.csv");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("Name,Sex,Sire,Dam,Date of Birth,Colour\n"
               "Tarnside Moss,M,,,2018-03-02,Black and White\n"
               "Tarnside Nell,F,,,2019-05-14,Tricolour\n"
               "Tarnside Gyp,F,Tarnside Moss,Tarnside Nell,2022-04-20,Blue Merle\n");
    return path;
}

// A data file of an older program, of one animal.
QString WriteLegacyFile(const QString& folder, bool fKestrova)
{
    const char* edition = fKestrova ? "dog" : "lmgeneric";
    BioLegacyTestUseEdition(edition);
    BioLegacyTestFileOptions options;
    options.edition = edition;
    if (!fKestrova)
    {
        options.regVersion = 4;
        options.regDocVersion = 4;
        options.clusterVersion = 0;
    }
    BioLegacyTestRecord animal;
    animal.texts = {{fKestrova ? 15 : 34, "Fellhead Roy"}};
    options.registers[1].records[0] = BioLegacyTestPackRecord(*BioLegacyEntSchemaOfKind(1), animal);
    const QString path = folder + (fKestrova ? QStringLiteral("/kennel.kvd") : QStringLiteral("/stud.lmd"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(BioLegacyTestFile(options)) < 0)
        return QString();
    return path;
}

// Steps through a wizard with its Next button, as the user does, and finishes it.
int FinishWizard(QDialog& dialog)
{
    auto* wizard = qobject_cast<QWizard*>(&dialog);
    if (!wizard)
        return CTestDialogDriver::Reject(dialog);
    for (int step = 0; step < 20; ++step)
    {
        QAbstractButton* finish = wizard->button(QWizard::FinishButton);
        if (finish->isVisible() && finish->isEnabled())
        {
            finish->click();
            break;
        }
        wizard->button(QWizard::NextButton)->click();
    }
    return wizard->result();
}

// The window the user opens from the settings window of the open file, checked.
void FromFileSettings(CSweep& s, std::function<void(CDocumentSettingsDialog&)> act)
{
    s.driver.Then(CSweep::Then([act](QDialog& d) { act(static_cast<CDocumentSettingsDialog&>(d)); }));
    s.driver.Then(s.Check());
    s.owner.DocumentSettingsAction()->trigger();
}

// ---- The windows -------------------------------------------------------------------

QVector<SOpener> Openers()
{
    return {
        // The main window's commands and what they lead to.
        {QStringLiteral("Preferences"),
         [](CSweep& s) {
             s.driver.Then(s.Check());
             s.owner.PreferencesAction()->trigger();
         }},
        {QStringLiteral("Mapped folder (Preferences, Add)"),
         [](CSweep& s) {
             s.driver.Then(CSweep::Then([](QDialog& d) {
                 auto& dialog = static_cast<CPreferencesDialog&>(d);
                 for (auto* tab : dialog.findChildren<CCmnMappedFolderSettingsTab*>())
                 {
                     CSweep::ShowTabOf(tab);
                     tab->Control()->AddButton()->click();
                 }
             }));
             s.driver.Then(s.Check());
             s.owner.PreferencesAction()->trigger();
         }},
        {QStringLiteral("File Settings"),
         [](CSweep& s) {
             s.driver.Then(s.Check());
             s.owner.DocumentSettingsAction()->trigger();
         }},
        {QStringLiteral("File Settings with no file open (the defaults for new files, after a note)"),
         [](CSweep& s) {
             s.owner.CloseDocument();
             s.boxes.Answer(QMessageBox::Ok); // changing them alters the defaults
             s.driver.Then(s.Check());
             s.owner.DocumentSettingsAction()->trigger();
             s.OpenSampleAgain();
         }},
        {QStringLiteral("Edit Field (File Settings, a user field)"),
         [](CSweep& s) {
             FromFileSettings(s, [](CDocumentSettingsDialog& dialog) {
                 CCmnRegFieldsSettingsUserFieldsCtrl* fields = dialog.UserFieldsTab()->FieldsCtrl();
                 CSweep::ShowTabOf(dialog.UserFieldsTab());
                 CSweep::ChooseRow(fields->ListWidget(), QStringLiteral("Working Name"));
                 fields->EditButton()->click();
             });
         }},
        {QStringLiteral("Edit Field (File Settings, a system field)"),
         [](CSweep& s) {
             FromFileSettings(s, [](CDocumentSettingsDialog& dialog) {
                 CCmnRegFieldsSettingsSystemFieldsCtrl* fields = dialog.SystemFieldsTab()->FieldsCtrl();
                 CSweep::ShowTabOf(dialog.SystemFieldsTab());
                 fields->ListWidget()->setCurrentRow(0);
                 fields->EditButton()->click();
             });
         }},
        {QStringLiteral("Rename Field (File Settings)"),
         [](CSweep& s) {
             FromFileSettings(s, [](CDocumentSettingsDialog& dialog) {
                 CCmnRegFieldsSettingsUserFieldsCtrl* fields = dialog.UserFieldsTab()->FieldsCtrl();
                 CSweep::ShowTabOf(dialog.UserFieldsTab());
                 CSweep::ChooseRow(fields->ListWidget(), QStringLiteral("Working Name"));
                 fields->RenameButton()->click();
             });
         }},
        {QStringLiteral("Highlight (File Settings, Custom...)"),
         [](CSweep& s) {
             FromFileSettings(s, [](CDocumentSettingsDialog& dialog) {
                 for (CCmnHighlightCtrl* highlight : dialog.findChildren<CCmnHighlightCtrl*>())
                 {
                     CSweep::ShowTabOf(dialog.GeneralTab());
                     QComboBox* combo = highlight->Combo();
                     combo->setCurrentIndex(combo->count() - 1);
                     emit combo->activated(combo->count() - 1);
                 }
             });
         }},
        {QStringLiteral("Test of the Details layout (File Settings)"),
         [](CSweep& s) {
             s.boxes.Answer(QMessageBox::Ok); // what the test is for
             FromFileSettings(s, [](CDocumentSettingsDialog& dialog) {
                 CSweep::ShowTabOf(dialog.DetailsLayoutTab());
                 dialog.DetailsLayoutTab()->TestButton()->click();
             });
         }},
        {QStringLiteral("Test of the Select layout (File Settings)"),
         [](CSweep& s) {
             FromFileSettings(s, [](CDocumentSettingsDialog& dialog) {
                 CSweep::ShowTabOf(dialog.SelectLayoutTab());
                 dialog.SelectLayoutTab()->TestButton()->click();
             });
         }},
        {QStringLiteral("Customize New Data File"),
         [](CSweep& s) {
             s.driver.Then(s.Check());
             // The question and the note that follow Cancel have a row of their own.
             s.boxes.Answer(QMessageBox::No);
             s.boxes.Answer(QMessageBox::Ok);
             s.boxes.inspect = nullptr;
             CDocumentSettingsBundle bundle;
             s.owner.DocumentWidget()->GetSettingsBundle(bundle);
             DocumentSetUpNewFields(bundle, &s.owner);
         }},
        {QStringLiteral("New file's fields question and note (Yes/No, information)"),
         [](CSweep& s) {
             s.driver.Then(CTestDialogDriver::Reject);
             s.boxes.Answer(QMessageBox::No);
             s.boxes.Answer(QMessageBox::Ok);
             CDocumentSettingsBundle bundle;
             s.owner.DocumentWidget()->GetSettingsBundle(bundle);
             DocumentSetUpNewFields(bundle, &s.owner);
         }},
        {QStringLiteral("Sample Pedigrees"),
         [](CSweep& s) {
             s.driver.Then(s.Check());
             s.owner.Action_App_FileOpenSample_Triggered();
         }},
        {QStringLiteral("Welcome"),
         [](CSweep& s) {
             s.driver.Then(s.Check());
             CmnAppStart(s.owner, {QStringLiteral("vorlin")});
         }},
        {QStringLiteral("Select Terminology (first start)"),
         [](CSweep& s) {
             s.belongsTo = nullptr;
             s.driver.Then(s.Check());
             AppAskTerminology(nullptr);
         }},
        {QStringLiteral("Import Text/CSV Data (every page)"),
         [](CSweep& s) {
             s.driver.Then(ChooseFile(WriteTextFile(s.folder)));
             s.driver.Then(s.Check());
             s.owner.Action_App_FileOpenImport_Triggered();
         }},
        {QStringLiteral("Import From Kestrova"),
         [](CSweep& s) {
             s.driver.Then(ChooseFile(WriteLegacyFile(s.folder, true)));
             s.driver.Then(s.Check());
             s.boxes.Answer(QMessageBox::Ok); // "Import cancelled"
             s.owner.Action_App_FileOpenLegacy_Triggered_KV();
         }},
        {QStringLiteral("Import From Lothmere"),
         [](CSweep& s) {
             s.driver.Then(ChooseFile(WriteLegacyFile(s.folder, false)));
             s.driver.Then(s.Check());
             s.boxes.Answer(QMessageBox::Ok); // "Import cancelled"
             s.owner.Action_App_FileOpenLegacy_Triggered_LM();
         }},
        {QStringLiteral("Export Data to a text/CSV file (every page)"),
         [](CSweep& s) {
             s.driver.Then(ChooseFile(s.folder + QStringLiteral("/export.csv")));
             s.driver.Then(s.Check());
             s.owner.Action_App_FileSaveExport_Triggered();
         }},
        {QStringLiteral("About"),
         [](CSweep& s) {
             s.boxes.Answer(QMessageBox::Ok);
             s.owner.Action_App_About_Triggered();
         }},
        {QStringLiteral("Save As note (OK/Cancel, don't show again)"),
         [](CSweep& s) {
             s.boxes.Answer(QMessageBox::Cancel);
             s.owner.Action_App_SaveAsFile_Triggered();
         }},
        {QStringLiteral("Save changes question (Yes/No/Cancel)"),
         [](CSweep& s) {
             s.boxes.Answer(QMessageBox::Cancel);
             s.owner.Document()->SetModified(true);
             s.owner.CloseDocument();
             s.owner.Document()->SetModified(false);
         }},
        {QStringLiteral("File not opened (warning)"),
         [](CSweep& s) {
             s.boxes.Answer(QMessageBox::Ok);
             s.owner.LoadDocument(s.folder + QStringLiteral("/gone.vor"), 0);
         }},
        {QStringLiteral("Loading (progress, of a text import)"),
         [](CSweep& s) {
             // Looked at once the import, with a part done, lets events run; the toolkit
             // shows the window by then where the import takes long.
             QTimer watch;
             QObject::connect(&watch, &QTimer::timeout, [&s, &watch] {
                 for (CCmnProgressDialog* progress : s.owner.findChildren<CCmnProgressDialog*>())
                     if (progress->value() > progress->minimum())
                     {
                         watch.stop();
                         if (!progress->isVisible())
                             QMetaObject::invokeMethod(progress, "forceShow");
                         s.CheckWindow(progress);
                     }
             });
             watch.start(0);
             s.driver.Then(ChooseFile(WriteTextFile(s.folder)));
             s.driver.Then(FinishWizard);
             s.owner.Action_App_FileOpenImport_Triggered();
             watch.stop();
             s.OpenSampleAgain();
         }},

        // The chart's record windows and questions.
        {QStringLiteral("New animal (record window)"),
         [](CSweep& s) {
             s.driver.Then(s.Check());
             s.Chart()->NewRecordAction()->trigger();
         }},
        {QStringLiteral("Animal Details (record window, from the list)"),
         [](CSweep& s) {
             s.driver.Then(s.Check());
             s.Chart()->Register()->EditRecordInteractive(s.Chart()->MainWidget(), QPoint(-1, -1),
                                                           QStringLiteral("Dog Details"), s.Subject());
         }},
        {QStringLiteral("Select Photo (the toolkit's file dialog, a click on a record window's photo)"),
         [](CSweep& s) {
             s.driver.Then(CSweep::Then([](QDialog& d) {
                 if (auto* photo = d.findChild<CCmnPixmapWidget*>())
                 {
                     CSweep::ShowTabOf(photo);
                     QTest::mouseClick(photo, Qt::LeftButton);
                 }
             }));
             // Its size and place are the toolkit's, or the desktop's where it has its own.
             s.driver.Then([&s](QDialog& d) {
                 ++s.checked;
                 s.faults << TestSecondClickFaults(&d);
                 return CTestDialogDriver::Reject(d);
             });
             s.Chart()->EditRecord(s.ClickPoint(), QStringLiteral("Dog Details"), s.Subject());
         }},
        {QStringLiteral("Animal Details (record window, at a click)"),
         [](CSweep& s) {
             s.driver.Then(s.CheckAt(s.ClickPoint()));
             s.Chart()->EditRecord(s.ClickPoint(), QStringLiteral("Dog Details"), s.Subject());
         }},
        {QStringLiteral("Blackcombe Ben's Details (record window, its yes/no and choice fields set)"),
         [](CSweep& s) {
             CBioReg& reg = *s.Chart()->Register();
             int ben = 0;
             for (const int recNo : reg.UsedRecNos())
                 if (reg.Animal(recNo)->Name() == QLatin1String("Blackcombe Ben"))
                     ben = recNo;
             if (ben == 0)
                 s.faults << QStringLiteral("the sample has no Blackcombe Ben");
             s.driver.Then(s.Check());
             reg.EditRecordInteractive(s.Chart()->MainWidget(), QPoint(-1, -1), QStringLiteral("Dog Details"), ben);
         }},
        {QStringLiteral("Name already used (choices)"),
         [](CSweep& s) {
             const QString name = s.Chart()->Register()->Animal(s.Subject())->Name();
             s.driver.Then([name](QDialog& dialog) {
                 for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
                     if (edit->objectName() == QStringLiteral("Name") || edit->isVisible())
                     {
                         edit->setText(name);
                         break;
                     }
                 return CTestDialogDriver::Accept(dialog);
             });
             s.boxes.Answer(QMessageBox::Cancel);
             s.Chart()->NewRecordAction()->trigger();
         }},
        {QStringLiteral("Select Animal (the chart's, at a click)"),
         [](CSweep& s) {
             // As the chart's title box opens it for a chart that shows no animal yet.
             s.driver.Then(s.CheckAt(s.ClickPoint()));
             s.Chart()->Register()->SelectRecordInteractive(s.Chart()->MainWidget(), s.ClickPoint(), 0, 0);
         }},
        {QStringLiteral("Select Sire (at a click)"),
         [](CSweep& s) {
             s.driver.Then(s.CheckAt(s.ClickPoint()));
             s.Chart()->SelectParent(0, s.ClickPoint(), s.Subject(), 1);
         }},
        {QStringLiteral("Ancestor cell question (choices, at a click)"),
         [](CSweep& s) {
             s.boxes.Answer(QMessageBox::Cancel);
             BioRegChartAsk(BioRegChartFilledCellQuestion(1, QStringLiteral("Corriedale Moss"), false),
                            s.Chart()->MainWidget(), s.ClickPoint());
         }},
        {QStringLiteral("Remove Sire question (OK/Cancel, details, don't ask again, at a click)"),
         [](CSweep& s) {
             s.boxes.Answer(QMessageBox::Cancel);
             const int subject = s.Subject();
             s.Chart()->RemoveParent(0, s.ClickPoint(), s.Chart()->Register()->Animal(subject)->Parent(1), subject,
                                     1);
         }},
        {QStringLiteral("Photo cropping advice (information, don't show again, at a click)"),
         [](CSweep& s) {
             s.boxes.Answer(QMessageBox::Ok);
             CmnShowPicCroppingAdvice(s.Chart()->MainWidget(), s.ClickPoint(),
                                      QStringLiteral("design_croppingpics.html"), QStringLiteral("a photo for the dog"),
                                      QStringLiteral("the box in which it is displayed"));
         }},
        {QStringLiteral("Delete animal question (Yes/No, details)"),
         [](CSweep& s) {
             s.boxes.Answer(QMessageBox::No);
             s.Chart()->DeleteRecordAction()->trigger();
         }},

        // The chart's box settings, from its commands (the side panel's buttons in design
        // mode run the same). The pedigree has no footer: Footer Settings is never offered.
        {QStringLiteral("Pedigree Defaults"),
         [](CSweep& s) {
             s.driver.Then(s.Check());
             s.Chart()->BoxCommandAction(I::BoxCommand_FormDefaults)->trigger();
         }},
        {QStringLiteral("Background Settings"),
         [](CSweep& s) {
             s.driver.Then(s.Check());
             s.Chart()->BoxCommandAction(I::BoxCommand_Root)->trigger();
         }},
        {QStringLiteral("Header Settings"),
         [](CSweep& s) {
             s.driver.Then(s.Check());
             s.Chart()->BoxCommandAction(I::BoxCommand_Header)->trigger();
         }},
        {QStringLiteral("Logo Settings"),
         [](CSweep& s) {
             s.driver.Then(s.Check());
             s.Chart()->BoxCommandAction(I::BoxCommand_LeftHeaderOrnament)->trigger();
         }},
        {QStringLiteral("Signature Settings"),
         [](CSweep& s) {
             s.driver.Then(s.Check());
             s.Chart()->BoxCommandAction(I::BoxCommand_LeftFooterOrnament)->trigger();
         }},
        {QStringLiteral("Ancestors Box Settings"),
         [](CSweep& s) {
             s.driver.Then(s.Check());
             s.Chart()->ChartSettingsAction(I::ChartSettings_Panel)->trigger();
         }},
        {QStringLiteral("Ancestor Cell Settings - Defaults"),
         [](CSweep& s) {
             s.driver.Then(s.Check());
             s.Chart()->ChartSettingsAction(I::ChartSettings_CellDefaults)->trigger();
         }},
        {QStringLiteral("Ancestor Cell Settings - 4G Specific"),
         [](CSweep& s) {
             s.driver.Then(s.Check());
             s.Chart()->ChartSettingsAction(I::ChartSettings_GensShown)->trigger();
         }},
        {QStringLiteral("Ancestor Cell Settings - G3/4 Specific"),
         [](CSweep& s) {
             s.driver.Then(s.Check());
             s.Chart()->ChartSettingsAction(I::ChartSettings_Gen0 + 2)->trigger();
         }},
        {QStringLiteral("Title Settings"),
         [](CSweep& s) {
             s.driver.Then(s.Check());
             s.Chart()->ChartSettingsAction(I::ChartSettings_Title)->trigger();
         }},
        {QStringLiteral("Details Settings"),
         [](CSweep& s) {
             s.driver.Then(s.Check());
             s.Chart()->ChartSettingsAction(I::ChartSettings_Details)->trigger();
         }},
        {QStringLiteral("Photo Settings"),
         [](CSweep& s) {
             s.driver.Then(s.Check());
             s.Chart()->ChartSettingsAction(I::ChartSettings_Photo)->trigger();
         }},
        {QStringLiteral("Colour (the toolkit's colour dialog, from a colour button)"),
         [](CSweep& s) {
             s.driver.Then(CSweep::Then([](QDialog& dialog) {
                 if (auto* button = dialog.findChild<CCmnColorButton*>())
                     button->ColorPopup()->Slot_CustomSelected();
             }));
             s.driver.Then(s.Check());
             s.Chart()->BoxCommandAction(I::BoxCommand_FormDefaults)->trigger();
         }},
        {QStringLiteral("Title Settings (at a click)"),
         [](CSweep& s) {
             s.driver.Then(s.CheckAt(s.ClickPoint()));
             s.Chart()->EditTitleBoxProperties(s.ClickPoint());
         }},

        // Printing and saving the chart.
        {QStringLiteral("Print Preview"),
         [](CSweep& s) {
             s.driver.Then(s.Check());
             s.Chart()->SceneWidget()->PrintPreviewButton()->click();
         }},
        {QStringLiteral("Open the saved file question (Yes/No/Cancel, don't ask again)"),
         [](CSweep& s) {
             s.driver.Then(ChooseFile(s.folder + QStringLiteral("/chart.pdf")));
             s.boxes.Answer(QMessageBox::No);
             s.Chart()->SceneWidget()->SavePdfButton()->click();
         }},
        {QStringLiteral("Page Setup (the toolkit's, from Print Preview)"),
         [](CSweep& s) {
             s.driver.Then(CSweep::Then([](QDialog& preview) {
                 QMetaObject::invokeMethod(&preview, "Slot_triggered_PrinterPageSetup");
             }));
             s.driver.Then(s.Check());
             s.Chart()->SceneWidget()->PrintPreviewButton()->click();
         }},
        {QStringLiteral("Print"),
         [](CSweep& s) {
             s.driver.Then(s.Check());
             s.Chart()->SceneWidget()->PrintButton()->click();
         }},
        {QStringLiteral("Print (from Print Preview)"),
         [](CSweep& s) {
             s.driver.Then(CSweep::Then([](QDialog& preview) {
                 QMetaObject::invokeMethod(&preview, "Slot_triggered_PrinterPrint");
             }));
             s.driver.Then(s.Check());
             s.Chart()->SceneWidget()->PrintPreviewButton()->click();
         }},
        {QStringLiteral("Messages (floated by its float button)"),
         [](CSweep& s) {
             s.owner.AddMessage(QStringLiteral("Line 4: the dam of Tarnside Gyp, Tarnside Nell, was born after her"),
                                true);
             CCmnDockWidget* dock = s.owner.MessagesDock();
             QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
             QCoreApplication::processEvents();
             const QPoint stood = dock->mapToGlobal(dock->rect().center());
             if (auto* floatButton = dock->findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_floatbutton")))
                 floatButton->click();
             QCoreApplication::processEvents();
             if (dock->isFloating())
                 s.CheckWhereItStands(dock, stood);
             dock->setFloating(false);
             s.owner.ClearMessages();
         }},
        {QStringLiteral("Margins"),
         [](CSweep& s) {
             s.driver.Then(s.Check());
             s.Chart()->SceneWidget()->MarginsButton()->click();
         }},
        {QStringLiteral("Save Image"),
         [](CSweep& s) {
             s.driver.Then(ChooseFile(s.folder + QStringLiteral("/chart.png")));
             s.driver.Then(s.Check());
             s.Chart()->SceneWidget()->SaveImageButton()->click();
         }},
    };
}
} // namespace

class CEveryWindowUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        AppStartup();
        AppCreateSettings();
        // As the program starts: its style, its dialogs' title bars, and the layout
        // tests of the field settings opening the animal windows.
        qApp->setStyle(new CCmnProxyStyleEx(qApp->style()));
        CmnDefaultDialogFlags = Qt::WindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
        BioInstallRecordDialogs();
        CCmnPreferenceHiddenSettings::Get()->SetAll(QVariantHash());

        // The sample as the user's own file, which can be saved.
        QVERIFY(m_dir.isValid());
        const QString path = m_dir.filePath(QStringLiteral("userfields.vor"));
        QVERIFY(QFile::copy(UserFieldsSample, path));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        m_owner.reset(new CMainWindow);
        m_owner->setWindowState(Qt::WindowNoState);
        m_owner->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_owner.data()));
        QVERIFY(OpenSample(*m_owner, path));
        // Each row starts from these settings: no window remembers a size from another.
        QSettings settings;
        for (const QString& key : settings.allKeys())
            m_settings.insert(key, settings.value(key));
    }

    void init()
    {
        QSettings settings;
        settings.clear();
        for (auto it = m_settings.constBegin(); it != m_settings.constEnd(); ++it)
            settings.setValue(it.key(), it.value());
    }

    void cleanupTestCase()
    {
        m_owner.reset();
        AppDestroySettings();
    }

    void window_data()
    {
        QTest::addColumn<int>("opener");
        QTest::addColumn<int>("screens");
        const QVector<SOpener> openers = Openers();
        const QVector<SScreens> screens = Screens();
        for (int s = 0; s < screens.size(); ++s)
            for (int o = 0; o < openers.size(); ++o)
                QTest::newRow(qPrintable(openers.at(o).name + QStringLiteral(", ") + screens.at(s).name)) << o << s;
    }

    void window()
    {
        QFETCH(int, opener);
        QFETCH(int, screens);
        const SOpener open = Openers().at(opener);
        const SScreens screen = Screens().at(screens);

        const QMargins ownerFrame = CmnFrameMargins(m_owner->frameGeometry(), m_owner->geometry());
        QVector<CCmnScreenArea> areas;
        for (const QRect& rect : screen.screens)
            areas << DesktopArea(rect, ownerFrame);
        CTestScreens fixed(areas);
        CTestDesktopFont desktopFont;
        CTestTextScale textScale(screen.textScale);
        CNoPrinterCatalogue noPrinter;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The main window fills its screen, as maximised on a desktop.
        m_owner->setGeometry(areas.at(screen.ownerScreen).available.marginsRemoved(ownerFrame));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();

        CSweep sweep(*m_owner, areas, folder.path(), m_dir.filePath(QStringLiteral("userfields.vor")));
        open.open(sweep);
        QVERIFY2(sweep.checked > 0, "the window was not shown");
        QCOMPARE(sweep.driver.unexpected, 0);
        QCOMPARE(sweep.boxes.unexpected, 0);
        const QString found = QStringLiteral("\n  ") + sweep.faults.join(QStringLiteral("\n  "));
        QVERIFY2(sweep.faults.isEmpty(), qPrintable(found));
    }

private:
    QTemporaryDir m_dir;
    QScopedPointer<CMainWindow> m_owner;
    QHash<QString, QVariant> m_settings;
};

QTEST_MAIN(CEveryWindowUiTest)
#include "EveryWindowUiTest.moc"
