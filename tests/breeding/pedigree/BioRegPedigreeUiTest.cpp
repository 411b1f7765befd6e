// The pedigree chart on a scene with a real register: the cells of one to six
// generations, who sits where, placeholders, the header boxes and register changes.
#include "support/VorlinTest.h"

#include <functional>

#include <QBuffer>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include "breeding/pedigree/BioPedigreeDefaultTheme.h"
#include "breeding/pedigree/BioRegPedigree.h"
#include "breeding/pedigree/BioRegPedigreeSettings.h"
#include "breeding/pedigree/BioRegPedigreeStickyState.h"
#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellDataElt.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegFieldContexts.h"
#include "breeding/register/BioRegRecord.h"
#include "common/forms/CmnFormBox.h"
#include "common/forms/themes/CmnTheme.h"
#include "common/forms/themes/CmnThemedFormBoxGenericDataElt.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayoutElt.h"
#include "common/printing/CmnSceneContextFlags.h"

namespace
{
// A register in which every animal up to the given depth has both parents: the
// subject "S", its sire "S.s", dam "S.d", sire's sire "S.s.s" and so on. An animal
// whose name is in 'missing' is left out with its whole line.
struct SFamily
{
    QSharedPointer<CBioReg> reg = QSharedPointer<CBioReg>::create(BioDefaultRegFieldsSettings());
    QHash<QString, int> byName;

    int Add(const QString& name, int depth, const QStringList& missing)
    {
        const int recNo = reg->AddNewRecord(name, true);
        byName.insert(name, recNo);
        if (depth > 0)
        {
            for (const QString& side : {QStringLiteral("s"), QStringLiteral("d")})
            {
                const QString parentName = name + QLatin1Char('.') + side;
                if (missing.contains(parentName))
                    continue;
                const int parent = Add(parentName, depth - 1, missing);
                reg->SetParent(recNo, side == QLatin1String("s") ? 1 : 2, parent);
            }
        }
        return recNo;
    }
};

struct SChart
{
    QGraphicsScene scene{QRectF(0, 0, 1100, 850)};
    QGraphicsRectItem* pPaper = new QGraphicsRectItem(QRectF(0, 0, 1100, 850));
    QSharedPointer<CBioRegPedigreeSettings> settings = QSharedPointer<CBioRegPedigreeSettings>::create();
    QSharedPointer<CBioRegPedigreeStickyState> state = QSharedPointer<CBioRegPedigreeStickyState>::create();
    QScopedPointer<CBioRegPedigree> form;

    SChart() { scene.addItem(pPaper); }

    // Built as the interface builds the chart for a scene of the given purpose: only
    // the on-screen chart is installed, and only the installed chart shows placeholders.
    void Build(const QSharedPointer<CBioReg>& reg, int subject, int generations, bool fDesign = false,
               int context = CmnSceneContext_Screen, const CCmnTheme* pTheme = nullptr)
    {
        settings->generationsShown = generations;
        state->nSubjectRecNo = subject;
        state->ValidateSubject(*reg);
        form.reset(new CBioRegPedigree(QPointF(0, 0), QSizeF(1100, 850), QSizeF(100, 100), reg, settings, state,
                                       nullptr));
        const CCmnTheme& defaults = BioPedigreeDefaultTheme();
        const CCmnTheme& theme = pTheme ? *pTheme : defaults;
        form->BuildBoxes(theme, defaults, nullptr, pPaper);
        form->SetTitlePlaceholder(QStringLiteral("Click to choose"));
        form->SetDesignMode(fDesign);
        form->SetShowPlaceholders((context & CmnSceneContext_Screen) != 0);
        QVERIFY(!form->ApplyTheme(QString(), theme, defaults, nullptr, QVariant()));
        form->ApplyBoxData();
        form->RefreshBoxData(0);
        form->UpdateLayout();
    }

    QSharedPointer<CBioRegAncestryPanel::CNode> Node(int g, int k) const
    {
        const auto panel = form->Panel();
        return panel->Nodes().value(panel->NodeIndexAt(g, k));
    }
    QSharedPointer<CCmnFormBox> Cell(int g, int k) const { return form->Box(Node(g, k)->cellBoxId); }
};

// The name of the ancestor at (g, k): the path from the subject, sire steps "s".
QString AncestorName(int g, int k)
{
    QString name = QStringLiteral("S");
    for (int i = g; i >= 0; --i)
        name += ((k >> i) & 1) ? QStringLiteral(".d") : QStringLiteral(".s");
    return name;
}
} // namespace

class BioRegPedigreeUiTest : public QObject
{
    Q_OBJECT

private slots:
    void everyAncestorInItsCell_data()
    {
        QTest::addColumn<int>("generations");
        QTest::addColumn<int>("cells");
        QTest::newRow("1") << 1 << 2;
        QTest::newRow("2") << 2 << 6;
        QTest::newRow("3") << 3 << 14;
        QTest::newRow("4") << 4 << 30;
        QTest::newRow("5") << 5 << 62;
        QTest::newRow("6") << 6 << 126;
    }

    void everyAncestorInItsCell()
    {
        QFETCH(int, generations);
        QFETCH(int, cells);
        SFamily family;
        const int subject = family.Add(QStringLiteral("S"), 6, {});
        SChart chart;
        chart.Build(family.reg, subject, generations);
        QCOMPARE(chart.form->Panel()->Nodes().size() - 1, cells);
        // One box id per column and per cell, taken in turn: a column, then its cells.
        const int firstColumn = chart.form->Panel()->GenerationBoxId(0);
        int panelBoxes = 0;
        for (const int id : chart.form->Boxes().keys())
            panelBoxes += id >= firstColumn ? 1 : 0;
        QCOMPARE(panelBoxes, cells + generations);
        QCOMPARE(chart.Node(generations - 1, (2 << (generations - 1)) - 1)->cellBoxId,
                 firstColumn + cells + generations - 1);
        QCOMPARE(chart.form->Panel()->GenerationBoxId(generations - 1),
                 firstColumn + cells + generations - 1 - (2 << (generations - 1)));
        for (int g = 0; g < generations; ++g)
        {
            for (int k = 0; k < (2 << g); ++k)
            {
                const auto node = chart.Node(g, k);
                QCOMPARE(node->recNo, family.byName.value(AncestorName(g, k)));
                const auto cell = chart.Cell(g, k);
                QVERIFY(cell);
                // The whole name, not only the start of a longer one.
                const QRegularExpression name(QRegularExpression::escape(AncestorName(g, k)) + QLatin1String("[^.]"));
                QVERIFY2(cell->Text().contains(name), qPrintable(cell->Text()));
                if (g + 1 < generations)
                {
                    // Sire above dam, both beside their child.
                    const QRectF child = cell->Rect();
                    const QRectF sire = chart.Cell(g + 1, 2 * k)->Rect();
                    const QRectF dam = chart.Cell(g + 1, 2 * k + 1)->Rect();
                    QVERIFY(sire.left() > child.right() - 0.5);
                    QVERIFY(sire.bottom() <= dam.top() + 0.5);
                    QVERIFY(qAbs(sire.top() - child.top()) < 1.0);
                    QVERIFY(qAbs(dam.bottom() - child.bottom()) < 1.0);
                }
            }
        }
    }

    void missingLinesAndPlaceholders()
    {
        SFamily family;
        const int subject = family.Add(QStringLiteral("S"), 4, {QStringLiteral("S.s"), QStringLiteral("S.d.d.s")});
        SChart chart;
        chart.Build(family.reg, subject, 4);
        // The sire's whole line is empty; only its first cell shows the placeholder.
        QCOMPARE(chart.Node(0, 0)->recNo, 0);
        QVERIFY(chart.Cell(0, 0)->ShowPlaceholder());
        QVERIFY(chart.Cell(0, 0)->PlaceholderText().startsWith(QLatin1String("Click to set ")));
        for (int k = 0; k < 2; ++k)
            QVERIFY(!chart.Cell(1, k)->ShowPlaceholder());
        QVERIFY(chart.Cell(1, 0)->Text().isEmpty());
        // The dam's dam's sire is missing: one placeholder there, none behind it.
        QCOMPARE(chart.Node(2, 6)->recNo, 0);
        QVERIFY(chart.Cell(2, 6)->ShowPlaceholder());
        QVERIFY(!chart.Cell(3, 12)->ShowPlaceholder());
        QVERIFY(!chart.Cell(2, 7)->ShowPlaceholder());

        // Without a subject no cell offers a placeholder.
        SFamily empty;
        SChart none;
        none.Build(empty.reg, -1, 3);
        QCOMPARE(none.state->nSubjectRecNo, 0);
        for (const auto& node : none.form->Panel()->Nodes())
            QVERIFY(!node || !none.form->Box(node->cellBoxId)->ShowPlaceholder());
    }

    void inbredAnimalShownAtEachPosition()
    {
        SFamily family;
        const int subject = family.Add(QStringLiteral("S"), 1, {});
        const int grand = family.reg->AddNewRecord(QStringLiteral("Grand"), true);
        QVERIFY(family.reg->SetParent(family.byName.value(QStringLiteral("S.s")), 1, grand));
        QVERIFY(family.reg->SetParent(family.byName.value(QStringLiteral("S.d")), 1, grand));
        SChart chart;
        chart.Build(family.reg, subject, 3);
        QCOMPARE(chart.Node(1, 0)->recNo, grand);
        QCOMPARE(chart.Node(1, 2)->recNo, grand);

        // A change of that animal redraws both of its cells and no other.
        CBioRegRecord* pGrand = family.reg->Animal(grand);
        QVERIFY(pGrand);
        pGrand->SetName(QStringLiteral("Grandee"));
        chart.form->OnRegRecordNotification(grand, CmnRegNotification_Changed);
        QCOMPARE(chart.form->UpdateLayout(), 2);
        QVERIFY(chart.Cell(1, 0)->Text().contains(QLatin1String("Grandee")));
        QVERIFY(chart.Cell(1, 2)->Text().contains(QLatin1String("Grandee")));
    }

    void parentChangesAndDeletions()
    {
        SFamily family;
        const int subject = family.Add(QStringLiteral("S"), 3, {});
        SChart chart;
        chart.Build(family.reg, subject, 3);
        const int newSire = family.reg->AddNewRecord(QStringLiteral("Newcomer"), true);
        QVERIFY(family.reg->SetParent(subject, 1, newSire));
        chart.form->OnRegRecordNotification(subject, CmnRegNotification_SireChanged);
        QCOMPARE(chart.Node(0, 0)->recNo, newSire);
        QCOMPARE(chart.Node(1, 0)->recNo, 0);
        QCOMPARE(chart.Node(1, 2)->recNo, family.byName.value(QStringLiteral("S.d.s")));

        // Deleting an animal shown deep in the chart refills from the subject.
        const int deep = family.byName.value(QStringLiteral("S.d.d"));
        QVERIFY(family.reg->DeleteRecord(deep, true));
        chart.form->OnRegRecordNotification(deep, CmnRegNotification_Deleted);
        QCOMPARE(chart.Node(1, 3)->recNo, 0);
        QCOMPARE(chart.Node(2, 6)->recNo, 0);
        QVERIFY(chart.Cell(1, 3)->ShowPlaceholder());
        chart.form->UpdateLayout();

        // Deleting the subject itself empties the chart.
        QVERIFY(family.reg->DeleteRecord(subject, true));
        chart.form->OnRegRecordNotification(subject, CmnRegNotification_Deleted);
        for (const auto& node : chart.form->Panel()->Nodes())
            QVERIFY(!node || node->recNo == 0);
        chart.form->UpdateLayout();
    }

    // A cell that shows its animal's sire is drawn again when that link changes, in
    // the middle of the chart and in its last generation alike.
    void parentLinkChangeRedrawsTheAnimalsCell_data()
    {
        QTest::addColumn<int>("generation");
        QTest::newRow("middle") << 1;
        QTest::newRow("last") << 2;
    }

    void parentLinkChangeRedrawsTheAnimalsCell()
    {
        QFETCH(int, generation);
        CCmnTheme theme = BioPedigreeDefaultTheme();
        auto* pCells = theme.EltForEditAs<CBioThemedFormWithAncestryPanelsCellDataElt>(
            QStringLiteral("PEDIGREE-ANCESTORSPANEL0-CELLDATA"), nullptr);
        QVERIFY(pCells);
        for (int g = 0; g < 3; ++g)
            pCells->content.Entry(3, g).text.text = QStringLiteral("[#Name] by [#Sire]");
        SFamily family;
        const int subject = family.Add(QStringLiteral("S"), 3, {});
        SChart chart;
        chart.Build(family.reg, subject, 3, false, CmnSceneContext_Screen, &theme);
        const int animal = chart.Node(generation, 0)->recNo;
        QVERIFY(animal > 0);
        QVERIFY(!chart.Cell(generation, 0)->Text().contains(QLatin1String("Newcomer")));

        const int newSire = family.reg->AddNewRecord(QStringLiteral("Newcomer"), true);
        QVERIFY(family.reg->SetParent(animal, 1, newSire));
        chart.form->OnRegRecordNotification(animal, CmnRegNotification_SireChanged);
        chart.form->UpdateLayout();
        QVERIFY2(chart.Cell(generation, 0)->Text().contains(QLatin1String("Newcomer")),
                 qPrintable(chart.Cell(generation, 0)->Text()));
        if (generation + 1 < 3)
            QCOMPARE(chart.Node(generation + 1, 0)->recNo, newSire);
    }

    // The header boxes follow the subject's own record; other animals leave them be.
    void subjectChangesRefreshTheHeader()
    {
        SFamily family;
        const int subject = family.Add(QStringLiteral("S"), 1, {});
        const int stranger = family.reg->AddNewRecord(QStringLiteral("Stranger"), true);
        SChart chart;
        chart.Build(family.reg, subject, 2);
        const auto title = chart.form->Box(chart.form->TitleBoxId());
        family.reg->Animal(stranger)->SetName(QStringLiteral("Renamed stranger"));
        chart.form->OnRegRecordNotification(stranger, CmnRegNotification_Changed);
        QCOMPARE(chart.form->UpdateLayout(), 0);

        family.reg->Animal(subject)->SetName(QStringLiteral("Subject renamed"));
        chart.form->OnRegRecordNotification(subject, CmnRegNotification_Changed);
        QVERIFY(chart.form->UpdateLayout() > 0);
        QVERIFY(title->Text().contains(QLatin1String("Subject renamed")));
    }

    void cellTextRules()
    {
        SFamily family;
        const int subject = family.Add(QStringLiteral("S"), 4, {});
        SChart chart;
        chart.Build(family.reg, subject, 4);
        // The parents list their values under the name; further back they share a line.
        const QString parent = chart.Cell(0, 0)->Text();
        const QString old = chart.Cell(3, 0)->Text();
        QVERIFY(parent.contains(QLatin1String("S.s")));
        QVERIFY(old.contains(QLatin1String("S.s.s.s.s")));
        QVERIFY(chart.Node(0, 0)->grab.text.text.contains(QLatin1String("\n[@ * L 70]")));
        QVERIFY(chart.Node(1, 0)->grab.text.text.contains(QLatin1String("\n[@ * , 70]")));
        QVERIFY(chart.Node(3, 0)->grab.text.text.contains(QLatin1String(" [@ * , 70]")));
        // The per-generation font factor reaches the boxes.
        QVERIFY(qAbs(chart.Cell(0, 0)->EffectiveTextscale().scale - 0.44) < 1e-9);
        QVERIFY(qAbs(chart.Cell(3, 0)->EffectiveTextscale().scale + 0.25) < 1e-9);
    }

    void headerBoxesAndIds()
    {
        SFamily family;
        const int subject = family.Add(QStringLiteral("S"), 1, {});
        SChart chart;
        chart.Build(family.reg, subject, 4, true);
        QCOMPARE(chart.form->RootBoxId(), 1);
        QCOMPARE(chart.form->HeaderBoxId(), 2);
        QCOMPARE(chart.form->ContentBoxId(), 3);
        QCOMPARE(chart.form->LeftHeaderOrnamentBoxId(), 4);
        QCOMPARE(chart.form->TitleBoxId(), 5);
        QCOMPARE(chart.form->PhotoBoxId(), 6);
        QCOMPARE(chart.form->DetailsBoxId(), 0);
        QCOMPARE(chart.form->Panel()->GenerationBoxId(0), 7);
        QVERIFY(chart.form->Box(5)->Text().contains(QLatin1String("Pedigree Of")));
        QVERIFY(chart.form->Box(5)->Text().contains(QLatin1String(">S<")));
        // No photo: the photo box is empty and offers its placeholder.
        QVERIFY(chart.form->Box(6)->Text().isEmpty());
        QVERIFY(chart.form->Box(6)->PlaceholderText().contains(QLatin1String("photo")));

        // A click on a parent's cell names the subject as the child.
        CCmnFormBoxEvent event;
        event.boxId = chart.Node(0, 1)->cellBoxId;
        int child = -1;
        int relation = 0;
        int generation = -1;
        int panelKey = 0;
        QVERIFY(chart.form->FindAncestorCell(event, &child, &relation, &generation, nullptr, &panelKey));
        QCOMPARE(child, subject);
        QCOMPARE(relation, 2);
        QCOMPARE(generation, 0);
        QCOMPARE(panelKey, chart.form->ContentBoxId());
        event.boxId = chart.form->TitleBoxId();
        QVERIFY(!chart.form->FindAncestorCell(event, &child, &relation, &generation, nullptr, &panelKey));
        QCOMPARE(panelKey, 0);
    }

    // Each theme element reaches only the boxes that use it; the header boxes take
    // "CMN-HEADER"'s text size scaled to their own share.
    void themeChangesReachTheirBoxesOnly()
    {
        SFamily family;
        const int subject = family.Add(QStringLiteral("S"), 4, {});
        CCmnTheme theme = BioPedigreeDefaultTheme();
        SChart chart;
        chart.settings->fHasDetails = true;
        chart.Build(family.reg, subject, 4, false, CmnSceneContext_Screen, &theme);
        const auto title = chart.form->Box(chart.form->TitleBoxId());
        const auto details = chart.form->Box(chart.form->DetailsBoxId());
        const auto photo = chart.form->Box(chart.form->PhotoBoxId());
        QVERIFY(title && details && photo);
        const auto size = [](const QSharedPointer<CCmnFormBox>& box) {
            return box->EffectiveTextsize().fontText.section(QLatin1Char(';'), 1, 1).toInt();
        };
        QCOMPARE(size(title), 18);
        QCOMPARE(size(details), 9);
        QCOMPARE(size(photo), 15);
        QCOMPARE(details->EffectiveTextalign().horizontal, 1);
        QCOMPARE(details->EffectiveTextalign().vertical, 1);
        const CCmnFormBoxPropPicpos bleed = photo->EffectivePicpos();
        QCOMPARE(bleed.mode, 3);

        const CCmnTheme& defaults = BioPedigreeDefaultTheme();
        const auto apply = [&](const QString& name, const QVariant& detail) {
            const bool fRebuild = chart.form->ApplyTheme(name, theme, defaults, nullptr, detail);
            chart.form->ApplyBoxData();
            chart.form->UpdateLayout();
            return fRebuild;
        };
        auto* pHeader = theme.EltForEditAs<CCmnThemedFormBoxGenericLayoutElt>(QStringLiteral("CMN-HEADER"), nullptr);
        auto* pTitleData =
            theme.EltForEditAs<CCmnThemedFormBoxGenericDataElt>(QStringLiteral("PEDIGREE-TITLE-DATA"), nullptr);
        auto* pDetailsData =
            theme.EltForEditAs<CCmnThemedFormBoxGenericDataElt>(QStringLiteral("PEDIGREE-DETAILS-DATA"), nullptr);
        QVERIFY(pHeader && pTitleData && pDetailsData);
        pHeader->content.fUnsetTextsize = false;
        pHeader->content.textsize.fontText = QStringLiteral(";20;");
        pTitleData->content.text.text = QStringLiteral("Changed title");
        pDetailsData->content.text.text = QStringLiteral("Bred here");

        // "CMN-HEADER" re-applies the layouts of the three boxes, not their texts.
        QVERIFY(!apply(QStringLiteral("CMN-HEADER"), QVariant()));
        QCOMPARE(size(title), 32);
        QCOMPARE(size(details), 16);
        QVERIFY(title->Text().contains(QLatin1String("Pedigree Of")));
        QVERIFY(!details->Text().contains(QLatin1String("Bred here")));

        // The details text reloads the details box alone.
        QVERIFY(!apply(QStringLiteral("PEDIGREE-DETAILS-DATA"), QVariant()));
        QVERIFY(details->Text().contains(QLatin1String("Bred here")));
        QVERIFY(title->Text().contains(QLatin1String("Pedigree Of")));

        // A cell text change with a generation hint reloads that generation only.
        const QString cellData = QStringLiteral("PEDIGREE-ANCESTORSPANEL0-CELLDATA");
        auto* pCells = theme.EltForEditAs<CBioThemedFormWithAncestryPanelsCellDataElt>(cellData, nullptr);
        QVERIFY(pCells);
        pCells->content.Entry(4, 1).text.text = QStringLiteral("Generation one");
        pCells->content.Entry(4, 2).text.text = QStringLiteral("Generation two");
        QVERIFY(!apply(cellData, QVariant(2)));
        QVERIFY(chart.Cell(2, 0)->Text().contains(QLatin1String("Generation two")));
        QVERIFY(!chart.Cell(1, 0)->Text().contains(QLatin1String("Generation one")));
        QVERIFY(!apply(cellData, QVariant(-2)));
        QVERIFY(chart.Cell(1, 3)->Text().contains(QLatin1String("Generation one")));

        // A change per number of generations, or of the form default, needs a new chart.
        QVERIFY(apply(QStringLiteral("PEDIGREE-ANCESTORSPANEL0-CELLLAYOUT"), QVariant(-1)));
        QVERIFY(apply(QStringLiteral("CMN-DEFAULT"), QVariant()));
    }

    // A dragged column divider is kept for this number of generations and page
    // orientation only, and the next chart of that size takes it up again.
    void columnDividerKeptPerGenerations()
    {
        SFamily family;
        const int subject = family.Add(QStringLiteral("S"), 2, {});
        SChart chart;
        chart.settings->landscape = 0;
        chart.Build(family.reg, subject, 4);
        const int panelKey = chart.form->ContentBoxId();
        CCmnFormBoxPropSplit* pSplit = chart.form->Box(panelKey)->SetSplitForEdit();
        QVERIFY(pSplit);
        const QVector<double> dragged = {0.4, 0.2, 0.2, 0.2};
        pSplit->fractions = dragged;
        chart.form->StoreBoxSplit(panelKey);
        const CBioRegThemedFormWithAncestryPanelsSettings::CPanelSplitProperties defaults;
        QVERIFY(chart.settings->panelSplits.contains(0));
        for (int i = 0; i < 10; ++i)
        {
            if (i == 4)
                QCOMPARE(chart.settings->panelSplits[0].splits[i].fractions, dragged);
            else
                QCOMPARE(chart.settings->panelSplits[0].splits[i], defaults.splits[i]);
        }

        chart.Build(family.reg, subject, 5);
        QCOMPARE(chart.form->Box(chart.form->ContentBoxId())->EffectiveSplit().fractions, defaults.splits[6].fractions);
        chart.Build(family.reg, subject, 4);
        QCOMPARE(chart.form->Box(chart.form->ContentBoxId())->EffectiveSplit().fractions, dragged);

        // The generation columns answer for their generation; box 0 is no column.
        CCmnFormBoxEvent event;
        event.boxId = chart.form->Panel()->GenerationBoxId(2);
        int generation = -1;
        int key = 0;
        QVERIFY(chart.form->FindGenerationBox(event, &generation, &key));
        QCOMPARE(generation, 2);
        QCOMPARE(key, chart.form->ContentBoxId());
        event.boxId = 0;
        QVERIFY(!chart.form->FindGenerationBox(event, &generation, &key));
        QCOMPARE(generation, -1);
        QCOMPARE(key, 0);
    }

    // The photo box has content only for a subject with a photo that can be read; it
    // then shows the photo and its caption.
    void photoBoxShowsReadablePhotosOnly_data()
    {
        QTest::addColumn<QString>("photo");
        QTest::addColumn<bool>("subject");
        QTest::addColumn<bool>("shown");
        QTest::newRow("no photo") << QString() << true << false;
        QTest::newRow("missing file") << QStringLiteral("/nonexistent/vorlin-photo.png") << true << false;
        QTest::newRow("embedded image") << QStringLiteral("embedded") << true << true;
        QTest::newRow("no subject") << QString() << false << false;
    }

    void photoBoxShowsReadablePhotosOnly()
    {
        QFETCH(QString, photo);
        QFETCH(bool, subject);
        QFETCH(bool, shown);
        SFamily family;
        const int recNo = subject ? family.Add(QStringLiteral("S"), 1, {}) : -1;
        if (!photo.isEmpty())
        {
            CCmnPicture picture;
            if (photo == QLatin1String("embedded"))
            {
                QImage image(8, 8, QImage::Format_RGB32);
                image.fill(Qt::red);
                QBuffer buffer(&picture.imageBytes);
                buffer.open(QIODevice::WriteOnly);
                QVERIFY(image.save(&buffer, "PNG"));
            }
            else
            {
                picture.SetFileName(photo);
            }
            family.reg->Animal(recNo)->SetPhoto(picture);
        }
        CCmnTheme theme = BioPedigreeDefaultTheme();
        auto* pCaption =
            theme.EltForEditAs<CCmnThemedFormBoxGenericDataElt>(QStringLiteral("PEDIGREE-PIC-DATA"), nullptr);
        QVERIFY(pCaption);
        pCaption->content.text.text = QStringLiteral("Photo of [#Name]");
        SChart chart;
        chart.Build(family.reg, recNo, 3, true, CmnSceneContext_Screen, &theme);
        const auto box = chart.form->Box(chart.form->PhotoBoxId());
        QVERIFY(box);
        QCOMPARE(box->HasPixmap(), shown);
        QCOMPARE(box->Text().contains(QLatin1String("Photo of")), shown);
        if (!shown)
            QVERIFY(box->Text().isEmpty());
        QCOMPARE(box->PlaceholderText().endsWith(QLatin1String("'s photo")), subject);
        if (!subject)
            QVERIFY(box->PlaceholderText().isEmpty());
    }

    void generationsOutOfRangeAreClampedOnUse()
    {
        SFamily family;
        const int subject = family.Add(QStringLiteral("S"), 2, {});
        SChart chart;
        chart.Build(family.reg, subject, 40);
        QCOMPARE(chart.form->Panel()->Nodes().size() - 1, 126);
        chart.Build(family.reg, subject, -3);
        QCOMPARE(chart.form->Panel()->Nodes().size() - 1, 2);
    }

    void defaultChartRendersOffscreen()
    {
        SFamily family;
        const int subject = family.Add(QStringLiteral("S"), 4, {});
        SChart chart;
        chart.Build(family.reg, subject, CBioRegPedigreeSettings().generationsShown);
        QCOMPARE(chart.settings->landscape, 1);
        QVERIFY(chart.form->LeftHeaderOrnamentBoxId() > 0);
        QVERIFY(chart.form->TitleBoxId() > 0 && chart.form->PhotoBoxId() > 0);
        QCOMPARE(chart.form->DetailsBoxId(), 0);
        QImage image(1100, 850, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            chart.scene.render(&painter);
        }
        // Something was drawn inside an ancestor cell.
        const QRect cell = chart.Cell(0, 0)->Rect().toRect().adjusted(2, 2, -2, -2);
        bool fInk = false;
        for (int y = cell.top(); y < cell.bottom() && !fInk; ++y)
            for (int x = cell.left(); x < cell.right() && !fInk; ++x)
                fInk = image.pixel(x, y) != qRgb(255, 255, 255);
        QVERIFY(fInk);
    }

    // Moving from subject to subject leaves nothing of the charts before: a chart that
    // has shown other animals draws, pixel for pixel, as one drawn fresh for its
    // subject, and so after an ancestor's new name and after a new theme. The names run
    // from one short word to more than a cell holds, so that texts are drawn at full
    // size, smaller, wrapped and cut.
    void chartDrawnAfterOthersEqualsOneDrawnFresh()
    {
        const QStringList words{QStringLiteral("Amber"),      QStringLiteral("Brightwater"), QStringLiteral("of"),
                                QStringLiteral("Thornbury"), QStringLiteral("INT. CH."),    QStringLiteral("Dawn"),
                                QStringLiteral("Stormcrest"), QStringLiteral("Glenmore")};
        auto reg = QSharedPointer<CBioReg>::create(BioDefaultRegFieldsSettings());
        int named = 0;
        std::function<int(int)> add = [&](int depth) {
            QStringList name;
            for (int w = 0; w <= (named * 7) % 11; ++w)
                name << words[(named + w * 3) % words.size()];
            name << QString::number(++named);
            const int recNo = reg->AddNewRecord(name.join(QLatin1Char(' ')), true);
            for (int side = 1; side <= 2 && depth > 0; ++side)
                reg->SetParent(recNo, side, add(depth - 1));
            return recNo;
        };
        const int subjects[3] = {add(6), add(6), add(6)};
        const auto draw = [](SChart& chart) {
            QImage image(1100, 850, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            chart.scene.render(&painter);
            return image;
        };
        const auto drawnFresh = [&](const CCmnTheme& theme) {
            SChart fresh;
            fresh.Build(reg, subjects[0], 6, false, CmnSceneContext_Screen, &theme);
            return draw(fresh);
        };
        const auto moveTo = [&](SChart& chart, int subject) {
            chart.state->nSubjectRecNo = subject;
            chart.form->RefreshBoxData(CBioRegPedigree::StickyStateChangeHint_RecNoChange);
            chart.form->UpdateLayout();
            return draw(chart);
        };

        CCmnTheme theme = BioPedigreeDefaultTheme();
        SChart chart;
        chart.Build(reg, subjects[1], 6, false, CmnSceneContext_Screen, &theme);
        draw(chart);
        QVERIFY(moveTo(chart, subjects[2]) != drawnFresh(theme));
        QVERIFY(moveTo(chart, subjects[0]) == drawnFresh(theme));

        // An ancestor of the last generation takes a name longer than its cell holds.
        const int ancestor = chart.Node(5, 9)->recNo;
        QVERIFY(ancestor > 0);
        reg->Animal(ancestor)->SetName(QStringLiteral("Brightwater Amber Dawn of Thornbury and Glenmore Stormcrest"));
        chart.form->OnRegRecordNotification(ancestor, CmnRegNotification_Changed);
        QVERIFY(chart.form->UpdateLayout() > 0);
        QVERIFY(draw(chart) == drawnFresh(theme));

        // Every generation's cells show their animal's sire as well.
        auto* pCells = theme.EltForEditAs<CBioThemedFormWithAncestryPanelsCellDataElt>(
            QStringLiteral("PEDIGREE-ANCESTORSPANEL0-CELLDATA"), nullptr);
        QVERIFY(pCells);
        for (int g = 0; g < 6; ++g)
            pCells->content.Entry(6, g).text.text = QStringLiteral("[#Name] by [#Sire]");
        QVERIFY(!chart.form->ApplyTheme(QStringLiteral("PEDIGREE-ANCESTORSPANEL0-CELLDATA"), theme,
                                        BioPedigreeDefaultTheme(), nullptr, QVariant()));
        chart.form->ApplyBoxData();
        chart.form->UpdateLayout();
        QVERIFY(chart.Cell(5, 9)->Text().contains(QLatin1String(" by ")));
        QVERIFY(draw(chart) == drawnFresh(theme));
        QVERIFY(moveTo(chart, subjects[1]) != drawnFresh(theme));
        QVERIFY(moveTo(chart, subjects[0]) == drawnFresh(theme));
    }

    // The first empty cell of a missing line invites the user to set that ancestor on
    // screen; printed, previewed and saved charts leave it blank.
    void placeholderOnlyOnScreen_data()
    {
        QTest::addColumn<int>("context");
        QTest::addColumn<bool>("shown");
        QTest::newRow("print") << int(CmnSceneContext_Print) << false;
        QTest::newRow("preview") << int(CmnSceneContext_Preview) << false;
        QTest::newRow("save") << int(CmnSceneContext_Save) << false;
        QTest::newRow("screen") << int(CmnSceneContext_Screen) << true;
    }

    void placeholderOnlyOnScreen()
    {
        QFETCH(int, context);
        QFETCH(bool, shown);
        SFamily family;
        const int subject = family.Add(QStringLiteral("S"), 2, {QStringLiteral("S.d")});
        SChart chart;
        chart.Build(family.reg, subject, 3, false, context);
        QVERIFY(chart.Cell(0, 1)->ShowPlaceholder());
        QImage image(1100, 850, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            chart.scene.render(&painter);
        }
        // The placeholder is drawn in blue; nothing else in the chart is.
        const auto blueIn = [&](const QRect& rect) {
            int count = 0;
            for (int y = rect.top(); y < rect.bottom(); ++y)
                for (int x = rect.left(); x < rect.right(); ++x)
                {
                    const QRgb pixel = image.pixel(x, y);
                    count += qBlue(pixel) > qRed(pixel) + 80 && qBlue(pixel) > qGreen(pixel) + 80;
                }
            return count;
        };
        QCOMPARE(blueIn(chart.Cell(0, 1)->Rect().toRect().adjusted(2, 2, -2, -2)) > 0, shown);
        // The sire's cell holds an animal and never a placeholder.
        QCOMPARE(blueIn(chart.Cell(0, 0)->Rect().toRect().adjusted(2, 2, -2, -2)), 0);
    }
};

VORLIN_TEST_MAIN(BioRegPedigreeUiTest)
#include "BioRegPedigreeUiTest.moc"
