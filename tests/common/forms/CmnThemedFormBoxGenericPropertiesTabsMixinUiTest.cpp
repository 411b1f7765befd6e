// The pages of a tabbed box-properties dialog answer whether the user has just
// chosen a photo on the Photo page.
#include "support/VorlinTestUi.h"

#include <QFileDialog>
#include <QTemporaryDir>

#include "common/forms/CmnThemedFormBoxGenericPropertiesTabsMixin.h"
#include "common/forms/boxprops/CmnFormBoxPropertiesTab.h"
#include "common/printing/CmnPicCtrl.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnPushButton.h"
#include "common/widgets/CmnTabDialog.h"

class CCmnThemedFormBoxGenericPropertiesTabsMixinUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pictureJustSet_data();
    void pictureJustSet();

private:
    // Holds the PNG written for each row and lives for the whole test case, so the file outlives
    // each row's dialog.
    QTemporaryDir m_dir;
};

void CCmnThemedFormBoxGenericPropertiesTabsMixinUiTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Created once before every row and destroyed in cleanupTestCase.
    CCmnSystemSettings::Create();
}

void CCmnThemedFormBoxGenericPropertiesTabsMixinUiTest::cleanupTestCase()
{
    CCmnSystemSettings::Destroy();
}

void CCmnThemedFormBoxGenericPropertiesTabsMixinUiTest::pictureJustSet_data()
{
    QTest::addColumn<bool>("photoPage");
    QTest::addColumn<bool>("choose");
    QTest::addColumn<bool>("justSet");
    QTest::newRow("photo chosen") << true << true << true;
    QTest::newRow("photo page untouched") << true << false << false;
    QTest::newRow("no photo page") << false << false << false;
}

void CCmnThemedFormBoxGenericPropertiesTabsMixinUiTest::pictureJustSet()
{
    QFETCH(bool, photoPage);
    QFETCH(bool, choose);
    QImage image(QSize(20, 20), QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString path = m_dir.filePath("photo.png");
    QVERIFY(image.save(path, "PNG"));

    CCmnTabDialog tabs;
    CCmnThemedFormBoxGenericPropertiesTabsMixin pages;
    // With no page attached yet, the mixin reports no picture set.
    QVERIFY(!pages.PictureJustSet());
    // Pages go straight into the mixin's members; the text page is added in every row, the photo
    // page only in rows that ask for it.
    pages.m_textTab = new CCmnFormBoxPropertiesTab;
    pages.m_textTab->AddTextCtrl("Text", 3, false);
    tabs.AddTab(pages.m_textTab, "Text");
    if (photoPage)
    {
        pages.m_photoTab = new CCmnFormBoxPropertiesTab;
        pages.m_photoTab->AddPictureCtrl("Photo");
        tabs.AddTab(pages.m_photoTab, "Photo");
    }
    CTestDialogDriver driver;
    // The outer handler runs on the tab dialog. When choosing, it queues a second handler before
    // clicking the picture control's select button, which opens the file dialog, and then it
    // accepts the tab dialog.
    driver.Then(
        [&](QDialog& d)
        {
            if (choose)
            {
                driver.Then(
                    [path](QDialog& dialog)
                    {
                        // Selects the written PNG and returns Accepted as the file dialog's
                        // result.
                        auto& files = static_cast<QFileDialog&>(dialog);
                        if (QWidget* focus = files.focusWidget())
                            focus->clearFocus();
                        files.selectFile(path);
                        return int(QDialog::Accepted);
                    });
                pages.m_photoTab->Panel()->PicCtrl()->SelectButton()->click();
            }
            return CTestDialogDriver::Accept(d);
        });
    QCOMPARE(tabs.exec(), int(QDialog::Accepted));
    // justSet is true only in the row that actually picked a file.
    QTEST(pages.PictureJustSet(), "justSet");
}

VORLIN_TEST_MAIN(CCmnThemedFormBoxGenericPropertiesTabsMixinUiTest)
#include "CmnThemedFormBoxGenericPropertiesTabsMixinUiTest.moc"
