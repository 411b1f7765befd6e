// The photo control: the state of its widgets for a value, the six settings with
// their live preview (rendered at the preview's size), selecting a photo by
// reference or embedded, failures, removing, and the added-photo test.
#include "support/VorlinTestUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "common/printing/CmnPicCtrl.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnPushButton.h"
#include "common/widgets/CmnSlider.h"
#include "common/widgets/CmnGridLayoutEx.h"
#include "common/widgets/CmnPixmapWidget.h"

namespace
{
// A host page with the control laid out, as the photo tab builds it.
struct CHost
{
    // The control is built with the host widget as its parent and the given size passed as it
    // stands; its grid layout is then placed in a vertical layout so the widgets get real
    // geometry, as they would on the photo tab.
    CHost()
        : ctrl(new CCmnPicCtrl(&widget, QSize(45, 15)))
    {
        // Constructing the layout with the widget as its parent installs it as the widget's
        // layout, so no separate setLayout call is needed.
        auto* layout = new QVBoxLayout(&widget);
        layout->addLayout(ctrl->GridLayout());
    }
    // The widget must be declared before ctrl: members are built in declaration order, and the
    // constructor's initializer already takes the widget's address.
    QWidget widget;
    CCmnPicCtrl* ctrl;
};

// Collects the names of the enabled setting widgets in a fixed order, the same order as
// AllSettings. A comparison therefore checks both which settings are enabled and that none is
// missing or extra. The result is an empty list when every setting is disabled, as for an empty
// control.
QStringList SettingsEnabled(const CCmnPicCtrl& ctrl)
{
    QStringList enabled;
    if (ctrl.BrightnessSlider()->isEnabled())
        enabled << "brightness";
    if (ctrl.ContrastSlider()->isEnabled())
        enabled << "contrast";
    if (ctrl.GammaSlider()->isEnabled())
        enabled << "gamma";
    if (ctrl.FlipVerticalBox()->isEnabled())
        enabled << "flipv";
    if (ctrl.FlipHorizontalBox()->isEnabled())
        enabled << "fliph";
    if (ctrl.RotationCombo()->isEnabled())
        enabled << "rotate";
    return enabled;
}

// The order here must match the order in SettingsEnabled, or comparisons against it fail even when
// all six are enabled.
const QStringList AllSettings{"brightness", "contrast", "gamma", "flipv", "fliph", "rotate"};
}

class CCmnPicCtrlUiTest : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs initTestCase once before all tests, init before each test, and every other
    // private slot as a test; a slot ending in _data supplies the rows for the slot of the same
    // name.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void emptyControl();
    void showsAndReturnsValue();
    void outOfRangeValues();
    void sliderChangesPreview();
    void previewRenderedAtWidgetSize();
    void selectByReferenceKeepsSettings();
    void selectEmbedded();
    void cancelChangesNothing();
    void notAnImage_data();
    void notAnImage();
    void missingFileShowsError();
    void removeResets();
    void placeholderFormat();
    void photoAdded();

private:
    // Queues a file dialog answer: the file chosen (empty: Cancel).
    void Choose(CTestDialogDriver& driver, const QString& path);
    // Writes an opaque image of one colour as a PNG in the temporary folder and returns its path,
    // or an empty string if saving fails, so a later path comparison fails visibly.
    QString MakeImage(const QString& name, const QSize& size, const QColor& colour);

    // The folder and the two images in it live for the whole run; they are made once in
    // initTestCase and shared by every test.
    QTemporaryDir m_dir;
    QString m_red;
    QString m_blue;
    // Filled by the handlers that Choose queues, one entry per file dialog shown; init clears them
    // so each test sees only its own dialogs.
    QStringList m_dialogFolders;
    QStringList m_dialogTitles;
};

// The settings store is created before any control exists, because tests read the remembered
// folder from it. The two images differ in size (64 x 48 and 30 x 60) and colour, so a test can
// tell which one the control holds.
void CCmnPicCtrlUiTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    CCmnSystemSettings::Create();
    m_red = MakeImage("red.png", QSize(64, 48), QColor(200, 80, 40));
    m_blue = MakeImage("blue.png", QSize(30, 60), Qt::blue);
}

void CCmnPicCtrlUiTest::cleanupTestCase()
{
    // Pairs with the Create in initTestCase.
    CCmnSystemSettings::Destroy();
}

void CCmnPicCtrlUiTest::init()
{
    // The embed switch is static, so selectEmbedded's true would carry into every later test
    // without this reset.
    CCmnPicCtrl::EmbedPictures = false;
    // Removing the remembered folder means each dialog opens in its default folder;
    // cancelChangesNothing relies on the key being absent at the start.
    CCmnSystemSettings::GetWritable()->NamedStrings().remove("CmnLastPicFolder");
    m_dialogFolders.clear();
    m_dialogTitles.clear();
}

QString CCmnPicCtrlUiTest::MakeImage(const QString& name, const QSize& size, const QColor& colour)
{
    // An RGB32 image has no alpha channel, so the saved photo is fully opaque.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = m_dir.filePath(name);
    if (!image.save(path, "PNG"))
        return QString();
    return path;
}

void CCmnPicCtrlUiTest::Choose(CTestDialogDriver& driver, const QString& path)
{
    // The handler records the dialog's folder and title before it answers, so they are captured
    // even when it cancels. The cast assumes that the dialog the control opens is a QFileDialog.
    // The int returned is the result the dialog ends with.
    driver.Then([this, path](QDialog& dialog) {
        auto& files = static_cast<QFileDialog&>(dialog);
        m_dialogFolders.append(files.directory().absolutePath());
        m_dialogTitles.append(files.windowTitle());
        if (path.isEmpty())
            return int(QDialog::Rejected);
        // The dialog puts a chosen name into its name box only while the box has no
        // focus, as when the user picks the file from the list.
        if (QWidget* focus = files.focusWidget())
            focus->clearFocus();
        // The full path is given, so the chosen file is the one returned even though the dialog
        // may have opened in another folder.
        files.selectFile(path);
        return int(QDialog::Accepted);
    });
}

void CCmnPicCtrlUiTest::emptyControl()
{
    // A default picture leaves the control empty: the placeholder text shows, there is no pixmap
    // and no error, only the select button is enabled, and every setting is disabled.
    CHost host;
    host.ctrl->SetPicture(CCmnPicture());
    CCmnPixmapWidget* preview = host.ctrl->Preview();
    QCOMPARE(preview->m_placeholderText, QString("Click to select\na photo"));
    QVERIFY(preview->m_pixmap.isNull());
    QVERIFY(preview->m_errorText.isEmpty());
    QVERIFY(host.ctrl->SelectButton()->isEnabled());
    QCOMPARE(host.ctrl->SelectButton()->text(), QString("Add Photo"));
    QVERIFY(!host.ctrl->RemoveButton()->isEnabled());
    QCOMPARE(host.ctrl->RemoveButton()->text(), QString("Remove Photo"));
    QCOMPARE(SettingsEnabled(*host.ctrl), QStringList());
    QStringList rotations;
    // The combo's index is the stored rotation, so these four entries stand for rotations 0 to 3;
    // showsAndReturnsValue relies on index 2 being the half turn.
    for (int i = 0; i < host.ctrl->RotationCombo()->count(); ++i)
        rotations << host.ctrl->RotationCombo()->itemText(i);
    QCOMPARE(rotations,
             (QStringList{"No Rotation", "Rotate 90 Degrees", "Rotate 180 Degrees", "Rotate 270 Degrees"}));
}

void CCmnPicCtrlUiTest::showsAndReturnsValue()
{
    CHost host;
    CCmnPicture picture;
    picture.SetFileName(m_red);
    picture.brightness = 30;
    picture.contrast = 140;
    picture.gamma = 80;
    picture.flipHorizontal = true;
    picture.rotation = 2;
    // An exchange built with false moves the value into the widgets; the one built with true below
    // moves the widgets' state back into a value.
    CCmnDataExchange load(false);
    QVERIFY(host.ctrl->Exchange(load, picture));
    QCOMPARE(host.ctrl->BrightnessSlider()->value(), 30);
    QCOMPARE(host.ctrl->ContrastSlider()->value(), 140);
    QCOMPARE(host.ctrl->GammaSlider()->value(), 80);
    QVERIFY(!host.ctrl->FlipVerticalBox()->isChecked());
    QVERIFY(host.ctrl->FlipHorizontalBox()->isChecked());
    QCOMPARE(host.ctrl->RotationCombo()->currentText(), QString("Rotate 180 Degrees"));
    QCOMPARE(SettingsEnabled(*host.ctrl), AllSettings);
    QVERIFY(host.ctrl->RemoveButton()->isEnabled());
    // The caption is the file's name without its folder.
    QCOMPARE(host.ctrl->Preview()->m_caption, QString("red.png"));

    CCmnPicture back;
    CCmnDataExchange save(true);
    QVERIFY(host.ctrl->Exchange(save, back));
    // Equality covers the source and the six settings only, so the rendering is checked on its own
    // below: it is made from the photo at its full 64 x 48, not at the preview's size.
    QVERIFY(back == picture);
    QVERIFY(!back.pixmap.isNull()); // rendered, at full size
    QCOMPARE(back.pixmap.size(), QSize(64, 48));
}

void CCmnPicCtrlUiTest::outOfRangeValues()
{
    CHost host;
    CCmnPicture picture;
    picture.SetFileName(m_red);
    picture.brightness = 300;
    picture.gamma = 2;
    picture.rotation = 7;
    // The clamping happens in the widgets, so the value read back differs from the one set;
    // contrast, left at its default, is not affected.
    host.ctrl->SetPicture(picture);
    CCmnPicture back;
    host.ctrl->GetPicture(&back);
    // Shown at the sliders' ends, which the reactions then store; a rotation the
    // combo does not offer becomes none.
    QCOMPARE(back.brightness, 100);
    QCOMPARE(back.gamma, 10);
    QCOMPARE(back.rotation, 0);
}

void CCmnPicCtrlUiTest::sliderChangesPreview()
{
    CHost host;
    CCmnPicture picture;
    picture.SetFileName(m_red);
    host.ctrl->SetPicture(picture);
    // The preview is captured as an image so a later rendering can be compared pixel by pixel.
    const QImage before = host.ctrl->Preview()->m_pixmap.toImage();
    const int renders = host.ctrl->PreviewRenderCount();

    // Each real change stores the new value and renders the preview once. Counting from renders:
    // gamma 10 makes one, the refused gamma 5 makes none, and rotation, vertical flip, brightness
    // and contrast add one each, which gives renders + 5 at the end.
    host.ctrl->GammaSlider()->setValue(10);
    QCOMPARE(host.ctrl->Picture().gamma, 10);
    QCOMPARE(host.ctrl->PreviewRenderCount(), renders + 1);
    QVERIFY(host.ctrl->Preview()->m_pixmap.toImage() != before);
    // The slider stops at 10.
    host.ctrl->GammaSlider()->setValue(5);
    QCOMPARE(host.ctrl->GammaSlider()->value(), 10);
    QCOMPARE(host.ctrl->Picture().gamma, 10);
    // An unchanged value renders nothing.
    QCOMPARE(host.ctrl->PreviewRenderCount(), renders + 1);

    host.ctrl->RotationCombo()->setCurrentIndex(1);
    QCOMPARE(host.ctrl->Picture().rotation, 1);
    // A quarter turn swaps the 64 x 48 photo to 48 x 64.
    QCOMPARE(host.ctrl->Preview()->m_pixmap.size(), QSize(48, 64));
    host.ctrl->FlipVerticalBox()->setChecked(true);
    QVERIFY(host.ctrl->Picture().flipVertical);
    host.ctrl->BrightnessSlider()->setValue(-40);
    QCOMPARE(host.ctrl->Picture().brightness, -40);
    host.ctrl->ContrastSlider()->setValue(250);
    QCOMPARE(host.ctrl->Picture().contrast, 250);
    QCOMPARE(host.ctrl->PreviewRenderCount(), renders + 5);
}

void CCmnPicCtrlUiTest::previewRenderedAtWidgetSize()
{
    // At 3000 x 2000 the photo is far larger than any preview, so any rendering made from the full
    // photo would show up in the sizes checked below.
    const QString big = MakeImage("big.png", QSize(3000, 2000), Qt::darkGreen);
    CHost host;
    host.widget.resize(400, 400);
    CCmnPicture picture;
    picture.SetFileName(big);
    host.ctrl->SetPicture(picture);
    // The preview may not yet be laid out at its final size, so the larger of its size and its
    // size hint is used, and side is the longer edge. A landscape photo fitted into a side x side
    // square fills the width, which is why the width equals side after the loop.
    const QSize pixels = host.ctrl->Preview()->size().expandedTo(host.ctrl->Preview()->sizeHint());
    const int side = qMax(pixels.width(), pixels.height());
    // Every step of a slider adjusts the scaled copy, never the 6-megapixel photo.
    for (int value = 1; value <= 5; ++value)
    {
        host.ctrl->BrightnessSlider()->setValue(value * 10);
        const QSize shown = host.ctrl->Preview()->m_pixmap.size();
        QVERIFY(shown.width() <= side && shown.height() <= side);
        // The value's own pixmap stays null while the settings change: only the preview is
        // rendered, and the full rendering is left until the value is taken.
        QVERIFY(host.ctrl->Picture().pixmap.isNull());
    }
    QCOMPARE(host.ctrl->Preview()->m_pixmap.size().width(), side);

    // A larger preview gets a finer copy.
    host.widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.widget));
    host.widget.resize(side * 3, side * 3);
    QTRY_VERIFY(host.ctrl->Preview()->width() > side);
    const QSize larger = host.ctrl->Preview()->size();
    QTRY_COMPARE(host.ctrl->Preview()->m_pixmap.width(), qMax(larger.width(), larger.height()));

    // Taking the value renders the photo itself.
    CCmnPicture back;
    // Taking the value renders the photo at its own 3000 x 2000, not at the preview's size.
    host.ctrl->GetPicture(&back);
    QCOMPARE(back.pixmap.size(), QSize(3000, 2000));
}

void CCmnPicCtrlUiTest::selectByReferenceKeepsSettings()
{
    CTestDialogDriver driver;
    CHost host;
    host.ctrl->SetPicture(CCmnPicture());
    // The answer is queued before the click, because the dialog opens and must be answered during
    // the click itself.
    Choose(driver, m_red);
    host.ctrl->SelectButton()->click();
    QCOMPARE(host.ctrl->Picture().fileName, m_red);
    QCOMPARE(m_dialogTitles, QStringList{"Select Photo"});
    // The remembered folder is the folder of the chosen file.
    QCOMPARE(CCmnSystemSettings::Get()->NamedStrings().value("CmnLastPicFolder"), m_dir.path());
    QCOMPARE(SettingsEnabled(*host.ctrl), AllSettings);

    host.ctrl->BrightnessSlider()->setValue(20);
    host.ctrl->FlipHorizontalBox()->setChecked(true);
    host.ctrl->RotationCombo()->setCurrentIndex(3);
    // A click on the preview selects too; the dialog opens in the remembered folder.
    Choose(driver, m_blue);
    emit host.ctrl->Preview()->clicked();
    QCOMPARE(m_dialogFolders.last(), m_dir.path());
    QCOMPARE(host.ctrl->Picture().fileName, m_blue);
    // With embedding off (init's default), a selection stores only the file name and no image
    // bytes.
    QVERIFY(host.ctrl->Picture().imageBytes.isEmpty());
    QCOMPARE(host.ctrl->Picture().brightness, 20);
    QVERIFY(host.ctrl->Picture().flipHorizontal);
    QCOMPARE(host.ctrl->Picture().rotation, 3);
    QCOMPARE(host.ctrl->Preview()->m_caption, QString("blue.png"));
    QCOMPARE(driver.unexpected, 0);
}

void CCmnPicCtrlUiTest::selectEmbedded()
{
    // init sets the switch back to false before the next test.
    CCmnPicCtrl::EmbedPictures = true;
    CTestDialogDriver driver;
    CHost host;
    host.ctrl->SetPicture(CCmnPicture());
    Choose(driver, m_red);
    host.ctrl->SelectButton()->click();
    QFile file(m_red);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(host.ctrl->Picture().fileName.isEmpty());
    // With embedding on, the stored bytes are exactly the file's contents and no file name is
    // kept; with no name there is no caption, but the preview is still rendered from the bytes.
    QCOMPARE(host.ctrl->Picture().imageBytes, file.readAll());
    QVERIFY(host.ctrl->Preview()->m_caption.isEmpty());
    QVERIFY(!host.ctrl->Preview()->m_pixmap.isNull());
}

void CCmnPicCtrlUiTest::cancelChangesNothing()
{
    CTestDialogDriver driver;
    CHost host;
    CCmnPicture picture;
    picture.SetFileName(m_red);
    host.ctrl->SetPicture(picture);
    // An empty path makes the handler reject the dialog, as if the user pressed Cancel.
    Choose(driver, QString());
    host.ctrl->SelectButton()->click();
    QCOMPARE(host.ctrl->Picture().fileName, m_red);
    // A cancelled dialog does not remember any folder; the key was removed in init, so its absence
    // shows nothing was written.
    QVERIFY(!CCmnSystemSettings::Get()->NamedStrings().contains("CmnLastPicFolder"));
    QCOMPARE(driver.unexpected, 0);
    QCOMPARE(m_dialogFolders.size(), 1);
}

void CCmnPicCtrlUiTest::notAnImage_data()
{
    QTest::addColumn<QString>("name");
    // Each row is a file with an image extension and text inside, so only the decoder can tell
    // that it is not an image.
    QTest::newRow("plain") << "notes.png";
    // The name is shown as it is, not as formatting.
    QTest::newRow("markup in the name") << "notes <br> 2020.png";
}

void CCmnPicCtrlUiTest::notAnImage()
{
    QFETCH(QString, name);
    const QString text = m_dir.filePath(name);
    {
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture at all");
    }
    CTestDialogDriver driver;
    CTestMessageBoxAnswerer answerer;
    // The answerer is set up before the click, because the warning is shown and answered during
    // the selection.
    answerer.Answer(QMessageBox::Ok);
    CHost host;
    CCmnPicture picture;
    picture.SetFileName(m_red);
    host.ctrl->SetPicture(picture);
    Choose(driver, text);
    host.ctrl->SelectButton()->click();
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.first().icon, QMessageBox::Warning);
    QCOMPARE(answerer.shown.first().title, QString("Select Photo"));
    QVERIFY(answerer.shown.first().shownText.startsWith("Failed to load ("));
    // The name must appear unchanged in the shown text, so in the second row the "<br>" was not
    // taken as markup.
    QVERIFY(answerer.shown.first().shownText.contains(name));
    // The old photo stays; the folder is remembered all the same.
    QCOMPARE(host.ctrl->Picture().fileName, m_red);
    QVERIFY(!host.ctrl->Preview()->m_pixmap.isNull());
    QCOMPARE(CCmnSystemSettings::Get()->NamedStrings().value("CmnLastPicFolder"), m_dir.path());
}

void CCmnPicCtrlUiTest::missingFileShowsError()
{
    CHost host;
    CCmnPicture picture;
    // The named file was never created, so loading fails.
    picture.SetFileName(m_dir.filePath("gone.png"));
    picture.brightness = 10;
    host.ctrl->SetPicture(picture);
    QVERIFY(host.ctrl->Preview()->m_pixmap.isNull());
    QVERIFY(host.ctrl->Preview()->m_errorText.startsWith("cannot load image"));
    QCOMPARE(host.ctrl->Preview()->m_placeholderText, QString("Click to select\na photo"));
    QVERIFY(!host.ctrl->RemoveButton()->isEnabled());
    // A picture that cannot be shown leaves the control looking empty: the error text shows
    // together with the placeholder, Remove is disabled, and every setting is disabled.
    QCOMPARE(SettingsEnabled(*host.ctrl), QStringList());
    // Taken back unchanged: a missing file is no reason to lose the reference.
    CCmnPicture back;
    host.ctrl->GetPicture(&back);
    QVERIFY(back == picture);
}

void CCmnPicCtrlUiTest::removeResets()
{
    CHost host;
    CCmnPicture picture;
    picture.SetFileName(m_red);
    // Every setting differs from its default, so the checks below show that removing resets each
    // one.
    picture.brightness = 30;
    picture.contrast = 50;
    picture.gamma = 200;
    picture.flipVertical = true;
    picture.rotation = 1;
    host.ctrl->SetPicture(picture);
    host.ctrl->RemoveButton()->click();
    CCmnPicture back;
    host.ctrl->GetPicture(&back);
    QVERIFY(back == CCmnPicture());
    // The defaults: brightness 0, contrast 100, gamma 100, no flips and no rotation, the same as a
    // default CCmnPicture.
    QCOMPARE(host.ctrl->BrightnessSlider()->value(), 0);
    QCOMPARE(host.ctrl->ContrastSlider()->value(), 100);
    QCOMPARE(host.ctrl->GammaSlider()->value(), 100);
    QVERIFY(!host.ctrl->FlipVerticalBox()->isChecked());
    QCOMPARE(host.ctrl->RotationCombo()->currentIndex(), 0);
    QCOMPARE(SettingsEnabled(*host.ctrl), QStringList());
    QVERIFY(!host.ctrl->RemoveButton()->isEnabled());
    QVERIFY(host.ctrl->Preview()->m_pixmap.isNull());
}

void CCmnPicCtrlUiTest::placeholderFormat()
{
    CHost host;
    // The members are set directly and UpdateCaption is called by hand, so the placeholder is
    // built from them: the %1 in the format is replaced by the select caption.
    host.ctrl->m_selectCaption = "Add";
    host.ctrl->m_placeholderFormat = "Click %1 to choose";
    host.ctrl->UpdateCaption();
    QCOMPARE(host.ctrl->Preview()->m_placeholderText, QString("Click Add to choose"));
    // A format with no %1 is used as it stands.
    host.ctrl->m_placeholderFormat = "No photo";
    host.ctrl->UpdateCaption();
    QCOMPARE(host.ctrl->Preview()->m_placeholderText, QString("No photo"));
}

void CCmnPicCtrlUiTest::photoAdded()
{
    // The driver is shared by both blocks; each block queues one answer for its one dialog.
    CTestDialogDriver driver;
    {
        CHost host;
        host.ctrl->SetPicture(CCmnPicture());
        Choose(driver, m_red);
        host.ctrl->SelectButton()->click();
        // Choosing a photo is not enough: the control counts a photo as added only once its value
        // has been taken. GetPicture also accepts a null pointer.
        QVERIFY(!host.ctrl->IsPhotoAdded()); // not yet taken
        host.ctrl->GetPicture(nullptr);
        QVERIFY(host.ctrl->IsPhotoAdded());
    }
    {
        CHost host;
        CCmnPicture picture;
        picture.SetFileName(m_red);
        host.ctrl->SetPicture(picture);
        // When the control already held a photo, choosing another one is a replacement, not an
        // added photo.
        Choose(driver, m_blue);
        host.ctrl->SelectButton()->click();
        host.ctrl->GetPicture(nullptr);
        QVERIFY(!host.ctrl->IsPhotoAdded());
    }
}

// The control's test class declares Q_OBJECT inside this .cpp file, so the moc output included on
// the next line must be compiled with it.
VORLIN_TEST_MAIN(CCmnPicCtrlUiTest)
#include "CmnPicCtrlUiTest.moc"
