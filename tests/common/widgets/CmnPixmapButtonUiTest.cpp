// The picture picker: the standard list of the program's own pictures and their
// names, the "None" entry, paths outside the list, the popup grid, the data
// exchange, and which files a picker opens at all.
#include "support/VorlinTestUi.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "common/widgets/CmnColorScheme.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnPixmapButton.h"

// Exercises the picture picker against the program's standard list and against a small list built
// in place. Most tests make a button and check its text, its valueChanged signals or its popup.
class CCmnPixmapButtonUiTest : public QObject
{
    Q_OBJECT
private slots:
    void standardList_data();
    void standardList();
    void everyPictureLoadsAtItsSize();
    void colourSchemeImages();
    void noneEntry();
    void withoutDefaultEntry();
    void pathOutsideTheList();
    void customPicturesAreNumbered();
    void popupGrid();
    void dataExchange();
    void picturesOpened_data();
    void picturesOpened();
};

void CCmnPixmapButtonUiTest::standardList_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::newRow("first") << 0 << "blue-block-16x16.png" << "Blue Square";
    QTest::newRow("grey square") << 2 << "grey-block-16x16.png" << "Grey Square";
    QTest::newRow("grey bullet") << 8 << "grey-bullet-9x9.png" << "Grey Bullet";
    // Names need not follow the file's spelling: grey-label is named Gray Label, while grey-block
    // is named Grey Square.
    QTest::newRow("gray label") << 14 << "grey-label-14x14.png" << "Gray Label";
    QTest::newRow("red minus") << 35 << "red-minus-16x6.png" << "Red Minus";
    QTest::newRow("purple paw") << 46 << "purple-paw-15x14.png" << "Purple Paw";
    QTest::newRow("first arrow") << 54 << "blue-uparrow-11x6.png" << "Blue Arrow Up";
    QTest::newRow("gray arrow left") << 64 << "grey-leftarrow-6x11.png" << "Gray Arrow Left";
    QTest::newRow("last arrow") << 77 << "red-rightarrow-6x11.png" << "Red Arrow Right";
    QTest::newRow("tick") << 78 << "green-tick-12x12.png" << "Tick";
    QTest::newRow("stop") << 84 << "stopsign-16x16.png" << "Stop!";
    QTest::newRow("last") << 86 << "thumbsup-14x15.png" << "Thumbs Up";
}

void CCmnPixmapButtonUiTest::standardList()
{
    QFETCH(int, index);
    QFETCH(QString, file);
    const CCmnPixmapList* list = CmnStandardPixmapList();
    // Every row repeats the list-wide checks (87 entries, fixed, columns -1 and the blue bullet as
    // the default item) before checking its own entry's path and name.
    QCOMPARE(list->namedItems.size(), 87);
    QVERIFY(list->fixed);
    QCOMPARE(list->columns, -1);
    QCOMPARE(list->defaultItem, QStringLiteral(":/cmn/pixmaps/blue-bullet-9x9.png"));
    QCOMPARE(list->namedItems.at(index).item, QStringLiteral(":/cmn/pixmaps/") + file);
    QTEST(list->namedItems.at(index).name, "name");
}

void CCmnPixmapButtonUiTest::everyPictureLoadsAtItsSize()
{
    // Each file name ends in -WxH.png; for example, -16x6.png means 16 wide and 6 high, and the
    // loaded image must have exactly that size.
    const QRegularExpression size(QStringLiteral("-(\\d+)x(\\d+)\\.png$"));
    QSet<QString> names;
    for (const auto& entry : CmnStandardPixmapList()->namedItems)
    {
        const QRegularExpressionMatch match = size.match(entry.item);
        QVERIFY2(match.hasMatch(), qPrintable(entry.item));
        const QImage image(entry.item);
        QVERIFY2(!image.isNull(), qPrintable(entry.item));
        QCOMPARE(image.size(), QSize(match.captured(1).toInt(), match.captured(2).toInt()));
        // Something is drawn in every picture.
        bool fPainted = false;
        // The scan stops at the first pixel with nonzero alpha, so a picture that loads but is
        // fully transparent fails.
        for (int y = 0; y < image.height() && !fPainted; ++y)
            for (int x = 0; x < image.width() && !fPainted; ++x)
                fPainted = qAlpha(image.pixel(x, y)) > 0;
        QVERIFY2(fPainted, qPrintable(entry.item));
        names.insert(entry.name);
    }
    // Finding 87 distinct names over 87 entries means no two pictures share a name.
    QCOMPARE(names.size(), 87);
}

void CCmnPixmapButtonUiTest::colourSchemeImages()
{
    CmnInitWidgetResources();
    QStringList keys, names;
    // Every scheme key must supply the five tab parts as GIFs of fixed sizes, for example 6 by 55
    // for the left pieces and 400 by 55 for the right ones.
    CmnColorSchemeNames(keys, names);
    const QList<QPair<QString, QSize>> parts = {{"tab_left", QSize(6, 55)},
                                                {"tab_left_current", QSize(6, 55)},
                                                {"tab_right", QSize(400, 55)},
                                                {"tab_right_current", QSize(400, 55)},
                                                {"tab_bkgd", QSize(26, 125)}};
    for (const QString& key : keys)
    {
        for (const auto& part : parts)
        {
            const QString path = CmnColorSchemeImagePath(part.first, key);
            QImage image(path, "GIF");
            QVERIFY2(!image.isNull(), qPrintable(path));
            QCOMPARE(image.size(), part.second);
        }
    }
    // The path is built from the part and the key as :/cmn/colorscheme/<part>-<key>.gif.
    QCOMPARE(CmnColorSchemeImagePath("tab_left", "SEPIA"), QStringLiteral(":/cmn/colorscheme/tab_left-SEPIA.gif"));
}

void CCmnPixmapButtonUiTest::noneEntry()
{
    CCmnPixmapButton button(CmnStandardPixmapList(), 4);
    QCOMPARE(button.DefaultText(), QStringLiteral("None"));
    QCOMPARE(button.text(), QStringLiteral("None"));
    QVERIFY(button.Filename().isEmpty());
    QSignalSpy spy(&button, &CCmnPixmapButton::valueChanged);

    // The filename is already empty, so setting it empty again emits nothing; valueChanged fires
    // only on a real change, as the repeated star below shows too.
    button.SetFilename(QString());
    QCOMPARE(spy.count(), 0);

    const QString star = CmnStandardPixmapList()->namedItems.at(36).item;
    button.SetFilename(star);
    QCOMPARE(button.text(), QStringLiteral("Blue Star"));
    QCOMPARE(spy.count(), 1);
    button.SetFilename(star);
    QCOMPARE(spy.count(), 1);

    button.SetFilename(QString());
    QCOMPARE(button.text(), QStringLiteral("None"));
    QCOMPARE(spy.count(), 2);
    // Going back to empty emits the empty string, and the button shows the default text again.
    QCOMPARE(spy.at(1).at(0).toString(), QString());

    // A given default text replaces "None".
    CCmnPixmapButton named(CmnStandardPixmapList(), 4, QStringLiteral("No picture"));
    QCOMPARE(named.text(), QStringLiteral("No picture"));
}

void CCmnPixmapButtonUiTest::withoutDefaultEntry()
{
    CCmnPixmapButton button(CmnStandardPixmapList());
    QCOMPARE(button.text(), QStringLiteral("Blue Bullet"));
    QSignalSpy spy(&button, &CCmnPixmapButton::valueChanged);
    // Without the default text argument, an empty filename shows the list's default item, Blue
    // Bullet, and counts as no change.
    button.SetFilename(QString());
    QCOMPARE(button.text(), QStringLiteral("Blue Bullet"));
    QCOMPARE(spy.count(), 0);

    // The icon shows the picture inside a framed square.
    button.grab();
    // The icon's side is the style's small icon size plus 4. Its corner pixel is the black frame,
    // and its middle differs from the button colour, so the picture shows inside the frame.
    const int side = button.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &button) + 4;
    const QImage icon = button.icon().pixmap(side, side).toImage();
    QCOMPARE(icon.pixelColor(0, 0), QColor(Qt::black));
    QVERIFY(icon.pixelColor(side / 2, side / 2) != button.palette().color(QPalette::Button));
}

void CCmnPixmapButtonUiTest::pathOutsideTheList()
{
    CCmnPixmapButton button(CmnStandardPixmapList(), 4);
    const QString outside = QStringLiteral("/nowhere/picture.png");
    button.SetFilename(outside);
    // A path the list does not hold gets an empty name, and the standard list's customItems stays
    // empty.
    QCOMPARE(button.text(), QString());
    QVERIFY(CmnStandardPixmapList()->customItems.isEmpty());
    // Drawing a path that does not load is harmless.
    button.grab();

    CCmnPixmapPopup* popup = button.PixmapPopup();
    popup->Populate(button.Filename(), button.style());
    // There are 89 selectors: the None entry, the 87 pictures, and a last Other entry, which is
    // marked current because it stands for the outside path.
    QCOMPARE(popup->Selectors().size(), 89);
    QCOMPARE(popup->Selectors().last()->Name(), QStringLiteral("Other"));
    QVERIFY(popup->Selectors().last()->IsCurrent());
    popup->grab();
}

// A list that collects custom pictures names each path it did not offer by its
// place among them; the button shows that name.
void CCmnPixmapButtonUiTest::customPicturesAreNumbered()
{
    CCmnPixmapList list;
    list.Append(QStringLiteral(":/cmn/pixmaps/blue-block-16x16.png"), QStringLiteral("Blue Square"));
    list.Append(QStringLiteral(":/cmn/pixmaps/thumbsup-14x15.png"), QStringLiteral("Thumbs Up"));
    const QString first = QStringLiteral("/pictures/rosette.png");
    const QString second = QStringLiteral("/pictures/star.png");
    // CmnPixmapListName gives an empty string both for a path the list does not know and for a
    // null list.
    QCOMPARE(CmnPixmapListName(&list, first), QString());
    QCOMPARE(CmnPixmapListName(nullptr, first), QString());

    CCmnPixmapButton button(&list, 4);
    QSignalSpy changed(&button, &CCmnPixmapButton::valueChanged);
    button.SetFilename(list.namedItems.at(1).item);
    QCOMPARE(button.text(), QStringLiteral("Thumbs Up"));
    button.SetFilename(first);
    // Custom names count from 1, so the path at place 0 in customItems is Custom 1.
    QCOMPARE(button.text(), CmnCustomPixmapName(0));
    QCOMPARE(button.text(), QStringLiteral("Custom 1"));
    button.SetFilename(second);
    QCOMPARE(button.text(), QStringLiteral("Custom 2"));
    QCOMPARE(list.customItems, (QList<QString>{first, second}));
    // Choosing the first custom picture again neither adds it nor renumbers it.
    button.SetFilename(first);
    QCOMPARE(button.text(), QStringLiteral("Custom 1"));
    QCOMPARE(list.customItems.size(), 2);
    // There are four emissions: Thumbs Up, first, second, and first again; the last counts because
    // the filename changed from second.
    QCOMPARE(changed.count(), 4);
    QCOMPARE(CmnPixmapListName(&list, second), QStringLiteral("Custom 2"));
    QCOMPARE(CmnPixmapListName(&list, list.namedItems.at(0).item), QStringLiteral("Blue Square"));
}

void CCmnPixmapButtonUiTest::popupGrid()
{
    CCmnPixmapButton button(CmnStandardPixmapList(), 4);
    CCmnPixmapPopup* popup = button.PixmapPopup();
    popup->Populate(button.Filename(), button.style());
    // With no filename the popup holds None plus the 87 pictures: 88 selectors and no custom one,
    // in 5 columns, and 88 / 5 rounded up gives 18 rows.
    QCOMPARE(popup->Selectors().size(), 88);
    QCOMPARE(popup->Columns(), 5);
    QCOMPARE(popup->RowCount(), 18);
    QVERIFY(!popup->CustomSelector());
    QVERIFY(popup->CellAt(17, 4));
    QVERIFY(!popup->CellAt(17, 6));
    // The grid layout has 10 columns, twice the picker's 5. The label texts carry padding spaces,
    // and label 1 belongs to the first picture because selector 0 is None.
    QCOMPARE(popup->GridLayout()->columnCount(), 10);
    QCOMPARE(popup->Selectors().first()->Name(), QStringLiteral("None"));
    QVERIFY(popup->Selectors().first()->IsCurrent());
    QCOMPARE(popup->Labels().at(1)->text(), QStringLiteral("  Blue Square   "));
    popup->grab();
}

void CCmnPixmapButtonUiTest::dataExchange()
{
    CCmnPixmapButton button(CmnStandardPixmapList(), 4);
    QString path = CmnStandardPixmapList()->namedItems.at(1).item;
    CCmnDataExchange load(false);
    // A CCmnDataExchange built with false moves the string into the button, and entry 1 is Green
    // Square.
    QVERIFY(CmnDxPixmapButton(load, path, &button));
    QCOMPARE(button.text(), QStringLiteral("Green Square"));
    button.SetFilename(QString());
    CCmnDataExchange save(true);
    // Built with true, it moves the button's value back out, so the cleared button empties path.
    QVERIFY(CmnDxPixmapButton(save, path, &button));
    QVERIFY(path.isEmpty());
}

void CCmnPixmapButtonUiTest::picturesOpened_data()
{
    // Each row builds one kind of path and states whether CmnLoadPickerPicture returns a non-null
    // result for it. The empty row matches no branch below and keeps path empty.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("loads");
    QTest::newRow("resource") << "resource" << true;
    QTest::newRow("picture file") << "file" << true;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("not a picture") << "text" << false;
    QTest::newRow("fifo") << "fifo" << false;
    QTest::newRow("empty path") << "empty" << false;
}

void CCmnPixmapButtonUiTest::picturesOpened()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path;
    if (kind == "resource")
        path = CmnStandardPixmapList()->defaultItem;
    else if (kind == "file")
    {
        path = dir.filePath("red.png");
        QImage image(4, 3, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(path));
    }
    else if (kind == "folder")
        path = dir.path();
    else if (kind == "text")
    {
        // This is a .png name over text content, so the extension alone must not make it load.
        path = dir.filePath("notes.png");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    else if (kind == "fifo")
    {
        path = dir.filePath("pipe.png");
        // A named pipe with a picture's extension must be refused, and mkfifo returning 0 confirms
        // that the pipe was made.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    QTEST(!CmnLoadPickerPicture(path).isNull(), "loads");
}

VORLIN_TEST_MAIN(CCmnPixmapButtonUiTest)
#include "CmnPixmapButtonUiTest.moc"
