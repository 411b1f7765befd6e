// The export and print of a register's data columns as the user meets them: the
// remembered column choice, the table written record by record, File > Export Data
// from the file dialog to the file on disk, the export wizard's pages whole on the
// screen, and the print preview of the table.
#include "support/VorlinTestUi.h"

#include <QFile>
#include <QAbstractButton>
#include <QFileDialog>
#include <QRegularExpression>
#include <QToolBar>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include "common/exchange/CmnExportTableController_CSV.h"
#include "common/exchange/CmnImportExportCSVWizardBase.h"
#include "common/exchange/CmnImportExportTextEncodingBasePanel.h"
#include "common/exchange/CmnRegExportCols.h"
#include "common/exchange/CmnRegExportColsPanel.h"
#include "common/exchange/CmnRegExportData.h"
#include "common/printing/CmnPrintPreviewDialog.h"
#include "common/register/CmnRegFieldsSettings.h"
#include "common/register/CmnRegUserField.h"
#include "common/register/RegFixture.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnPreferenceHiddenSettings.h"
#include "common/printing/CmnPrintPreviewWidget.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnListWidget.h"

namespace
{
enum
{
    Born = -103, // a detail field, used on the chart
    Colour = 1, // user fields: used, used, used nowhere
    Weight = 2,
    Notes = 3,
};

CCmnRegFieldContexts UsedOnChart()
{
    CCmnRegFieldContexts contexts;
    contexts.Set(1, true);
    return contexts;
}

class CExportReg : public CTestReg
{
public:
    // colours: the Colour of each animal in turn; the usual ones when empty. The
    // Colour field goes by colourName.
    explicit CExportReg(int animals = 3, const QStringList& colours = QStringList(),
                        const QString& colourName = QString("Colour"))
    {
        CCmnRegFieldsSettings s;
        s.AddDetailSystemField(CCmnRegDetailSystemField(Born, CCmnRegFieldConf(CmnRegFieldType_Date, 0), UsedOnChart()));
        CCmnRegUserFieldList users;
        users.Add(colourName, CCmnRegUserField(Colour, CCmnRegFieldConf(), UsedOnChart()));
        users.Add("Weight", CCmnRegUserField(Weight, CCmnRegFieldConf(CmnRegFieldType_Integer, 0), UsedOnChart()));
        users.Add("Notes", CCmnRegUserField(Notes, CCmnRegFieldConf(), CCmnRegFieldContexts()));
        s.SetUserFields(users);
        s.SetFieldOrder({Weight, Born, Colour, Notes});
        SetFieldsSettings(s, false);
        for (int i = 1; i <= animals; ++i)
        {
            CCmnRegRecord* record = GetRecord(Add(QString("Animal %1").arg(i)));
            const QString colour = i <= colours.size() ? colours.at(i - 1)
                                                       : i == 1 ? QString("Red, \"roan\"") : QString("Black");
            record->SetValue(Colour, CmnDataType_String, colour);
            if (i != 2)
                record->SetValue(Weight, CmnDataType_Integer, 400 + i);
            record->SetValue(Born, CmnDataType_Date,
                             QVariant::fromValue(CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, i, 5, 2020)));
        }
    }
    QString DetailFieldName(int fieldId, bool) const override { return fieldId == Born ? "Born" : QString(); }
};

QString Stored(const QString& key)
{
    QString value;
    CCmnPreferenceHiddenSettings::Get()->ExchangeString(true, key, value, QString("<none>"));
    return value;
}

void Store(const QString& key, QString value)
{
    CCmnPreferenceHiddenSettings::Get()->ExchangeString(false, key, value, QString());
}


// UTF-8 without a mark, lines ending in LF: the files the tests compare byte for byte.
TCmnAutomaticOrCustom<CCmnTextEncoding> Utf8Lines()
{
    TCmnAutomaticOrCustom<CCmnTextEncoding> encoding;
    encoding.automatic.charset = "UTF-8";
    encoding.automatic.lineEndings = "LF";
    encoding.automatic.fBom = false;
    return encoding;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
} // namespace

class CmnRegExportDataUiTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        CCmnApplicationDescriptor descriptor;
        descriptor.SetApplicationName("Vorlin");
        CmnPublishAppDescriptor(descriptor);
        if (!CCmnPreferenceHiddenSettings::Get())
            CCmnPreferenceHiddenSettings::Create();
    }
    void init() { CCmnPreferenceHiddenSettings::Get()->SetAll(QVariantHash()); }

    void loadChoice_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QList<int>>("expected");
        const QList<int> defaults{-1, Weight, Born, Colour}; // Notes is used nowhere
        // The fields of this register as a choice saved from it remembers them.
        const QString these("-1:ID,2:Weight,-103:Born,1:Colour,3:Notes");
        QTest::newRow("nothing stored") << QString("<none>") << QString("<none>") << defaults;
        QTest::newRow("stored order, repeats kept, junk dropped")
            << QString("2,x,-1,2") << these << QList<int>{Weight, -1, Weight};
        QTest::newRow("a deleted field drops out") << QString("3,77,1") << these << QList<int>{Notes, Colour};
        QTest::newRow("none left") << QString("77,78") << these << defaults;
        QTest::newRow("cleared") << QString("") << these << defaults;
        // A choice made from another file, or from this one before fields were added:
        // the fields it never offered are not ones the user left out, and come as the
        // default choice has them, after the remembered ones.
        QTest::newRow("fields left out stay out") << QString("1,-1") << these << QList<int>{Colour, -1};
        QTest::newRow("another file's fields of the same ids")
            << QString("1,-1") << QString("-1:ID,1:Reg,2:Breeder,3:Notes")
            << QList<int>{Colour, -1, Weight, Born};
        QTest::newRow("a field added since") << QString("-1") << QString("-1:ID,2:Weight,1:Colour,3:Notes")
                                             << QList<int>{-1, Born};
        QTest::newRow("remembered without its offered fields")
            << QString("3,1") << QString("<none>") << QList<int>{Notes, Colour, -1, Weight, Born};
    }
    void loadChoice()
    {
        QFETCH(QString, stored);
        QFETCH(QString, offered);
        QFETCH(QList<int>, expected);
        CExportReg reg;
        if (stored != "<none>")
            Store("exportdatacolumns_fields", stored);
        if (offered != "<none>")
            Store("exportdatacolumns_offered", offered);
        Store("exportdatacolumns_dateformat", "yyyy");
        CCmnRegExportCols choice;
        CCmnRegExportCols::LoadChoice(choice, "exportdatacolumns", reg);
        QCOMPARE(choice.fieldIds, expected);
        QCOMPARE(choice.dateFormat, QString("yyyy"));
        // The other command's choice is its own.
        CCmnRegExportCols print;
        CCmnRegExportCols::LoadChoice(print, "printdatacolumns", reg);
        QCOMPARE(print.dateFormat, QString());
    }

    void saveChoice()
    {
        CExportReg reg;
        CCmnRegExportCols choice;
        choice.fieldIds = {Colour, -1};
        choice.dateFormat = "dd/mm/yyyy";
        CCmnRegExportCols::SaveChoice(choice, "printdatacolumns", reg);
        CCmnRegExportCols::SaveChoice(choice, QString(), reg); // no prefix, nothing stored
        QCOMPARE(Stored("printdatacolumns_fields"), QString("1,-1"));
        QCOMPARE(Stored("printdatacolumns_dateformat"), QString("dd/mm/yyyy"));
        QCOMPARE(Stored("printdatacolumns_offered"), QString("-1:ID,2:Weight,-103:Born,1:Colour,3:Notes"));
        QCOMPARE(Stored("_fields"), QString("<none>"));
        // Saved and loaded again, the fields left out stay out.
        CCmnRegExportCols loaded;
        CCmnRegExportCols::LoadChoice(loaded, "printdatacolumns", reg);
        QCOMPARE(loaded, choice);
    }

    // Every record in ascending record number, left-out ids skipped, dates in the
    // chosen format.
    void exportTable()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("table.txt");
        CExportReg reg(3);
        CCmnRegExportCols choice;
        choice.fieldIds = {-1, Weight, 99, Born, Colour};
        choice.dateFormat = "yyyy";
        {
            TCmnAutomaticOrCustom<CCmnCSVFormat> format;
            format.automatic.SetCommaSeparated(true);
            format.automatic.chQuote = QChar();
            CCmnExportTableController_CSV controller("Export", nullptr);
            QVERIFY(controller.Open(path, Utf8Lines(), format));
            CmnRegExportTable(reg, controller, choice);
            QCOMPARE(controller.ErrorText(), QString());
        }
        // Without a quote character only the value that holds the separator is
        // enclosed, so that its row keeps its columns.
        QCOMPARE(ReadAll(path), QByteArray("ID,Weight,Born,Colour\n"
                                           "1,401,2020,\"Red, \"\"roan\"\"\"\n"
                                           "2,,2020,Black\n"
                                           "3,403,2020,Black\n"));
    }

    // Where the chosen format cannot write a value so that it reads back, the export
    // writes it as asked and says so: for each cause how many, where the first
    // stands and what to choose instead. With quotes escaped by a backslash a value
    // that ends in one swallows its closing quote; a backslash elsewhere is read as
    // an escape by programs that take every backslash for one. Doubled quotes say
    // nothing.
    void unreadableValues_data()
    {
        QTest::addColumn<QString>("settings"); // the format's settings text
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("colours");
        QTest::addColumn<QString>("warning");
        const QString backslash("\",1,comma,#,1,1");
        const QString doubled("\",0,comma,#,1,1");
        const QString tail = "With embedded quotes escaped with \\, such a value cannot be written so that it reads "
                             "back: its closing quote reads as an escaped quote, so that the value runs on into the "
                             "cells and lines after it when the file is read again. The first is in the ";
        const QString inside = "With embedded quotes escaped with \\, programs that take every backslash for an escape "
                               "character, as Python's csv module does, drop it and keep the character after it as it "
                               "stands, so that such a value loses its backslash or runs on into the next cell when "
                               "they read the file; Vorlin reads it back as written. The first is in the ";
        QTest::newRow("a caption of the header line ends in one")
            << backslash << "Path\\" << QStringList{"Red", "Black", "Grey"}
            << "One value ends in a backslash (\\). " + tail
                   + "Path\\ column of record 1 of the file [table.txt]. To keep them, export again with embedded "
                     "quotes doubled.";
        QTest::newRow("a caption with a % in it")
            << backslash << "Fat %2" << QStringList{"Red", "Black", "C:\\"}
            << "One value ends in a backslash (\\). " + tail
                   + "Fat %2 column of record 4 of the file [table.txt]. To keep them, export again with embedded "
                     "quotes doubled.";
        QTest::newRow("backslash escapes, two values end in one")
            << backslash << "Colour" << QStringList{"Red", "C:\\", "Grey \\ "}
            << "2 values end in a backslash (\\). With embedded quotes escaped with \\, such a value cannot be "
               "written so that it reads back: its closing quote reads as an escaped quote, so that the value runs "
               "on into the cells and lines after it when the file is read again. The first is in the Colour column "
               "of record 3 of the file [table.txt]. To keep them, export again with embedded quotes doubled.";
        QTest::newRow("backslash escapes, backslashes inside values")
            << backslash << "Colour" << QStringList{"a\\b", "\\\"x\\\"", "Black"}
            << "2 values are written with a backslash (\\). " + inside
                   + "Colour column of record 2 of the file [table.txt]. To keep them, export again with embedded "
                     "quotes doubled.";
        QTest::newRow("backslash escapes, no quote character, a backslash inside")
            << "none,1,comma,#,1,1" << "Colour" << QStringList{"Red", "Black", "C:\\dogs"}
            << "One value is written with a backslash (\\). " + inside
                   + "Colour column of record 4 of the file [table.txt]. To keep them, export again with embedded "
                     "quotes doubled.";
        QTest::newRow("both backslash causes, one paragraph each")
            << backslash << "Colour" << QStringList{"a\\b", "C:\\", "Black"}
            << "One value ends in a backslash (\\). " + tail
                   + "Colour column of record 3 of the file [table.txt]. To keep them, export again with embedded "
                     "quotes doubled.\n\nOne value is written with a backslash (\\). " + inside
                   + "Colour column of record 2 of the file [table.txt]. To keep them, export again with embedded "
                     "quotes doubled.";
        QTest::newRow("doubled quotes") << doubled << "Path\\" << QStringList{"Red", "C:\\", "Grey"} << QString();
        QTest::newRow("no quote character, doubled")
            << "none,0,comma,#,1,1" << "Path\\" << QStringList{"Red, \"roan\"", "C:\\", "#1"} << QString();
        // Every value, the header line's too, is enclosed in the separator.
        QTest::newRow("quote same as separator")
            << "comma,0,comma,#,1,1" << "Colour" << QStringList{"Red", "Black", "Grey"}
            << "8 values are written with , as separator and as quote. A reader cannot tell the two apart, so that "
               "such a value is split into other cells or runs on into them when the file is read again. The first "
               "is in the ID column of record 1 of the file [table.txt]. To keep them, export again with a separator "
               "and a quote character that differ.";
        QTest::newRow("quote same as comment character")
            << "#,0,comma,#,1,1" << "Colour" << QStringList{"Red", "Black", "Grey"}
            << "4 lines begin with the comment character #. A line that begins with it is read as a comment and left "
               "out when the file is read again. The first is in the ID column of record 1 of the file [table.txt]. "
               "To keep them, export again with a quote character and a separator other than #.";
    }
    void unreadableValues()
    {
        QFETCH(QString, settings);
        QFETCH(QString, caption);
        QFETCH(QStringList, colours);
        QFETCH(QString, warning);
        QTemporaryDir dir;
        const QString path = dir.filePath("table.txt");
        CExportReg reg(3, colours, caption);
        CCmnRegExportCols choice;
        choice.fieldIds = {-1, Colour};
        TCmnAutomaticOrCustom<CCmnCSVFormat> format;
        QVERIFY(format.custom.FromString(settings));
        format.fAutomatic = false;
        CCmnExportTableController_CSV controller("Export", nullptr);
        QVERIFY(controller.Open(path, Utf8Lines(), format));
        CmnRegExportTable(reg, controller, choice);
        controller.Close();
        QCOMPARE(controller.ErrorText(), QString());
        QCOMPARE(controller.UnreadableValuesText(), warning);
        QVERIFY(QFile::exists(path));
    }

    // File > Export Data as the user goes through it.
    void exportCommand_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("firstLine");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("storedFields");
        QTest::addColumn<QString>("storedOffered");
        QTest::addColumn<QString>("savedFields");
        const QString fresh("<none>");
        QTest::newRow("no extension: tab separated text") << "herd" << "herd.txt" << QByteArray("ID\tWeight\tBorn\tColour")
                                                         << QString() << fresh << fresh << "-1,2,-103,1";
        QTest::newRow("upper-case CSV: comma separated") << "HERD.CSV" << "HERD.CSV"
                                                        << QByteArray("\"ID\",\"Weight\",\"Born\",\"Colour\"") << QString()
                                                        << fresh << fresh << "-1,2,-103,1";
        QTest::newRow("HTML not offered") << "herd.html" << QString() << QByteArray()
                                         << QString("not have a valid extension") << fresh << fresh << QString();
        QTest::newRow("file dialog cancelled") << QString() << QString() << QByteArray() << QString() << fresh << fresh
                                               << QString();
        // The choice last made for another file, whose user fields had the same ids:
        // this file's fields start ticked on the Columns page and are written.
        QTest::newRow("choice made for another file") << "herd.txt" << "herd.txt"
                                                      << QByteArray("ID\tWeight\tBorn\tColour") << QString() << "-1,1"
                                                      << "-1:ID,1:Reg,2:Breeder,3:Notes" << "-1,2,-103,1";
        QTest::newRow("choice made for this file") << "herd.txt" << "herd.txt" << QByteArray("ID\tColour") << QString()
                                                   << "-1,1" << "-1:ID,2:Weight,-103:Born,1:Colour,3:Notes" << "-1,1";
    }
    void exportCommand()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QByteArray, firstLine);
        QFETCH(QString, warning);
        QFETCH(QString, storedFields);
        QFETCH(QString, storedOffered);
        QFETCH(QString, savedFields);
        if (storedFields != "<none>")
            Store("exportdatacolumns_fields", storedFields);
        if (storedOffered != "<none>")
            Store("exportdatacolumns_offered", storedOffered);
        QTemporaryDir dir;
        CExportReg reg;
        CTestDialogDriver driver;
        CTestMessageBoxAnswerer boxes;
        QString shownCharset;
        bool fMarkTicked = false;
        QStringList ticked;
        driver.Then(ChooseFile(typed.isEmpty() ? QString() : dir.filePath(typed)));
        if (!written.isEmpty())
        {
            driver.Then([&](QDialog& dialog) {
                auto* wizard = qobject_cast<CCmnExportCSVWizard*>(&dialog);
                if (!wizard)
                    return int(QDialog::Rejected);
                wizard->show();
                // What the Encoding page shows is what the file gets.
                CCmnExportTextEncodingPanel* encoding = wizard->EncodingPage()->EncodingPanel();
                shownCharset = encoding->CharsetCombo()->currentText();
                fMarkTicked = encoding->BomCheck()->isChecked();
                // The columns page is the last one, the only one with Finish.
                while (wizard->currentPage() != wizard->page(wizard->pageIds().last()))
                    wizard->next();
                auto* page = qobject_cast<CCmnRegExportColsPage*>(wizard->currentPage());
                if (!page || wizard->windowTitle() != QLatin1String("Export - Text/CSV"))
                    return int(QDialog::Rejected);
                const QStringList unseen = TestUnseenReasons(
                    wizard, QList<QWidget*>{page->ColsPanel()->ListWidget(), page->ColsPanel()->DateFormatComboBox()});
                if (!unseen.isEmpty())
                    return int(QDialog::Rejected);
                const QListWidget* list = page->ColsPanel()->ListWidget();
                for (int i = 0; i < list->count(); ++i)
                {
                    if (list->item(i)->checkState() == Qt::Checked)
                        ticked.append(list->item(i)->text());
                }
                wizard->button(QWizard::FinishButton)->click();
                return wizard->result();
            });
            boxes.Answer(QMessageBox::No); // no wish to view the file
        }
        else if (!warning.isEmpty())
        {
            boxes.Answer(QMessageBox::Ok);
        }
        const bool fWritten = CmnRegExportData(reg, "herd", 0, nullptr);
        QCOMPARE(fWritten, !written.isEmpty());
        QCOMPARE(driver.unexpected, 0);
        if (!written.isEmpty())
        {
            QVERIFY(QFile::exists(dir.filePath(written)));
            const QByteArray bytes = ReadAll(dir.filePath(written));
            // The page opens on the locale's character set (UTF-8 in the tests) with
            // the mark ticked, and the file begins with that mark.
            QCOMPARE(shownCharset, QString("UTF-8"));
            QVERIFY(fMarkTicked);
            QCOMPARE(bytes.left(3).toHex(), QByteArray("efbbbf"));
            QCOMPARE(bytes.mid(3).split('\n').first().trimmed(), firstLine);
            QCOMPARE(boxes.shown.size(), 1);
            QVERIFY(boxes.shown.first().text.contains("view the file"));
            QCOMPARE(Stored("exportdatacolumns_fields"), savedFields);
            QStringList expectedTicked;
            for (const QString& id : savedFields.split(','))
                expectedTicked.append(reg.FieldName(id.toInt(), false));
            QCOMPARE(ticked, expectedTicked);
        }
        else
        {
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
            QCOMPARE(boxes.shown.size(), warning.isEmpty() ? 0 : 1);
            if (!warning.isEmpty())
                QVERIFY2(boxes.shown.first().text.contains(warning), qPrintable(boxes.shown.first().text));
        }
    }

    void everyColumnCleared_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("formats");
        QTest::newRow("text, on the wizard's Columns page") << "herd.txt" << 0;
        QTest::newRow("HTML, in the columns window") << "herd.html" << int(CmnRegExportFormat_HTML);
    }
    // With every column cleared there is nothing to write for an animal: Finish (OK)
    // is refused with a message, the choice stays ticked as it was, and no file is
    // written, not even one of empty lines.
    void everyColumnCleared()
    {
        QFETCH(QString, typed);
        QFETCH(int, formats);
        QTemporaryDir dir;
        CExportReg reg;
        CTestDialogDriver driver;
        CTestMessageBoxAnswerer boxes;
        bool fRefused = false;
        driver.Then(ChooseFile(dir.filePath(typed)));
        driver.Then([&](QDialog& dialog) {
            auto* wizard = qobject_cast<CCmnExportCSVWizard*>(&dialog);
            if (wizard)
            {
                wizard->show();
                while (wizard->currentPage() != wizard->page(wizard->pageIds().last()))
                    wizard->next();
            }
            QAbstractButton* clearAll = nullptr;
            for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            {
                if (TestShownCaption(button->text()) == QLatin1String("Clear All") && button->isVisibleTo(&dialog))
                    clearAll = button;
            }
            if (!clearAll)
                return CTestDialogDriver::Reject(dialog);
            clearAll->click();
            if (wizard)
            {
                wizard->button(QWizard::FinishButton)->click();
                fRefused = wizard->isVisible() && wizard->result() != QDialog::Accepted;
            }
            else
            {
                fRefused = CTestDialogDriver::Accept(dialog) != QDialog::Accepted;
            }
            return CTestDialogDriver::Reject(dialog);
        });
        boxes.Answer(QMessageBox::Ok);
        QVERIFY(!CmnRegExportData(reg, "herd", formats, nullptr));
        QCOMPARE(driver.unexpected, 0);
        QVERIFY(fRefused);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown.first().shownText, QString("Select at least one column to be included."));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
        QCOMPARE(Stored("exportdatacolumns_fields"), QString("<none>"));
    }

    // Every page of the export wizard, as File > Export Data opens it, on a screen of
    // the usual size at the usual text size and at 1.5 times: inside the screen and
    // every label, note, box and button whole, as the page first appears and once
    // Customize was ticked, also where that brings the note on an empty quote box.
    // A page that needs more room grows the wizard about the place it opened on.
    void wizardPagesWhole_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("page");     // 0 the encoding, 1 the format, 2 the columns
        QTest::addColumn<bool>("fCustom"); // Customize ticked there, the quote box emptied
        QTest::addColumn<qreal>("scale");  // of the text
        for (const qreal scale : {1.0, 1.5})
        {
            const char* text = scale > 1 ? "1.5 times text" : "usual text";
            QTest::addRow("encoding, %s", text) << "herd.txt" << 0 << false << scale;
            QTest::addRow("encoding, Customize, %s", text) << "herd.txt" << 0 << true << scale;
            // A text file's format has no quote character: the note is there from the start.
            QTest::addRow("format of a text file, %s", text) << "herd.txt" << 1 << false << scale;
            QTest::addRow("format of a CSV file, Customize, %s", text) << "herd.csv" << 1 << true << scale;
            QTest::addRow("columns, %s", text) << "herd.txt" << 2 << false << scale;
        }
    }
    void wizardPagesWhole()
    {
        QFETCH(QString, file);
        QFETCH(int, page);
        QFETCH(bool, fCustom);
        QFETCH(qreal, scale);
        const CTestFixedScreen screen(QRect(0, 0, 1600, 1000));
        const CTestTextScale text(scale);
        QTemporaryDir dir;
        CExportReg reg;
        CTestDialogDriver driver;
        driver.Then(ChooseFile(dir.filePath(file)));
        driver.Then([&](QDialog& dialog) {
            auto* wizard = qobject_cast<CCmnExportCSVWizard*>(&dialog);
            // The toolkit centred the wizard on its own, smaller screen; the program
            // opens it in the middle of the main window, which fills the screen here.
            const QPoint middle = screen.AvailableRect().center();
            [&] {
                QVERIFY(wizard);
                wizard->move(middle - wizard->frameGeometry().center() + wizard->pos());
                for (int i = 0; i < page; ++i)
                {
                    wizard->next();
                    VORLIN_VERIFY_SEEN(wizard, TestShownControls(wizard));
                }
                CCmnLabel* note = wizard->FormatPage()->FormatPanel()->QuoteNote();
                if (fCustom)
                {
                    auto* shown = dynamic_cast<CCmnWizardPanelPage*>(wizard->currentPage());
                    auto* panel = shown ? dynamic_cast<CCmnAutomaticOrCustomPanel*>(shown->Panel()) : nullptr;
                    QVERIFY(panel);
                    QTest::qWait(50);
                    panel->CheckBox()->setChecked(true);
                    if (page == 1)
                        wizard->FormatPage()->FormatPanel()->QuoteEdit()->clear();
                    QTest::qWait(50);
                }
                QCOMPARE(note->isVisible(), page == 1);
                VORLIN_VERIFY_SEEN(wizard, TestShownControls(wizard));
                const QRect frame = wizard->frameGeometry();
                QVERIFY(screen.AvailableRect().contains(frame));
                // The wizard stays in the middle of the screen.
                VORLIN_VERIFY_CENTRED(frame, middle, 2);
            }();
            return CTestDialogDriver::Reject(dialog);
        });
        CmnRegExportData(reg, "herd", 0, nullptr);
        QCOMPARE(driver.unexpected, 0);
        QCOMPARE(driver.dialogClasses.value(1), QString("CCmnExportCSVWizard"));
    }

    // Each format read back by the programs and libraries a breeder's file meets:
    // Python's csv, XML and HTML parsers, the ODF package, pdftotext.
    void outsideReaders_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("colours");
        const QStringList shown{"ID | Weight | Born | Colour", "1 | 401 | 01/05/2020 | Red, \"roan\"",
                                "2 |  | 02/05/2020 | Black", "3 | 403 | 03/05/2020 | Black"};
        const QStringList usual;
        QTest::newRow("csv") << "herd.csv" << "csv" << shown << usual;
        QTest::newRow("text") << "herd.txt" << "tsv" << shown << usual;
        QTest::newRow("html") << "herd.html" << "html" << shown << usual;
        QTest::newRow("odf text") << "herd.odt" << "odt" << shown << usual;
        QTest::newRow("spreadsheet xml")
            << "herd.xml" << "xml"
            << QStringList{"String:ID | String:Weight | String:Born | String:Colour",
                           "Number:1 | Number:401 | DateTime:2020-05-01T00:00:00.000 | String:Red, \"roan\"",
                           "Number:2 | - | DateTime:2020-05-02T00:00:00.000 | String:Black",
                           "Number:3 | Number:403 | DateTime:2020-05-03T00:00:00.000 | String:Black"}
            << usual;
        QTest::newRow("pdf") << "herd.pdf" << "pdf" << QStringList{"Red, \"roan\"", "03/05/2020", "403"} << usual;
        // Values that a bare field would not carry: a TAB, enclosing quotes, a
        // carriage return.
        const QStringList awkward{"Tab\there", "\"quoted\"", "a\rb"};
        const QStringList awkwardRows{"ID | Weight | Born | Colour", "1 | 401 | 01/05/2020 | Tab\there",
                                      "2 |  | 02/05/2020 | \"quoted\"", "3 | 403 | 03/05/2020 | a\rb"};
        QTest::newRow("text, awkward values") << "herd.txt" << "tsv" << awkwardRows << awkward;
        QTest::newRow("csv, awkward values") << "herd.csv" << "csv" << awkwardRows << awkward;
    }
    void outsideReaders()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, reader);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, colours);
        QTemporaryDir dir;
        CExportReg reg(3, colours);
        Store("exportdatacolumns_dateformat", "[[dd/]mm/]yyyy");
        CTestDialogDriver driver;
        CTestMessageBoxAnswerer boxes;
        driver.Then(ChooseFile(dir.filePath(fileName)));
        driver.Then(CTestDialogDriver::Accept); // the wizard or the columns dialog as it opens
        boxes.Answer(QMessageBox::No);
        QVERIFY(CmnRegExportData(reg, "herd", 15, nullptr));
        QCOMPARE(driver.unexpected, 0);
        // scripts/check-exports-libreoffice opens the files kept here in LibreOffice.
        const QString keep = qEnvironmentVariable("VORLIN_KEEP_EXPORTS");
        if (!keep.isEmpty())
        {
            QFile::remove(keep + "/" + fileName);
            QFile::copy(dir.filePath(fileName), keep + "/" + fileName);
        }

        QProcess python;
        python.start("python3", {QString(VORLIN_SOURCE_DIR) + "/tests/common/exchange/read_exports.py", reader,
                                 dir.filePath(fileName)});
        QVERIFY(python.waitForFinished(60000));
        const QString out = QString::fromUtf8(python.readAllStandardOutput());
        QVERIFY2(python.exitCode() == 0, qPrintable(QString::fromUtf8(python.readAllStandardError())));
        if (reader == "pdf")
        {
            for (const QString& text : rows)
                QVERIFY2(out.contains(text), qPrintable(text + " not in:\n" + out));
            return;
        }
        QCOMPARE(out.split('\n', Qt::SkipEmptyParts), rows);
    }

    // The preview shows the table on its page; above 1,000 records it asks first.
    void printPreview_data()
    {
        QTest::addColumn<int>("animals");
        QTest::newRow("1,000 animals, no question") << 1000;
        QTest::newRow("1,001 animals, asked and declined") << 1001;
    }
    void printPreview()
    {
        QFETCH(int, animals);
        CExportReg reg(animals);
        CTestDialogDriver driver;
        CTestMessageBoxAnswerer boxes;
        QString previewTitle;
        QStringList unseen{"not shown"};
        int pages = 0;
        if (animals > CmnRegExportLargeRecordCount)
        {
            boxes.Answer(QMessageBox::No);
        }
        else
        {
            driver.Then([](QDialog& dialog) {
                return qobject_cast<CCmnRegExportColsDialog*>(&dialog) && dialog.windowTitle()
                    == QLatin1String("Print Preview Data - Select Columns") ? int(QDialog::Accepted)
                                                                           : int(QDialog::Rejected);
            });
            driver.Then([&](QDialog& dialog) {
                auto* preview = qobject_cast<CCmnPrintPreviewDialogEx*>(&dialog);
                if (!preview)
                    return int(QDialog::Rejected);
                previewTitle = preview->windowTitle();
                preview->show();
                unseen = TestUnseenReasons(preview, QList<QWidget*>{preview->PreviewWidget(), preview->ToolBar()});
                pages = preview->PageCountLabel()->text().remove(QRegularExpression("[^0-9]")).toInt();
                return int(QDialog::Rejected);
            });
        }
        CmnRegPrintData(reg, QString(), nullptr, true);
        QCOMPARE(driver.unexpected, 0);
        if (animals > CmnRegExportLargeRecordCount)
        {
            QCOMPARE(boxes.shown.size(), 1);
            QVERIFY(boxes.shown.first().text.contains("print preview may take a (very) long time"));
            QCOMPARE(driver.dialogClasses, QStringList());
            return;
        }
        QCOMPARE(boxes.shown.size(), 0);
        QCOMPARE(previewTitle, QString("Print Preview Data"));
        QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join("; ")));
        QVERIFY2(pages > 1, qPrintable(QString::number(pages)));
    }
};

VORLIN_TEST_MAIN(CmnRegExportDataUiTest)
#include "CmnRegExportDataUiTest.moc"
