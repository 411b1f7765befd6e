// Takes the picture of the program shown in the README: the main window with a data
// file open on the pedigree chart of one animal, grabbed into a PNG file.
//
//   vorlin_screenshot [--animal-window] [--design-mode] [--dogs] OUTPUT.png [DATAFILE.vor [ANIMAL]]
//
// With --animal-window the picture is of the animal window of the animal shown, as
// the user opens it from the list; --design-mode ticks Design Mode on the side panel
// first, as the user does, so that its settings buttons show; --dogs names the animals
// as a dog breeder's copy does (the help pages use all three).
//
// DATAFILE may be an inbuilt sample (":/inbuiltsample/dog.vor"), opened as the user opens
// it from File > Open Sample Pedigree Data File. Without a data file a small herd of dogs
// with five generations is written through the document's own save into a temporary
// file and shown. Meant to run offscreen (QT_QPA_PLATFORM=offscreen) with a private
// HOME, as scripts/screenshot does: it reads and writes the application settings like
// the program.
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QFile>
#include <QImage>
#include <QItemSelectionModel>
#include <QListView>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

#include "app/document/CmnIOCompressor.h"
#include "app/document/Document.h"
#include "app/document/DocumentSettingsBundle.h"
#include "app/shell/AppStart.h"
#include "app/shell/DocumentWidget.h"
#include "app/shell/MainWindow.h"
#include "breeding/pedigree/BioRegThemedFormInterface.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegInteractive.h"
#include "breeding/register/BioRegRecord.h"
#include "breeding/register/BioTerminology.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/dates/CmnDate.h"
#include "common/forms/boxprops/CmnHighlight.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnDialogRunner.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnMessageBoxPresenter.h"

namespace
{
// Nobody is there to answer: a message is printed and cancelled, a dialog rejected.
class CUnattendedMessages : public CCmnMessageBoxPresenter
{
public:
    int Exec(QMessageBox& box) override
    {
        std::fprintf(stderr, "vorlin_screenshot: %s\n", qPrintable(box.text()));
        return QMessageBox::Cancel;
    }
};

class CUnattendedDialogs : public CCmnDialogRunner
{
public:
    int Exec(QDialog& dialog) override
    {
        if (!grabPath.isEmpty())
        {
            dialog.setAttribute(Qt::WA_DontShowOnScreen);
            dialog.show();
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            grabbed = dialog.grab().toImage();
            dialog.hide();
        }
        return QDialog::Rejected;
    }
    // Where the picture of the next dialog goes, and the picture taken.
    QString grabPath;
    QImage grabbed;
};

CUnattendedDialogs* g_dialogs = nullptr;

int Fail(const QString& text)
{
    std::fprintf(stderr, "vorlin_screenshot: %s\n", qPrintable(text));
    return 1;
}

// The dogs of the demonstration herd: the subject and its ancestors, generation by
// generation, sires before dams.
const char* const DemoNames[] = {
    "Ashgrove Juniper",
    "Ch. Brackenhill Rowan", "Ashgrove Willowherb",
    "Brackenhill Tarn", "Meadowsweet Larkspur", "Ch. Ashgrove Oberon", "Fernleigh Clary",
    "Ch. Brackenhill Fell", "Brackenhill Heather", "Ch. Kestle Barley", "Meadowsweet Poppy",
    "Ashgrove Falstaff", "Ashgrove Titania", "Fernleigh Bramble", "Fernleigh Sorrel",
    "Brackenhill Scar", "Brackenhill Moss", "Harthill Ember", "Brackenhill Ling", "Kestle Corn",
    "Kestle Linnet", "Meadowsweet Sedge", "Meadowsweet Campion", "Ashgrove Puck", "Ashgrove Hermia",
    "Ch. Fernleigh Lysander", "Ashgrove Helena", "Fernleigh Thorn", "Fernleigh Vetch", "Yarrowby Flint",
    "Fernleigh Tansy",
};

// Writes the demonstration herd; its subject's record number goes to *subject.
QString WriteDemoHerd(const QString& path, int* subject)
{
    CDocument document;
    document.ResetRegister(nullptr);
    const QSharedPointer<CBioReg> reg = document.Register();
    const int count = int(sizeof(DemoNames) / sizeof(DemoNames[0]));
    QVector<int> recNos(count, 0);
    // Parents first, so that every link names an animal already there.
    for (int i = count - 1; i >= 0; --i)
    {
        recNos[i] = reg->AddNewRecord(QString::fromUtf8(DemoNames[i]), true);
        const QSharedPointer<CBioRegRecord> record = QSharedPointer<CBioRegRecord>::create(*reg->Animal(recNos[i]));
        record->SetSex(i % 2 == 1 ? 1 : 2);
        reg->ReplaceRecord(recNos[i], record, true);
        const int sire = 2 * i + 1;
        if (sire + 1 < count)
        {
            reg->SetParent(recNos[i], 1, recNos[sire]);
            reg->SetParent(recNos[i], 2, recNos[sire + 1]);
        }
    }
    *subject = recNos[0];
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QString error;
    {
        CCmnIOCompressor compressor(&file);
        if (!compressor.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot compress");
        error = document.Save(nullptr, path, &compressor, SaveDocumentSections(CDocumentSettingsBundle()));
    }
    file.close();
    return error;
}

// Opens the file (or the demonstration herd), shows the animal and writes the picture.
int TakeScreenshot(QStringList arguments)
{
    const bool fAnimalWindow = arguments.removeAll(QStringLiteral("--animal-window")) > 0;
    const bool fDesignMode = arguments.removeAll(QStringLiteral("--design-mode")) > 0;
    if (arguments.removeAll(QStringLiteral("--dogs")) > 0)
    {
        CBioTerminologySettings terms;
        terms.SetSet(BioTerminology_Dogs);
        terms.SetNeedsReload(true);
        terms.MakeCurrent();
    }
    if (arguments.size() < 2)
        return Fail(QStringLiteral("usage: vorlin_screenshot OUTPUT.png [DATAFILE.vor [ANIMAL]]"));
    QTemporaryDir scratch;
    QString path = arguments.value(2);
    int subject = 0;
    if (path.isEmpty())
    {
        path = scratch.filePath(QStringLiteral("Ashgrove.vor"));
        const QString error = WriteDemoHerd(path, &subject);
        if (!error.isEmpty())
            return Fail(error);
    }

    CMainWindow window;
    // Drawn only into the picture: the window keeps the size of a desktop's window
    // whatever the size of the (offscreen) screen.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.resize(1360, 860);
    window.show();
    // An inbuilt sample (":/inbuiltsample/dog.vor") opens as File > Open Sample opens it,
    // on the animal it opens at.
    const int flags = window.IsInbuiltSampleFile(path) ? CMainWindow::Load_Example : 0;
    if (!window.LoadDocument(path, flags) || !window.HasDocument())
        return Fail(QStringLiteral("cannot open %1").arg(path));
    // The list keeps the width it opens at, as wide as a long name, as a newcomer sees it.
    CBioRegThemedFormInterface* chart = window.DocumentWidget()->PedigreeInterface();
    const QString animal = arguments.value(3);
    if (!animal.isEmpty())
        chart->RecordList().FindEdit()->setText(animal); // as a user would find it
    else if (subject > 0)
        chart->ShowRecord(subject);
    if (fDesignMode)
        chart->DesignModeCheckBox()->setChecked(true);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    QImage image;
    if (fAnimalWindow)
    {
        g_dialogs->grabPath = arguments.at(1);
        const int shown = chart->Subject();
        window.DocumentWidget()->PedigreeInterface()->Register()->EditRecordInteractive(
            &window, QPoint(), QStringLiteral("%1 Details").arg(BioTermText(BioTerm_Animal, 0)), shown);
        image = g_dialogs->grabbed;
    }
    else
    {
        image = window.grab().toImage();
    }
    // Nothing of the picture taking is to be saved.
    window.Document()->SetModified(false);
    window.DocumentWidget()->SetSettingsModified(false);
    if (image.isNull() || !image.save(arguments.at(1), "PNG"))
        return Fail(QStringLiteral("cannot write %1").arg(arguments.at(1)));
    return 0;
}
} // namespace

int main(int argc, char* argv[])
{
    AppStartup();
    AppCreateSettings();
    int result = 0;
    {
        QApplication application(argc, argv);
        CUnattendedMessages messages;
        CUnattendedDialogs dialogs;
        CCmnMessageBoxPresenter::Install(&messages);
        CCmnDialogRunner::Install(&dialogs);
        g_dialogs = &dialogs;
        AppExchangeSettings(false);
        BioInstallRecordDialogs();
        BioSetTermFlag(BioTerm_Name, true, false);
        BioSetTermFlag(BioTerm_Title, true, false);
        BioSetTermFlag(BioTerm_Suffix, true, false);
        result = TakeScreenshot(application.arguments());
        CCmnMessageBoxPresenter::Install(nullptr);
        CCmnDialogRunner::Install(nullptr);
    }
    AppDestroySettings();
    return result;
}
