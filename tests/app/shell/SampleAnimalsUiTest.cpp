// Every animal of every sample data file opens in its window and closes with OK
// without any change: not to the animal, not to the document's modified flag, and
// not to a byte of the file saved afterwards.
#include "support/VorlinTestUi.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

#include "app/document/Document.h"
#include "app/shell/AppStart.h"
#include "app/shell/DocumentWidget.h"
#include "app/shell/MainWindow.h"
#include "breeding/pedigree/BioRegThemedFormInterface.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegRecord.h"
#include "common/dates/CmnDate.h"
#include "common/forms/boxprops/CmnHighlight.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"

namespace
{
// What differs between the animal before and after its window, for the failure text.
QString Differences(const CBioRegRecord& before, const CBioRegRecord& after)
{
    // Each difference becomes one line, and the lines are joined after the animal's name, so one
    // failure message lists every change of that animal.
    QStringList lines;
    // Shows the type name next to the value, so a field whose text stays the same but whose type
    // changes still reads as a difference, for instance "3 (int) -> 3 (QString)".
    const auto describe = [](const QVariant& v) {
        return v.isValid() ? QStringLiteral("%1 (%2)").arg(v.toString(), QString::fromLatin1(v.typeName()))
                           : QStringLiteral("none");
    };
    // Fields are matched by field id and not by position. A field whose type or value differs, or
    // that is gone afterwards, is reported; one that is gone shows as "none".
    for (const CCmnRegFieldValue& v : before.Values())
    {
        const int i = after.IndexOfValue(v.nFieldId);
        const QVariant now = i >= 0 ? after.Values().at(i).value : QVariant();
        if (i < 0 || after.Values().at(i).nType != v.nType || now != v.value)
            lines.append(QStringLiteral("field %1: %2 -> %3").arg(v.nFieldId).arg(describe(v.value), describe(now)));
    }
    // The first loop only walks the fields the animal had before, so fields that appear only after
    // the window need their own pass.
    for (const CCmnRegFieldValue& v : after.Values())
        if (before.IndexOfValue(v.nFieldId) < 0)
            lines.append(QStringLiteral("field %1: none -> %2").arg(v.nFieldId).arg(describe(v.value)));
    if (before.Sire() != after.Sire() || before.Dam() != after.Dam() || before.Sex() != after.Sex())
        lines.append(QStringLiteral("links or sex"));
    if (before.Name() != after.Name())
        lines.append(QStringLiteral("name %1 -> %2").arg(before.Name(), after.Name()));
    return before.Name() + QStringLiteral(": ") + lines.join(QStringLiteral("; "));
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

class CSampleAnimalsUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        AppStartup();
        AppCreateSettings();
    }
    void cleanupTestCase() { AppDestroySettings(); }
    // Clears the stored settings before each row, so nothing an earlier file's windows stored
    // carries into the next file.
    void init() { QSettings().clear(); }

    void everyAnimalClosesWithOkUnchanged_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString& file : QDir(QStringLiteral(":/inbuiltsample")).entryList({QStringLiteral("*.vor")}))
            QTest::newRow(qPrintable(file)) << file;
    }

    void everyAnimalClosesWithOkUnchanged()
    {
        QFETCH(QString, file);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        QVERIFY(QFile::copy(QStringLiteral(":/inbuiltsample/") + file, path));
        // A file copied out of the Qt resources keeps their read-only permissions; without write
        // permission the save at the end would fail.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        const QByteArray original = FileBytes(path);

        CMainWindow window;
        window.show();
        CTestMessageBoxAnswerer answerer;
        CTestDialogDriver driver;
        QVERIFY(window.LoadDocument(path, 0));
        QVERIFY(!window.Document()->IsModified());
        CBioRegThemedFormInterface* chart = window.DocumentWidget()->PedigreeInterface();
        const CBioReg& reg = *window.Document()->Register();
        const QVector<int> recNos = reg.UsedRecNos();
        QVERIFY(recNos.size() > 30);

        for (int recNo : recNos)
        {
            // A copy and not a pointer: the record in the register may change when OK is pressed,
            // and the copy is what it is compared against.
            const CBioRegRecord before = *reg.Animal(recNo);
            QStringList unseen;
            bool fShown = false;
            // The handler captures the loop's recNo, unseen and fShown by reference. It runs while
            // EditRecord below has the window open, and is set again for each animal.
            driver.Then([&](QDialog& dialog) {
                fShown = true;
                // The first window of each file is looked at as the user sees it. The
                // test screen (800x600) is smaller than the window of a file with many
                // fields can be; that window is still looked at for everything else.
                if (recNo == recNos.first())
                {
                    unseen = TestUnseenReasons(&dialog);
                    const QSize room = dialog.screen()->availableGeometry().size();
                    // When the window's frame is wider or taller than the screen's available area,
                    // only the reasons about being outside the screen are dropped. The negative
                    // lookahead keeps every reason that lacks that phrase.
                    if (dialog.frameGeometry().width() > room.width() || dialog.frameGeometry().height() > room.height())
                        unseen = unseen.filter(QRegularExpression(QStringLiteral("^(?!.*is not inside the screen)")));
                }
                return CTestDialogDriver::Accept(dialog);
            });
            // QPoint(-1, -1) is the same position the other record-window tests pass to
            // EditRecord.
            QVERIFY(chart->EditRecord(QPoint(-1, -1), QStringLiteral("Edit"), recNo));
            QVERIFY2(fShown, qPrintable(before.Name()));
            QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QStringLiteral("; "))));
            QVERIFY2(*reg.Animal(recNo) == before, qPrintable(Differences(before, *reg.Animal(recNo))));
            QVERIFY2(!window.Document()->IsModified(), qPrintable(before.Name()));
            // Any message box shown while an animal's window closes fails that animal, and the
            // failure shows the first box's text.
            QVERIFY2(answerer.shown.isEmpty(), qPrintable(before.Name() + QStringLiteral(": ")
                                                          + (answerer.shown.isEmpty() ? QString()
                                                                                      : answerer.shown.first().text)));
        }
        // These checks come after all animals: no window may have touched the view settings, and
        // the driver may have met no dialog other than the record windows.
        QVERIFY(!window.DocumentWidget()->IsSettingsModified());
        QCOMPARE(driver.unexpected, 0);

        // Saving over the copy and comparing every byte catches changes that neither the records
        // nor the modified flag show.
        QVERIFY(window.SaveToFile(path, false));
        QVERIFY(FileBytes(path) == original);
    }
};

VORLIN_TEST_MAIN(CSampleAnimalsUiTest)
#include "SampleAnimalsUiTest.moc"
