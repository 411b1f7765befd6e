// Record texts of any length reach the chart and the list without holding the program
// up: a box lays out only what it can show, while the stored value stays whole and is
// saved back byte for byte.
#include "support/VorlinTestUi.h"

#include <QElapsedTimer>
#include <QImage>

#include <algorithm>
#include <QFile>
#include <QGraphicsTextItem>
#include <QContextMenuEvent>
#include <QGraphicsView>
#include <QListView>
#include <QSettings>
#include <QTemporaryDir>

#include "app/document/CmnIOCompressor.h"
#include "app/document/Document.h"
#include "app/document/DocumentSettingsBundle.h"
#include "app/shell/AppStart.h"
#include "app/shell/DocumentWidget.h"
#include "app/shell/MainWindow.h"
#include "breeding/pedigree/BioRegPedigree.h"
#include "breeding/pedigree/BioRegThemedFormInterface.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegRecord.h"
#include "breeding/register/BioRegRecordGeneralTab.h"
#include "breeding/register/BioRegRecordTabDialog.h"
#include "common/forms/CmnFormBox.h"
#include "common/forms/CmnGraphicsRectItemEx.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/dates/CmnDate.h"
#include "common/forms/boxprops/CmnHighlight.h"
#include "common/printing/CmnGraphicsView.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnPreferenceHiddenSettings.h"
#include "common/text/CmnTextBound.h"

namespace
{
// The texts WriteDataFile gives the subject animal. An empty title or suffix is left unset rather
// than stored as an empty value.
struct SAnimal
{
    QString name;
    QString title;
    QString suffix;
};

// A file of one animal and its two parents, through the document's own save.
void WriteDataFile(const QString& path, const SAnimal& subject)
{
    CDocument document;
    document.ResetRegister(nullptr);
    const QSharedPointer<CBioReg> reg = document.Register();
    // The parents are added before the subject, and the record numbers returned here are what
    // SetParent links below. Their names do not start with "Amber", so the lookup after saving
    // finds only the subject.
    const int sire = reg->AddNewRecord(QStringLiteral("Sire"), true);
    const int dam = reg->AddNewRecord(QStringLiteral("Dam"), true);
    const int recNo = reg->AddNewRecord(subject.name, true);
    CBioRegRecord* animal = reg->Animal(recNo);
    animal->SetSex(1);
    reg->Animal(sire)->SetSex(1);
    // The dam alone gets sex 2, matching the parent side 2 it is set to below.
    reg->Animal(dam)->SetSex(2);
    if (!subject.title.isEmpty())
        animal->SetValue(BioRegField_Title, CmnDataType_String, subject.title);
    if (!subject.suffix.isEmpty())
        animal->SetValue(BioRegField_Suffix, CmnDataType_String, subject.suffix);
    reg->SetParent(recNo, 1, sire);
    reg->SetParent(recNo, 2, dam);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    CCmnIOCompressor compressor(&file);
    QVERIFY(compressor.open(QIODevice::WriteOnly));
    // Save returns an empty string on success. The settings sections it writes come from a
    // default-constructed bundle.
    QCOMPARE(document.Save(nullptr, path, &compressor, SaveDocumentSections(CDocumentSettingsBundle())), QString());
}

// Collects the plain text of each visible text item. scene->items() lists items at every depth of
// nesting, so text inside boxes is counted too. Hidden items are skipped, so only text that is
// laid out for showing is checked.
QStringList SceneTexts(QGraphicsScene* scene)
{
    QStringList texts;
    for (QGraphicsItem* item : scene->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
            if (text->isVisible())
                texts.append(text->toPlainText());
    return texts;
}

// A text of about length characters: one word, or words of a few letters.
QString LongText(int length, bool words)
{
    // Worked example: LongText(12, true) appends "Amber " twice and stops at 12 characters, so
    // truncate changes nothing. LongText(7, false) builds "AmberAmber" and truncates it to
    // "AmberAm".
    const QString unit = words ? QStringLiteral("Amber ") : QStringLiteral("Amber");
    QString text;
    // The loop can overshoot length by up to one unit before the truncate, hence the extra room
    // reserved.
    text.reserve(length + unit.size());
    while (text.size() < length)
        text += unit;
    text.truncate(length);
    return text;
}
} // namespace

class CLongRecordTextUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        AppStartup();
        AppCreateSettings();
    }

    void cleanupTestCase() { AppDestroySettings(); }

    void init()
    {
        // Settings are cleared for each test, so any "mainwindow/opening" key seen later was
        // written by this test's own load.
        QSettings().clear();
        CCmnPreferenceHiddenSettings::Get()->SetAll(QVariantHash());
        // Resetting the pointer deletes the previous QTemporaryDir, which removes its folder, so
        // each test function writes into a fresh, empty directory.
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
    }


    void longTextsOpenAndSaveWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("suffix");
        // Both million-character texts are built once for all rows. "word" has no spaces, so it
        // gives no place to break a line; "words" has a space every six characters.
        const QString word = LongText(1000000, false);
        const QString words = LongText(1000000, true);
        QTest::newRow("name of one word") << word << QString() << QString();
        QTest::newRow("name of words") << words << QString() << QString();
        // The short name "Amberley" keeps both the chart check and the saved-record lookup by the
        // "Amber" prefix working while the long texts sit in the title and suffix.
        QTest::newRow("title and suffix") << QStringLiteral("Amberley") << words << word;
    }

    // A file whose animal has texts of a million characters opens in the main window
    // with the chart and the list drawn; each box and row holds only what it can show,
    // and saving writes the texts back whole.
    void longTextsOpenAndSaveWhole()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, suffix);
        const QString path = m_dir->filePath(QStringLiteral("long.vor"));
        WriteDataFile(path, {name, title, suffix});

        CMainWindow window;
        window.resize(1280, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The timer spans the load, one pass of events and the grab. Its result is only logged,
        // never asserted.
        QElapsedTimer timer;
        timer.start();
        QVERIFY(window.LoadDocument(path, 0));
        // One pass of the event loop lets events posted during the load run before the window is
        // grabbed.
        QCoreApplication::processEvents();
        const QImage shot = window.grab().toImage();
        qInfo("opened and drawn in %lld ms", timer.elapsed());
        QVERIFY(!shot.isNull());
        QVERIFY(!QSettings().contains(QStringLiteral("mainwindow/opening")));

        // The animal (first by name) is the chart's subject, and the view shows it.
        CBioRegThemedFormInterface* chart = window.DocumentWidget()->PedigreeInterface();
        const CBioRegRecord* subject = window.Document()->Register()->Animal(chart->Subject());
        QVERIFY(subject);
        QCOMPARE(subject->Name(), name);
        CCmnPrintPreviewGraphicsView* view = chart->SceneWidget()->View();
        QVERIFY(view->isVisibleTo(&window));
        const QImage viewShot = view->viewport()->grab().toImage();
        QSet<QRgb> colours;
        // Every third pixel in each direction is sampled. More than four distinct colours is taken
        // as a drawn chart rather than an empty view.
        for (int y = 0; y < viewShot.height(); y += 3)
            for (int x = 0; x < viewShot.width(); x += 3)
                colours.insert(viewShot.pixel(x, y));
        QVERIFY2(colours.size() > 4, "the view shows no chart");
        const QStringList texts = SceneTexts(view->scene());
        QVERIFY(std::any_of(texts.cbegin(), texts.cend(),
                            [](const QString& text) { return text.contains(QStringLiteral("Amber")); }));
        // Every visible text item, not just one, must stay within 16384 characters, however long
        // the stored text is.
        for (const QString& text : texts)
            QVERIFY2(text.size() <= 16384, qPrintable(QStringLiteral("a box laid out %1 characters").arg(text.size())));

        // The list shows the start of the name in its row.
        QListView* list = chart->RecordList().ListView();
        // Only row 0 of the list's model is read. It must fit CmnShownLineChars and still begin
        // with the name's start.
        const QString row = list->model()->index(0, 0).data().toString();
        QVERIFY(row.size() <= CmnShownLineChars);
        QVERIFY(row.startsWith(QStringLiteral("Amber")));

        // Saved whole, byte for byte.
        const QString savedPath = m_dir->filePath(QStringLiteral("saved.vor"));
        QVERIFY(window.SaveToFile(savedPath, false));
        CDocument saved;
        QFile file(savedPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        CCmnIOCompressor compressor(&file);
        QVERIFY(compressor.open(QIODevice::ReadOnly));
        QHash<QString, QByteArray> sections;
        // Load also fills the sections hash. An empty returned string means it succeeded.
        QCOMPARE(saved.Load(nullptr, nullptr, nullptr, savedPath, &compressor, &sections), QString());
        const CBioRegRecord* again = nullptr;
        // The loop keeps the last record whose name starts with "Amber". The parents are "Sire"
        // and "Dam", so only the subject can match.
        for (const int recNo : saved.Register()->UsedRecNos())
            if (saved.Register()->Animal(recNo)->Name().startsWith(QStringLiteral("Amber")))
                again = saved.Register()->Animal(recNo);
        QVERIFY(again);
        QCOMPARE(again->Name(), name);
        QCOMPARE(again->Title(), title);
        QCOMPARE(again->Suffix(), suffix);
    }

    // The title box's menu names the animal in a line a menu can show, and its animal
    // window, closed with OK untouched, keeps the whole name.
    void menuAndAnimalWindowKeepTheName()
    {
        const QString name = LongText(1000000, true);
        const QString path = m_dir->filePath(QStringLiteral("long.vor"));
        WriteDataFile(path, {name, QString(), QString()});
        CMainWindow window;
        window.resize(1280, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.LoadDocument(path, 0));
        CBioRegThemedFormInterface* chart = window.DocumentWidget()->PedigreeInterface();
        const int subject = chart->Subject();

        // The title box is found through the form's TitleBoxId. Its hover item's scene rectangle
        // gives the point to right-click.
        const QSharedPointer<CCmnFormBox> title = chart->PedigreeForm()->Box(chart->PedigreeForm()->TitleBoxId());
        QVERIFY(title);
        QGraphicsView* view = chart->SceneWidget()->View();
        const QRectF rect = title->HoverItem()->sceneBoundingRect();
        // With zero margins this scrolls just enough to bring the box into the viewport, so the
        // point mapped next lies on it.
        view->ensureVisible(rect, 0, 0);
        const QPoint point = view->mapFromScene(rect.center());
        CTestMenuPick pick;
        CTestMessageBoxAnswerer unexpectedBoxes;
        CTestDialogDriver dialogs;
        QString shownName;
        bool fShown = false;
        // If page 0 is not the general tab, the dialog is rejected. Otherwise the callback records
        // whether the name edit was shown with some width and what text it held, then accepts
        // without editing.
        dialogs.Then([&](QDialog& dialog) {
            auto* tab = qobject_cast<CBioRegRecordGeneralTab*>(static_cast<CBioRegRecordTabDialog&>(dialog).Page(0));
            if (!tab)
                return int(QDialog::Rejected);
            fShown = dialog.isVisible() && tab->NameEdit()->isVisible() && tab->NameEdit()->width() > 0;
            shownName = tab->NameEdit()->text();
            return CTestDialogDriver::Accept(dialog);
        });
        // Its start and its end about one ellipsis, 99 characters of it in all.
        const QString entry = QStringLiteral("Edit %1\u2026%2...").arg(name.left(66), name.right(33));
        pick.Choose(entry);
        QTest::mousePress(view->viewport(), Qt::RightButton, Qt::NoModifier, point);
        QTest::mouseRelease(view->viewport(), Qt::RightButton, Qt::NoModifier, point);
        // If the right-button press and release opened no menu, a context-menu event is sent
        // straight to the viewport so the menu still appears.
        if (pick.shown == 0)
        {
            QContextMenuEvent request(QContextMenuEvent::Mouse, point, view->viewport()->mapToGlobal(point));
            QApplication::sendEvent(view->viewport(), &request);
        }
        // The first entry of the menu must match the expected text exactly, ellipses included.
        QCOMPARE(pick.entries.value(0), entry);
        // Exactly one dialog must have opened, with no unexpected dialogs or message boxes.
        QCOMPARE(dialogs.dialogClasses.size(), 1);
        QCOMPARE(dialogs.unexpected, 0);
        QCOMPARE(unexpectedBoxes.shown.size(), 0);
        QVERIFY(fShown);
        // Only the first 100 characters of what the edit showed are compared with the start of the
        // name.
        QVERIFY(name.startsWith(shownName.left(100)));
        // Accepting the untouched dialog must leave the register's copy of the name whole, all
        // million characters.
        QCOMPARE(window.Document()->Register()->Animal(subject)->Name(), name);
    }

private:
    QScopedPointer<QTemporaryDir> m_dir;
};

VORLIN_TEST_MAIN(CLongRecordTextUiTest)
#include "LongRecordTextUiTest.moc"
