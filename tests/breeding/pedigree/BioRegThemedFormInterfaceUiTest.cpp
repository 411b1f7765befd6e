// The pedigree interface driven as the document widget drives it: the chart of the
// subject beside the list of all animals, the two following each other, the Find box,
// deletions, the chart switches, and scenes built for output.
#include "support/VorlinTestUi.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QApplication>
#include <QGraphicsView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QVBoxLayout>

#include "breeding/pedigree/BioPedigreeDefaultTheme.h"
#include "breeding/pedigree/BioRegPedigree.h"
#include "breeding/pedigree/BioRegPedigreeSettings.h"
#include "breeding/pedigree/BioRegPedigreeStickyState.h"
#include "breeding/pedigree/BioRegThemedFormInterface.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegFieldContexts.h"
#include "breeding/register/BioTerminology.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/forms/CmnGraphicsRectItemEx.h"
#include "common/forms/themes/CmnThemes.h"
#include "common/printing/CmnGraphicsScene.h"
#include "common/printing/CmnPrintParams.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDialog.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnStackedWidget.h"

namespace
{
// The plain texts of all text items of a scene.
QStringList SceneTexts(QGraphicsScene* scene)
{
    // Only visible items whose text is not blank after trimming are collected, so hidden or empty
    // boxes never count as shown; a null scene gives an empty list.
    QStringList texts;
    if (!scene)
        return texts;
    // items() returns every item of the scene, children of other items included, so text placed
    // inside box or group items is found as well.
    for (QGraphicsItem* item : scene->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
            if (text->isVisible() && !text->toPlainText().trimmed().isEmpty())
                texts.append(text->toPlainText());
    return texts;
}

// Matches by substring, so a name inside a longer text such as a title box still counts; a null
// scene gives false, since SceneTexts then returns nothing.
bool SceneShows(QGraphicsScene* scene, const QString& text)
{
    for (const QString& shown : SceneTexts(scene))
        if (shown.contains(text))
            return true;
    return false;
}

// Everything the document widget hands the interface, and the interface itself in a
// window of its own.
struct SView
{
    // Each view builds its own register, settings, sticky state and themes, so no test function
    // sees another's records, choices or remembered subject.
    QSharedPointer<CBioReg> reg = QSharedPointer<CBioReg>::create(BioDefaultRegFieldsSettings());
    QSharedPointer<CBioRegPedigreeSettings> settings = QSharedPointer<CBioRegPedigreeSettings>::create();
    QSharedPointer<CBioRegPedigreeStickyState> state = QSharedPointer<CBioRegPedigreeStickyState>::create();
    QSharedPointer<CCmnThemes> themes = QSharedPointer<CCmnThemes>::create();
    // The interface's main widget is laid out in this window, which Open shows so that clicks,
    // focus and geometry checks have real widgets on screen.
    QWidget window;
    // Declared after window, so, members being destroyed in reverse order, the interface is
    // released before the window it was created in.
    QSharedPointer<CBioRegThemedFormInterface> iface;
    // Maps each name given to Add to the record number the register returned for it; Add looks
    // parents up here, and the tests use it to name subjects.
    QHash<QString, int> recNo;

    // Names in the order given; "child<-sire,dam" links parents added before.
    void Add(const QStringList& lines)
    {
        for (const QString& line : lines)
        {
            // "Amber<-Cedar,Birch" splits into "Amber" and "Cedar,Birch"; a plain name gives a
            // single part and gets no parents.
            const QStringList parts = line.split(QStringLiteral("<-"));
            const int n = reg->AddNewRecord(parts[0], true);
            recNo.insert(parts[0], n);
            if (parts.size() > 1)
            {
                const QStringList parents = parts[1].split(QLatin1Char(','));
                // Parent 1 is the first name after the arrow, parent 2 the second; QHash::value
                // gives 0 for a name not added before.
                reg->SetParent(n, 1, recNo.value(parents[0]));
                if (parents.size() > 1)
                    reg->SetParent(n, 2, recNo.value(parents[1]));
            }
        }
    }

    // A subject of -1 leaves nothing remembered, so the interface chooses its own; any other
    // number is stored in the sticky state before Open reads it.
    void Open(int subject = -1)
    {
        // The theme is made current before the interface and its widgets are created.
        themes->SetCurrent(BioPedigreeDefaultTheme());
        state->nSubjectRecNo = subject;
        iface.reset(new CBioRegThemedFormInterface(QStringLiteral("biothemedforminterface"), &window));
        iface->CreateWidgets();
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(iface->MainWidget());
        window.resize(1200, 800);
        window.show();
        // Later focus, mouse and layout checks need the window on screen, so the helper waits
        // until it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Register notifications reach the interface through this connection, the same path
        // registerChanges drives by emitting the signal itself.
        QObject::connect(reg.data(), &CCmnReg::RegRecordNotification, iface.data(),
                         &CBioRegThemedFormInterface::RegRecordNotification);
        // Texts, print parameters, themes, settings, sticky state and register are all handed over
        // before activation and Open; Open is given the component "PEDIGREE", the spelling the
        // operations test shows is accepted where lower case is refused.
        iface->UpdateTexts();
        iface->SetPrintParams(QSharedPointer<CCmnPrintParams>::create());
        iface->SetThemes(themes);
        iface->CreateSettings();
        iface->SetSettings(settings);
        iface->CreateStickyState();
        iface->SetStickyState(state);
        iface->SetRegister(reg);
        iface->SetActive(true);
        QVERIFY(iface->Open(QStringLiteral("PEDIGREE"), QStringLiteral("Pedigree")));
        iface->SetEnabled(true);
    }

    // The record the list reports as selected, which the tests compare with the interface's
    // subject to see whether the two follow each other.
    int ListRecNo() { return iface->RecordList().SelectionChangedRecNo(); }
    QGraphicsScene* Scene() { return iface->ScreenScene().data(); }
    // One less than the panel's node count; with the default four generations the tests expect 30,
    // and with two generations 6.
    int Cells() { return iface->PedigreeForm()->Panel()->Nodes().size() - 1; }
    void SelectRow(int row)
    {
        QListView* view = iface->RecordList().ListView();
        // ClearAndSelect replaces any earlier selection, as a click would, and emits
        // selectionChanged, to which the interface responds unless its slots are blocked.
        view->selectionModel()->select(view->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
    }
};
} // namespace

// Qt Test runs each private slot as a test in the order declared; a slot ending in _data fills the
// rows that the slot of the same name runs once each, reading them with QFETCH.
class BioRegThemedFormInterfaceUiTest : public QObject
{
    Q_OBJECT

private slots:
    // System settings are created once for all tests and destroyed at the end; the placeholder
    // test writes remembered answers into them.
    void initTestCase() { CCmnSystemSettings::Create(); }
    void cleanupTestCase() { CCmnSystemSettings::Destroy(); }

    void tabFollowsTheSidePanel_data()
    {
        QTest::addColumn<bool>("fDesign");
        QTest::newRow("design mode") << true;
        QTest::newRow("without design mode") << false;
    }
    // Tab goes through the side panel's controls as the user reads them, top to
    // bottom and left to right in a row: from Design Mode on to the font boxes below
    // it, not back up the panel; every control shown is reached.
    void tabFollowsTheSidePanel()
    {
        QFETCH(bool, fDesign);
        SView view;
        view.Add({"Cedar", "Birch", "Amber<-Cedar,Birch"});
        view.Open(-1);
        QApplication::setActiveWindow(&view.window);
        QVERIFY(QTest::qWaitForWindowActive(&view.window));
        QWidget* panel = view.iface->SidePanel();
        // Run both ways because design mode changes which controls the side panel shows, and so
        // which ones Tab must reach.
        view.iface->DesignModeCheckBox()->setChecked(fDesign);
        // Lets the panel show or hide its controls for the new mode before they are collected.
        QApplication::processEvents();

        // Of a group of buttons of which one is on (the mouse modes, the orientation)
        // Tab stops at that one; the arrow keys move within the group.
        const auto fOffInGroup = [](QWidget* control) {
            const auto* button = qobject_cast<QAbstractButton*>(control);
            return button && button->group() && button->group()->exclusive() && !button->isChecked();
        };
        QList<QWidget*> shown;
        // A control counts when it is visible within the panel, enabled, takes Tab focus, hands
        // focus to no proxy, and is not an unchecked button of an exclusive group.
        for (QWidget* control : panel->findChildren<QWidget*>())
            if (control->isVisibleTo(panel) && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus)
                && !control->focusProxy() && !fOffInGroup(control))
                shown.append(control);
        QVERIFY(shown.contains(view.iface->DesignModeCheckBox()));
        const auto topLeft = [panel](QWidget* control) { return control->mapTo(panel, QPoint(0, 0)); };
        // Orders the controls as read: rows from top to bottom, and left to right within a row.
        std::sort(shown.begin(), shown.end(), [&](QWidget* a, QWidget* b) {
            const QPoint pa = topLeft(a);
            const QPoint pb = topLeft(b);
            // One row: the one that overlaps the other's height.
            const bool fSameRow = pa.y() < pb.y() + b->height() && pb.y() < pa.y() + a->height();
            return fSameRow ? pa.x() < pb.x() : pa.y() < pb.y();
        });

        shown.first()->setFocus(Qt::TabFocusReason);
        // The list starts with the widget that actually took focus, so a first control that
        // refuses focus shows up as a mismatch.
        QList<QWidget*> reached{QApplication::focusWidget()};
        // The loop allows one Tab press beyond the expected controls, so a Tab that lands on an
        // extra panel widget is recorded and fails the comparison; it stops early when focus is
        // lost, leaves the panel or comes back to a widget already reached.
        while (reached.size() < shown.size() + 1)
        {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            if (!focus || !panel->isAncestorOf(focus) || reached.contains(focus))
                break;
            reached.append(focus);
        }
        // Class names, plus the text of any button, make the failure message show which control
        // went out of order.
        const auto names = [](const QList<QWidget*>& widgets) {
            QStringList list;
            for (QWidget* widget : widgets)
            {
                const auto* button = qobject_cast<QAbstractButton*>(widget);
                list.append(QString::fromLatin1(widget->metaObject()->className())
                            + (button ? QStringLiteral(" ") + button->text() : QString()));
            }
            return list.join(QStringLiteral(", "));
        };
        // List equality checks order and completeness together: a control skipped, added or
        // reached out of turn all fail.
        QVERIFY2(reached == shown, qPrintable(QStringLiteral("reached %1; shown %2").arg(names(reached), names(shown))));
    }

    void opensOnTheSubject_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none remembered: first by name") << "" << "Amber";
        QTest::newRow("remembered") << "Cedar" << "Cedar";
        QTest::newRow("remembered but deleted since") << "gone" << "Amber";
        QTest::newRow("no subject") << "none" << "Amber";
    }

    void opensOnTheSubject()
    {
        QFETCH(QString, remembered);
        QFETCH(QString, shown);
        SView view;
        view.Add({"Cedar", "Birch", "Amber<-Cedar,Birch"});
        // The rows map to subject numbers: empty to -1 (nothing remembered), "gone" to 99, "none"
        // to 0, and any other name to that record's number.
        const int subjectNo = remembered.isEmpty()               ? -1
                              : remembered == QLatin1String("gone") ? 99
                              : remembered == QLatin1String("none") ? 0
                                                                     : view.recNo.value(remembered);
        view.Open(subjectNo);
        QVERIFY(view.iface->PedigreeForm());
        // Whatever subject the interface settles on must also be written back to the sticky state,
        // be selected in the list and appear in the chart.
        const int subject = view.iface->Subject();
        QCOMPARE(view.reg->RecordDisplayName(subject), shown);
        QCOMPARE(view.state->nSubjectRecNo, subject);
        QCOMPARE(view.ListRecNo(), subject);
        QVERIFY(SceneShows(view.Scene(), shown));
        // The list is the page beside the chart; the count names the animals.
        QCOMPARE(view.iface->PageStack()->currentWidget(), view.iface->RecordListWidget());
        QCOMPARE(view.iface->RecordList().CountLabel()->text(), QStringLiteral("3 animals"));
        QVERIFY(view.iface->DeleteRecordAction()->isEnabled());
        QVERIFY(view.iface->NewRecordAction()->isEnabled());
        // Only Amber has parents here, so only its chart must also show Cedar and Birch.
        if (shown == QLatin1String("Amber"))
        {
            QVERIFY(SceneShows(view.Scene(), QStringLiteral("Cedar")));
            QVERIFY(SceneShows(view.Scene(), QStringLiteral("Birch")));
        }
    }

    void emptyRegister()
    {
        SView view;
        view.Open();
        QVERIFY(view.iface->PedigreeForm());
        // With no records the subject is 0, the chart shows the placeholder instead of an animal,
        // and only New stays enabled.
        QCOMPARE(view.iface->Subject(), 0);
        QCOMPARE(view.iface->RecordList().CountLabel()->text(), QStringLiteral("0 animals"));
        QVERIFY(SceneShows(view.Scene(), QStringLiteral("Click to start a new pedigree")));
        QVERIFY(!view.iface->DeleteRecordAction()->isEnabled());
        QVERIFY(view.iface->NewRecordAction()->isEnabled());
    }

    void placeholderFollowsTheRememberedAnswer_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << "Click to start a new pedigree";
        QTest::newRow("select existing") << int(QMessageBox::Yes) << "Click to select a animal";
        QTest::newRow("add new") << int(QMessageBox::No) << "Click to add a new animal";
    }

    void placeholderFollowsTheRememberedAnswer()
    {
        QFETCH(int, answer);
        QFETCH(QString, text);
        // The remembered answer is removed before the row sets its own and removed again at the
        // end, so neither other rows nor later tests inherit it.
        CCmnSystemSettings::GetWritable()->DontAskAgainResults().remove(201);
        if (answer)
            CCmnSystemSettings::GetWritable()->DontAskAgainResults().insert(201, answer);
        QWidget parent;
        // No widgets are created and no register is set: the placeholder text depends only on the
        // remembered answer.
        CBioRegThemedFormInterface iface(QString(), &parent);
        QCOMPARE(iface.SubjectPlaceholderText(), text);
        CCmnSystemSettings::GetWritable()->DontAskAgainResults().remove(201);
    }

    void listAndChartFollowEachOther()
    {
        SView view;
        view.Add({"Cedar", "Birch", "Amber<-Cedar,Birch", "Alder"});
        view.Open();
        // With nothing remembered the interface takes the first animal by name, Alder, ahead of
        // Amber, Birch and Cedar.
        QCOMPARE(view.iface->Subject(), view.recNo["Alder"]);
        const auto form = view.iface->PedigreeForm();

        // A row chosen in the list becomes the subject; the chart is refilled, not rebuilt.
        view.SelectRow(1); // Alder, Amber, Birch, Cedar
        QCOMPARE(view.iface->Subject(), view.recNo["Amber"]);
        // The same form pointer shows the chart was refilled in place rather than replaced by a
        // new form.
        QCOMPARE(view.iface->PedigreeForm(), form);
        QVERIFY(SceneShows(view.Scene(), QStringLiteral("Cedar")));

        // The subject set from elsewhere is selected in the list.
        view.iface->ShowRecord(view.recNo["Birch"]);
        QCOMPARE(view.ListRecNo(), view.recNo["Birch"]);
        QVERIFY(SceneShows(view.Scene(), QStringLiteral("Birch")));

        // The Find box moves both to the first match; no match and an empty box leave
        // them where they are.
        CCmnLineEdit* find = view.iface->RecordList().FindEdit();
        // "ce" finds Cedar although its C is upper case, so the match here ignores case; subject
        // and list selection both move.
        find->setText(QStringLiteral("ce"));
        QCOMPARE(view.iface->Subject(), view.recNo["Cedar"]);
        QCOMPARE(view.ListRecNo(), view.recNo["Cedar"]);
        // "cex" matches no animal, so Cedar stays.
        find->setText(QStringLiteral("cex"));
        QCOMPARE(view.iface->Subject(), view.recNo["Cedar"]);
        find->clear();
        QCOMPARE(view.iface->Subject(), view.recNo["Cedar"]);
        QCOMPARE(view.ListRecNo(), view.recNo["Cedar"]);
    }

    void bracketSyncsTheListOnceAtTheOutermostExit()
    {
        SView view;
        view.Add({"Cedar", "Birch", "Amber<-Cedar,Birch"});
        view.Open(view.recNo["Amber"]);
        // The spy counts list selection changes, to prove that none happen while the bracket is
        // held.
        QSignalSpy selections(view.iface->RecordList().ListView()->selectionModel(),
                              &QItemSelectionModel::selectionChanged);
        {
            // The bracket holds back list syncing until it is destroyed at the end of this block.
            CBioRegThemedFormInterface::CUpdateBracket outer(view.iface.data());
            view.iface->ShowRecord(view.recNo["Birch"]);
            view.iface->ShowRecord(view.recNo["Cedar"]);
            // The chart moves at once; the list waits for the outermost exit.
            QVERIFY(SceneShows(view.Scene(), QStringLiteral("Cedar")));
            QCOMPARE(view.ListRecNo(), view.recNo["Amber"]);
            QCOMPARE(selections.count(), 0);
        }
        // After the bracket closes the list shows the last subject set inside it, Cedar, not the
        // Birch set before.
        QCOMPARE(view.ListRecNo(), view.recNo["Cedar"]);
        QVERIFY(selections.count() > 0);
        // No slot block is left behind, so later list selections reach the interface again.
        QCOMPARE(view.iface->SlotBlockCount(), 0);
    }

    void registerChanges()
    {
        SView view;
        view.Add({"Cedar", "Birch", "Amber<-Cedar,Birch"});
        view.Open(view.recNo["Birch"]);
        QCOMPARE(view.iface->Subject(), view.recNo["Birch"]);

        // An edit notified from outside re-selects the subject in the list.
        view.iface->BlockSlots();
        view.SelectRow(0);
        view.iface->UnblockSlots();
        QCOMPARE(view.ListRecNo(), view.recNo["Amber"]);
        // A change notification, even for another record such as Cedar, pulls the list back to the
        // subject Birch.
        emit view.reg->RegRecordNotification(view.reg.data(), view.recNo["Cedar"], CmnRegNotification_Changed);
        QCOMPARE(view.ListRecNo(), view.recNo["Birch"]);
        QCOMPARE(view.iface->Subject(), view.recNo["Birch"]);
        // While the interface's own operation runs, the list is left to its bracket.
        view.iface->BlockSlots();
        view.SelectRow(0);
        // While slots are blocked the same notification leaves the list alone.
        emit view.reg->RegRecordNotification(view.reg.data(), view.recNo["Cedar"], CmnRegNotification_Changed);
        QCOMPARE(view.ListRecNo(), view.recNo["Amber"]);
        view.iface->UnblockSlots();
        // Once unblocked, an explicit sync brings the list back to the subject.
        view.iface->SyncRecordList();
        QCOMPARE(view.ListRecNo(), view.recNo["Birch"]);

        // Deleting the subject shows the list's record; deleting the rest leaves none.
        QVERIFY(view.reg->DeleteRecordAndNotify(view.recNo["Birch"]));
        // The new subject is some remaining record, the one the list then shows, and the deleted
        // Birch disappears from the chart.
        QVERIFY(view.iface->Subject() > 0);
        QCOMPARE(view.ListRecNo(), view.iface->Subject());
        QVERIFY(!SceneShows(view.Scene(), QStringLiteral("Birch")));
        QVERIFY(view.reg->DeleteRecordAndNotify(view.recNo["Amber"]));
        QVERIFY(view.reg->DeleteRecordAndNotify(view.recNo["Cedar"]));
        // With every record deleted the subject drops to 0 and Delete is disabled.
        QCOMPARE(view.iface->Subject(), 0);
        QVERIFY(!view.iface->DeleteRecordAction()->isEnabled());
        QCOMPARE(view.iface->RecordList().CountLabel()->text(), QStringLiteral("0 animals"));
    }

    void chartSwitches()
    {
        SView view;
        view.Add({"Cedar", "Birch", "Amber<-Cedar,Birch"});
        view.Open();
        // The spy counts SettingsModified, which must fire once for each real change and never for
        // a choice that changes nothing.
        QSignalSpy modified(view.iface.data(), &CCmnThemedFormInterface::SettingsModified);
        CCmnComboBox* generations = view.iface->GenerationsComboBox();
        QVERIFY(generations->isVisibleTo(&view.window));
        // Index 3 holds the current "4", so choosing it changes nothing; index 1 holds "2", which
        // becomes generationsShown.
        QCOMPARE(generations->currentText(), QStringLiteral("4"));
        QCOMPARE(view.Cells(), 30);

        // The same number changes nothing; another rebuilds the chart.
        generations->setCurrentIndex(3);
        QCOMPARE(modified.count(), 0);
        auto before = view.iface->PedigreeForm();
        generations->setCurrentIndex(1);
        QCOMPARE(modified.count(), 1);
        QCOMPARE(view.settings->generationsShown, 2);
        // A new generation count replaces the form object, yet the list still selects the subject
        // afterwards.
        QVERIFY(view.iface->PedigreeForm() != before);
        QCOMPARE(view.Cells(), 6);
        QCOMPARE(view.ListRecNo(), view.iface->Subject());

        // Title, details and photo boxes come and go with their check boxes.
        QVERIFY(view.iface->TitleCheckBox()->isChecked());
        // A box id is positive while the box is shown and 0 when the form has none.
        QVERIFY(view.iface->PedigreeForm()->TitleBoxId() > 0);
        view.iface->TitleCheckBox()->setChecked(false);
        QCOMPARE(modified.count(), 2);
        QVERIFY(!view.settings->fHasTitle);
        QCOMPARE(view.iface->PedigreeForm()->TitleBoxId(), 0);
        view.iface->DetailsCheckBox()->setChecked(true);
        QVERIFY(view.settings->fHasDetails);
        QVERIFY(view.iface->PedigreeForm()->DetailsBoxId() > 0);
        QCOMPARE(modified.count(), 3);
        view.iface->TitleCheckBox()->setChecked(true);
        QVERIFY(view.iface->PedigreeForm()->TitleBoxId() > 0);
        QCOMPARE(view.iface->PhotoCheckBox()->text(), QStringLiteral("Photo"));
    }

    // A double click on a row shows that animal and opens its record, placed where
    // the dialog places itself.
    void doubleClickEditsTheRow()
    {
        SView view;
        view.Add({"Cedar", "Birch", "Amber<-Cedar,Birch"});
        view.Open(view.recNo["Cedar"]);
        // Gives the list a fixed width beside the chart, and processEvents applies it, before row
        // rectangles are taken for clicking.
        view.iface->Splitter()->setSizes({300, 900});
        QCoreApplication::processEvents();
        // The driver answers dialogs opened during the test; the callback records title and
        // placement, then rejects the dialog so nothing is saved.
        CTestDialogDriver dialogs;
        QString title;
        // Starts at (0, 0), so a dialog that is not a CCmnDialog leaves it there and fails the
        // comparison with (-1, -1).
        QPoint position(0, 0);
        dialogs.Then([&](QDialog& d) {
            title = d.windowTitle();
            if (auto* dialog = dynamic_cast<CCmnDialog*>(&d))
                position = dialog->WindowPlacement().Position();
            return CTestDialogDriver::Reject(d);
        });
        QListView* list = view.iface->RecordList().ListView();
        // Rows are sorted by name, so row 1 is Birch.
        const QPoint birch = list->visualRect(list->model()->index(1, 0)).center(); // Amber, Birch, Cedar
        // A single click selects the row first, then the double click opens its record.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, birch);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, birch);
        QCOMPARE(view.iface->Subject(), view.recNo["Birch"]);
        QCOMPARE(view.ListRecNo(), view.recNo["Birch"]);
        QVERIFY(SceneShows(view.Scene(), QStringLiteral("Birch")));
        // Exactly one dialog opened, and the driver met none it did not expect.
        QCOMPARE(dialogs.dialogClasses.size(), 1);
        QCOMPARE(title, QStringLiteral("%1 Details").arg(BioTermText(BioTerm_Animal, 0)));
        QCOMPARE(position, QPoint(-1, -1));
        QCOMPARE(dialogs.unexpected, 0);
    }

    // The record commands are named after the animal term; an "&" of a custom term
    // stays a character in the menus and on the buttons instead of a shortcut mark.
    void recordCommandTexts_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<QString>("deleteText");
        QTest::addColumn<QString>("deleteTip");
        QTest::newRow("plain") << "Ewe" << "New Ewe..." << "Delete Ewe..."
                               << "Permanently delete the displayed ewe from your data file";
        QTest::newRow("ampersand") << "Ox & Cow" << "New Ox && Cow..." << "Delete Ox && Cow..."
                                   << "Permanently delete the displayed ox & cow from your data file";
        // A tool tip would read the tag as formatting; it shows as typed.
        QTest::newRow("markup") << "<b>Ox</b>" << "New <b>Ox</b>..." << "Delete <b>Ox</b>..."
                                << "<p>Permanently delete the displayed &lt;b&gt;ox&lt;/b&gt; from your data file</p>";
    }

    void recordCommandTexts()
    {
        QFETCH(QString, term);
        QFETCH(QString, newText);
        QFETCH(QString, deleteText);
        QFETCH(QString, deleteTip);
        // The current terminology is saved and restored before any comparison, so a failing check
        // cannot leave the custom term in place for later tests.
        const CBioTerminologySettings saved = *BioTerminologySettings();
        CBioTerminologySettings custom;
        custom.SetSet(BioTerminology_Custom);
        custom.SetNeedsReload(false);
        custom.SetTerm(BioTerm_Animal, false, term);
        custom.MakeCurrent();
        QWidget parent;
        CBioRegThemedFormInterface iface(QString(), &parent);
        // UpdateTexts reads the terminology current at that moment; the texts it sets stay after
        // the saved terminology comes back.
        iface.UpdateTexts();
        saved.MakeCurrent();
        QCOMPARE(iface.NewRecordAction()->text(), newText);
        QCOMPARE(iface.DeleteRecordAction()->text(), deleteText);
        QCOMPARE(iface.DeleteRecordAction()->toolTip(), deleteTip);
    }

    void operations()
    {
        SView view;
        view.Open();
        // Lower case "pedigree" is neither accepted by CanOpen nor opened.
        QVERIFY(!view.iface->CanOpen(QStringLiteral("pedigree")));
        QVERIFY(!view.iface->Open(QStringLiteral("pedigree"), QStringLiteral("Pedigree")));
        // The refused open has let the form go already.
        QVERIFY(!view.iface->PedigreeForm());
        // After the refused open the interface holds no form and shows its empty page.
        QCOMPARE(view.iface->PageStack()->currentWidget(), static_cast<QWidget*>(view.iface->EmptyPage()));
        QVERIFY(view.iface->Open(QStringLiteral("PEDIGREE"), QStringLiteral("Pedigree")));
        QVERIFY(view.iface->PedigreeForm());

        QCOMPARE(view.iface->NewRecordAction()->text(), QStringLiteral("New Animal..."));
        QCOMPARE(view.iface->DeleteRecordAction()->text(), QStringLiteral("Delete Animal..."));
        const QList<CCmnInterfaceMenuItems> menus = view.iface->MenuItems();
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus[0].menuTitle, QStringLiteral("Record"));
        QCOMPARE(menus[1].menuTitle, QStringLiteral("View"));
        // The first View item reads "Hide Side Panel" because the side panel is shown at the
        // start.
        QCOMPARE(menus[1].items[0].action->text(), QStringLiteral("Hide Side Panel"));

        // Inactive: no scene, the empty page; active again: the chart is back.
        view.iface->SetActive(false);
        // While inactive the widget holds no screen scene; activating again rebuilds it.
        QVERIFY(!view.iface->SceneWidget()->Scene(CmnSceneContext_Screen));
        QCOMPARE(view.iface->PageStack()->currentWidget(), static_cast<QWidget*>(view.iface->EmptyPage()));
        view.iface->SetActive(true);
        QVERIFY(view.iface->SceneWidget()->Scene(CmnSceneContext_Screen));

        // Pan mode survives a rebuild.
        view.iface->PanButton()->click();
        QVERIFY(view.iface->PedigreeForm()->ClicksDisabled());
        view.iface->FormSettingsChanged();
        QVERIFY(view.iface->PedigreeForm()->ClicksDisabled());
        QVERIFY(view.iface->PanButton()->isChecked());

        view.iface->Close();
        QVERIFY(!view.iface->PedigreeForm());
        // Close drops the form and empties the component, while the caption given to Open remains.
        QCOMPARE(view.iface->Caption(), QStringLiteral("Pedigree"));
        QVERIFY(view.iface->Component().isEmpty());
    }

    void outputScenes()
    {
        SView view;
        view.Add({"Cedar", "Birch", "Amber<-Cedar,Birch"});
        view.Open(view.recNo["Amber"]);
        CCmnSceneWidget* widget = view.iface->SceneWidget();
        const auto screenForm = view.iface->PedigreeForm();
        const auto screenScene = view.iface->ScreenScene();
        // The chart is laid out on the printable page, clear of its edges, not over the
        // printer's margins.
        QCOMPARE(screenForm->Rect(), widget->InkRect());
        QVERIFY(widget->PageRect().contains(widget->InkRect()));
        QVERIFY(widget->PaperRect().contains(widget->PageRect()));

        for (const ECmnSceneContextFlags flags : {CmnSceneContext_Print, CmnSceneContext_Preview, CmnSceneContext_Save})
        {
            // Allocate creates the scene for this output context in the widget, and Populate then
            // fills it; Scene(flags) returns the scene allocated here.
            view.iface->Slot_scene_Allocate(widget, flags);
            const QSharedPointer<CCmnGraphicsScene> scene = widget->Scene(flags);
            QVERIFY(scene);
            view.iface->Slot_scene_Populate(scene.data(), flags);
            QVERIFY(SceneShows(scene.data(), QStringLiteral("Amber")));
            QVERIFY(SceneShows(scene.data(), QStringLiteral("Cedar")));
            // The drawn items may reach one unit past each page edge and no further.
            QVERIFY(widget->PageRect().adjusted(-1, -1, 1, 1).contains(scene->itemsBoundingRect()));
            // The on-screen chart is untouched.
            QCOMPARE(view.iface->PedigreeForm(), screenForm);
            QCOMPARE(view.iface->ScreenScene(), screenScene);

            // The output form is gone; clicking its boxes reaches nobody.
            QGraphicsView output(scene.data());
            output.resize(600, 450);
            output.fitInView(scene->sceneRect(), Qt::KeepAspectRatio);
            output.show();
            QVERIFY(QTest::qWaitForWindowExposed(&output));
            int clicked = 0;
            for (QGraphicsItem* item : scene->items())
            {
                auto* hover = dynamic_cast<CCmnGraphicsRectItemEx*>(item);
                // At most six visible boxes get a left and a right click; the check is that these
                // clicks on a scene whose form is gone cause no failure, and at least one box must
                // exist.
                if (!hover || !hover->isVisible() || clicked > 5)
                    continue;
                const QPoint at = output.mapFromScene(hover->sceneBoundingRect().center());
                QTest::mouseClick(output.viewport(), Qt::LeftButton, Qt::NoModifier, at);
                QTest::mouseClick(output.viewport(), Qt::RightButton, Qt::NoModifier, at);
                ++clicked;
            }
            QVERIFY(clicked > 0);
        }
    }
};

VORLIN_TEST_MAIN(BioRegThemedFormInterfaceUiTest)
#include "BioRegThemedFormInterfaceUiTest.moc"
