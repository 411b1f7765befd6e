// The pedigree chart in the main window, used as a breeder would: a data file is
// opened, the chart of the remembered animal is shown and grabbed from the window,
// the list and the chart's switches are used, and the view comes back as it was left.
#include "support/VorlinTestUi.h"

#include <QAction>
#include <QFile>
#include <QGraphicsTextItem>
#include <QImage>
#include <QItemSelectionModel>
#include <QListView>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include "app/document/CmnIOCompressor.h"
#include "app/document/Document.h"
#include "app/document/DocumentSettingsBundle.h"
#include "app/shell/AppStart.h"
#include "app/shell/DocumentWidget.h"
#include "app/shell/MainWindow.h"
#include "breeding/pedigree/BioRegPedigree.h"
#include "breeding/pedigree/BioRegPedigreeSettings.h"
#include "breeding/pedigree/BioRegPedigreeStickyState.h"
#include "breeding/pedigree/BioRegThemedFormInterface.h"
#include "breeding/register/BioReg.h"
#include "common/dates/CmnDate.h"
#include "common/forms/boxprops/CmnHighlight.h"
#include "common/printing/CmnGraphicsScene.h"
#include "common/printing/CmnGraphicsView.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnPreferenceHiddenSettings.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnSplitter.h"

namespace
{
// A data file written through the document's own save: "child<-sire,dam" lines,
// parents named before their children. The record numbers by name go to *recNos.
void WriteDataFile(const QString& path, const QStringList& lines, QHash<QString, int>* recNos)
{
    // The register is reset before Register() is taken, so the records added below go into the
    // register that this document saves.
    CDocument document;
    document.ResetRegister(nullptr);
    const QSharedPointer<CBioReg> reg = document.Register();
    for (const QString& line : lines)
    {
        const QStringList parts = line.split(QStringLiteral("<-"));
        // Each record number is stored by name so later lines can name it as a parent; a parent
        // must come on an earlier line, because QHash::value returns 0 for a name it doesn't hold
        // yet.
        const int recNo = reg->AddNewRecord(parts[0], true);
        recNos->insert(parts[0], recNo);
        if (parts.size() > 1)
        {
            const QStringList parents = parts[1].split(QLatin1Char(','));
            // Slot 1 gets the first name after "<-" and slot 2 the second; for a one-parent line
            // such as "Bramble<-Duke", slot 2 gets whatever the hash returns for a missing name,
            // which is 0 when nothing is stored.
            reg->SetParent(recNo, 1, recNos->value(parents[0]));
            reg->SetParent(recNo, 2, recNos->value(parents.value(1)));
        }
    }
    QFile file(path);
    // A failed QVERIFY here only returns from this helper; the calling test goes on running after
    // a failure.
    QVERIFY(file.open(QIODevice::WriteOnly));
    {
        // The compressor lives in its own block, so it is destroyed while the file is still open,
        // before file.close() below.
        CCmnIOCompressor compressor(&file);
        QVERIFY(compressor.open(QIODevice::WriteOnly));
        // Save reports failure as error text, so an empty QString is the only result accepted.
        QCOMPARE(document.Save(nullptr, path, &compressor, SaveDocumentSections(CDocumentSettingsBundle())),
                 QString());
    }
    file.close();
}

// Hidden text items are skipped, so text that sits in the scene but is not drawn is not counted as
// shown.
QStringList SceneTexts(QGraphicsScene* scene)
{
    QStringList texts;
    for (QGraphicsItem* item : scene->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
            if (text->isVisible())
                texts.append(text->toPlainText());
    return texts;
}

CBioRegThemedFormInterface* Chart(CMainWindow& window)
{
    // Meaningful only after LoadDocument has given the window a document widget.
    return window.DocumentWidget()->PedigreeInterface();
}
} // namespace

class CMainWindowChartUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Runs once before all tests; the settings created here are destroyed in cleanupTestCase
        // after the last test.
        AppStartup();
        AppCreateSettings();
    }

    void cleanupTestCase() { AppDestroySettings(); }

    void init()
    {
        // Both stores are emptied before each test so a subject or view state remembered by an
        // earlier test is not carried over.
        QSettings().clear();
        CCmnPreferenceHiddenSettings::Get()->SetAll(QVariantHash());
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        m_path = m_dir->filePath(QStringLiteral("herd.vor"));
        // The herd: Duke and Clover have no parents, Bramble is out of Duke, Oakley is out of
        // Bramble and Clover, Aaron stands alone, and Willow is out of Duke and Clover.
        WriteDataFile(m_path,
                      {"Duke", "Bramble<-Duke", "Clover", "Oakley<-Bramble,Clover", "Aaron", "Willow<-Duke,Clover"},
                      &m_recNo);
    }

    void openedFileShowsTheChart()
    {
        // The file was left showing Oakley.
        int subject = m_recNo["Oakley"];
        // The remembered subject is set before the window exists, so it is already in place when
        // LoadDocument runs.
        CCmnPreferenceHiddenSettings::Get()->ExchangeInt(false, QStringLiteral("herd_aniped_subjectrecno"), subject, -1);
        CMainWindow window;
        window.resize(1280, 800);
        window.show();
        // Waiting for the window to be exposed lets grab() below capture a painted window rather
        // than an empty one.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.LoadDocument(m_path, 0));
        CBioRegThemedFormInterface* chart = Chart(window);
        QCOMPARE(chart->Subject(), m_recNo["Oakley"]);
        // The list's selection must follow the chart's subject, so both report Oakley.
        QCOMPARE(chart->RecordList().SelectionChangedRecNo(), m_recNo["Oakley"]);

        // What the window shows: the chart is drawn in the view...
        QCoreApplication::processEvents();
        const QImage shot = window.grab().toImage();
        QVERIFY(!shot.isNull());
        CCmnPrintPreviewGraphicsView* view = chart->SceneWidget()->View();
        QVERIFY(view->isVisibleTo(&window));
        const QImage viewShot = view->viewport()->grab().toImage();
        // Every third pixel across and down is sampled; more than four distinct colours is taken
        // to mean the chart was drawn, since a blank viewport gives only a few.
        QSet<QRgb> colours;
        for (int y = 0; y < viewShot.height(); y += 3)
            for (int x = 0; x < viewShot.width(); x += 3)
                colours.insert(viewShot.pixel(x, y));
        QVERIFY2(colours.size() > 4, "the view shows no chart");

        // ...with the subject and its ancestors in their cells.
        QGraphicsScene* scene = view->scene();
        // The view must be showing the chart's screen scene, not some other scene.
        QCOMPARE(scene, static_cast<QGraphicsScene*>(chart->ScreenScene().data()));
        const QString texts = SceneTexts(scene).join(QLatin1Char('\n'));
        for (const char* name : {"Oakley", "Bramble", "Clover", "Duke"})
            QVERIFY2(texts.contains(QLatin1String(name)), name);
        // Willow is Oakley's aunt, not an ancestor, so her name must not appear in Oakley's chart.
        QVERIFY(!texts.contains(QStringLiteral("Willow")));
        // Nodes minus one leaves the ancestor cells; 30 = 2+4+8+16 is four full generations,
        // counted even though this herd fills only some of them.
        QCOMPARE(chart->PedigreeForm()->Panel()->Nodes().size() - 1, 30);

        // Another animal chosen in the list is remembered for the next opening.
        QListView* list = chart->RecordList().ListView();
        // match searches from row 0 and stops at the first row whose text is exactly "Willow".
        const QModelIndexList rows = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole,
                                                          QStringLiteral("Willow"), 1, Qt::MatchExactly);
        QCOMPARE(rows.size(), 1);
        // Only the selection is changed, so the chart must take its new subject from the list's
        // selection.
        list->selectionModel()->select(rows[0], QItemSelectionModel::ClearAndSelect);
        QCOMPARE(chart->Subject(), m_recNo["Willow"]);
        QVERIFY(SceneTexts(chart->ScreenScene().data()).join(QLatin1Char('\n')).contains(QStringLiteral("Willow")));
        window.CloseDocument();
        QVERIFY(!window.HasDocument());
        // Reopening the same file in the same window must show Willow, the animal chosen last.
        QVERIFY(window.LoadDocument(m_path, 0));
        QCOMPARE(Chart(window)->Subject(), m_recNo["Willow"]);
    }

    void firstAnimalWhenNoneRemembered()
    {
        CMainWindow window;
        QVERIFY(window.LoadDocument(m_path, 0));
        // Duke was written first, but the chart opens on Aaron, whose name sorts first.
        QCOMPARE(Chart(window)->Subject(), m_recNo["Aaron"]);
    }

    void deletingTheSubject()
    {
        CMainWindow window;
        QVERIFY(window.LoadDocument(m_path, 0));
        CBioRegThemedFormInterface* chart = Chart(window);
        chart->ShowRecord(m_recNo["Clover"]);
        CTestMessageBoxAnswerer answerer;
        // Yes is queued for the confirmation box; exactly one box must be shown for the delete to
        // go ahead.
        answerer.Answer(QMessageBox::Yes);
        chart->DeleteRecordAction()->trigger();
        QCOMPARE(answerer.shown.size(), 1);
        QVERIFY(!window.Document()->Register()->GetRecord(m_recNo["Clover"]));
        // After Clover is removed, the chart must move to some other existing record and the list
        // must select that same record.
        QVERIFY(chart->Subject() > 0);
        QCOMPARE(chart->RecordList().SelectionChangedRecNo(), chart->Subject());
        QVERIFY(window.Document()->IsModified());
    }

    void switchesMarkTheFileModified()
    {
        {
            CMainWindow window;
            QVERIFY(window.LoadDocument(m_path, 0));
            CDocumentWidget* widget = window.DocumentWidget();
            CBioRegThemedFormInterface* chart = Chart(window);
            QVERIFY(!widget->IsSettingsModified());
            // Index 5 is "6" generations, which gives 2+4+8+16+32+64 = 126 ancestor cells.
            chart->GenerationsComboBox()->setCurrentIndex(5);
            QVERIFY(widget->IsSettingsModified());
            QCOMPARE(chart->PedigreeForm()->Panel()->Nodes().size() - 1, 126);
            chart->DetailsCheckBox()->setChecked(true);
            QVERIFY(chart->PedigreeForm()->DetailsBoxId() > 0);
            // Saving writes the switches into the file and clears the settings-modified flag.
            QVERIFY(window.SaveToFile(m_path, false));
            QVERIFY(!widget->IsSettingsModified());
        }
        // The chart's settings travel with the file.
        CMainWindow window;
        QVERIFY(window.LoadDocument(m_path, 0));
        CBioRegThemedFormInterface* chart = Chart(window);
        QCOMPARE(chart->Settings()->generationsShown, 6);
        QCOMPARE(chart->GenerationsComboBox()->currentText(), QStringLiteral("6"));
        QVERIFY(chart->DetailsCheckBox()->isChecked());
        QVERIFY(chart->PedigreeForm()->DetailsBoxId() > 0);
        // A switch changed after reopening marks the file modified again, so the flag works on a
        // loaded file too.
        chart->TitleCheckBox()->setChecked(false);
        QVERIFY(window.DocumentWidget()->IsSettingsModified());
    }

    void viewStatePersists()
    {
        QList<int> sizes;
        {
            CMainWindow window;
            window.resize(1280, 800);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QVERIFY(window.LoadDocument(m_path, 0));
            CBioRegThemedFormInterface* chart = Chart(window);
            QVERIFY(chart->IsSidePanelVisible());
            QAction* toggle = chart->SidePanelToggleAction();
            QVERIFY(window.MenuByName(QStringLiteral("View"))->actions().contains(toggle));
            QCOMPARE(toggle->text(), QStringLiteral("Hide Side Panel"));
            toggle->trigger();
            QVERIFY(!chart->SidePanel()->isVisible());
            QCOMPARE(toggle->text(), QStringLiteral("Show Side Panel"));
            // Handle 1 of the splitter is dragged 50 pixels, and the sizes that result are kept
            // for comparison after reopening.
            TestDragSplitterHandle(chart->Splitter(), 1, 50);
            sizes = chart->Splitter()->sizes();
        }
        CMainWindow window;
        window.resize(1280, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.LoadDocument(m_path, 0));
        CBioRegThemedFormInterface* chart = Chart(window);
        QVERIFY(!chart->IsSidePanelVisible());
        QVERIFY(!chart->SidePanel()->isVisible());
        QCOMPARE(chart->SidePanelToggleAction()->text(), QStringLiteral("Show Side Panel"));
        // The list keeps the width the user gave it.
        QCOMPARE(chart->Splitter()->sizes().value(0), sizes.value(0));
    }

private:
    // Replaced in each init; resetting the pointer deletes the previous QTemporaryDir, which
    // removes its directory.
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_path;
    // Filled by WriteDataFile in each init; the names are the same every time, so entries are
    // overwritten rather than added.
    QHash<QString, int> m_recNo;
};

VORLIN_TEST_MAIN(CMainWindowChartUiTest)
#include "MainWindowChartUiTest.moc"
