#include "app/document/DocumentNewParamsDialog.h"

#include <QBoxLayout>

#include "app/document/DocumentSettingsBundle.h"
#include "breeding/register/BioTerminology.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnHelp.h"
#include "common/text/CmnString.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnContentsScrollArea.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnGroupBox.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnLayout.h"
#include "common/widgets/CmnMessageBox.h"

namespace
{
// The texts below are rich text: words the user may have chosen (the terminology)
// are escaped so that they show as typed.
QString SettingsCommandName()
{
    return CmnAppDescriptor()->DocumentSettingsName(true).toHtmlEscaped();
}

// The menu that holds the document settings command; empty while the program has
// none, and the texts then say nothing about changing the fields later.
QString SettingsMenuName()
{
    return CmnDocumentSettingsMenuName().toHtmlEscaped();
}

QString UserFieldsTabName()
{
    return QObject::tr("User Fields");
}

QString DetailsWindowTabName()
{
    return QObject::tr("Details Window Layout");
}

// "a dog", "an animal": the article goes by the lower-case word's first letter "a".
QString AnimalWithArticle()
{
    const QString word = BioTermText(BioTerm_Animal, BioTermFlag_Lower);
    return (word.startsWith(QLatin1Char('a')) ? QStringLiteral("an ") : QStringLiteral("a ")) + word.toHtmlEscaped();
}

CCmnLabel* WrappingLabel(const QString& text, QWidget* parent)
{
    auto* label = new CCmnLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// Runs one dialog; on acceptance remembers its ticks and makes the fields.
bool RunDialog(CDocumentSettingsBundle& bundle, QWidget* parent)
{
    CDocumentNewParamsDialog dialog(parent);
    dialog.Params().Exchange(0);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.Params().Exchange(1);
    dialog.Params().ApplyToFieldsSettings(bundle);
    return true;
}
}

QString DocumentInbuiltFieldsText()
{
    return QObject::tr("%1, %2, %3, %4, %5 and %6")
        .arg(BioTermText(BioTerm_Name, 0), BioTermText(BioTerm_Title, 0), BioTermText(BioTerm_Sex, 0),
             BioTermText(BioTerm_DateOfBirth, 0), BioTermText(BioTerm_Sire, 0), BioTermText(BioTerm_Dam, 0));
}

CDocumentNewParamsDialog::CDocumentNewParamsDialog(QWidget* parent)
    : CCmnDialogEx(parent, CmnDefaultDialogFlags)
{
    BuildOptionalFieldCatalogue(m_params);

    QList<CCmnWidgetOrLayout> pending;
    QString category;
    QBoxLayout* column = nullptr;
    QList<CCmnWidgetOrLayout> columns;
    const auto addGroup = [&]() {
        auto* group = new CCmnGroupBox(category, this);
        group->setLayout(CmnMakeBoxLayoutFromList(CmnBox_Vertical, pending));
        pending.clear();
        if (!column)
            column = CmnMakeBoxLayout(CmnBox_Vertical);
        column->addWidget(group);
    };
    const auto endColumn = [&]() {
        column->addStretch(1);
        columns.append({nullptr, column});
        column = nullptr;
    };
    for (const CDocumentNewParamsField& field : qAsConst(m_params.fields))
    {
        if (!field.strCategory.isEmpty())
        {
            if (!pending.isEmpty())
            {
                addGroup();
                if (field.nFlags & CDocumentNewParamsField::NewColumn)
                    endColumn();
            }
            category = field.strCategory;
        }
        auto* checkBox = new CCmnCheckBox(field.spec.strName, this);
        checkBox->setChecked(field.IsSelected());
        pending.append({checkBox, nullptr});
        m_checkBoxes.append(checkBox);
    }
    addGroup();
    endColumn();

    const QString inbuilt = DocumentInbuiltFieldsText().toHtmlEscaped();
    const QString menu = SettingsMenuName();
    QString first =
        tr("<p>Please choose the fields that you would like to include in your pedigree data file.</p>")
        + tr("<p>Note that some of the most common fields are always present, such as %1.</p>").arg(inbuilt)
        + tr("<p>All the fields you select here will be automatically included in the %1 Details window, which you "
             "will be using whenever you add or update %2.")
              .arg(BioTermText(BioTerm_Animal, 0).toHtmlEscaped(), AnimalWithArticle());
    if (!menu.isEmpty())
        first += tr(" Please note that you can customize the layout of that window e.g. to control the positioning "
                    "and size of fields, column breaks and multiple tabs etc. You can do this at any point once your "
                    "data file has been created - just choose <b>%1</b> from the <b>%2</b> menu and use the "
                    "<b>%3</b> tab.")
                     .arg(SettingsCommandName(), menu, DetailsWindowTabName());
    first += QStringLiteral("</p>");
    // Where the fields can be changed later, the user is told not to worry.
    const QString second = menu.isEmpty()
        ? QString()
        : tr("<p><b>Please Remember</b>: Don't worry if you forget to select a field here that you would later like "
             "to include, or you want to add a field that isn't shown. You can always adjust the fields in your "
             "data file at any time.")
              + tr(" E.g. to add a new field to an existing data file just choose <b>%1</b> from the <b>%2</b> menu, "
                   "switch to the <b>%3</b> tab and then click the <b>Add</b> button.</p>")
                    .arg(SettingsCommandName(), menu, UserFieldsTabName());

    // The field groups scroll where the screen is too small for them: the notes above
    // and below and the buttons stay in view.
    auto* groups = new QWidget;
    groups->setLayout(CmnMakeBoxLayoutFromList(CmnBox_Horizontal | CmnBox_NoMargins, columns));
    m_groupsArea = new CCmnContentsScrollArea(this);
    m_groupsArea->setWidget(groups);
    QBoxLayout* contents =
        CmnMakeBoxLayout(CmnBox_Vertical, WrappingLabel(first, this), new CCmnLabel(this), m_groupsArea);
    contents->setStretchFactor(m_groupsArea, 1);
    if (!second.isEmpty())
        contents->addWidget(WrappingLabel(second, this));
    MainLayout()->addLayout(contents);
    setWindowTitle(tr("Customize New Data File"));
}

CDocumentNewParamsDialog::~CDocumentNewParamsDialog() = default;

QSize CDocumentNewParamsDialog::OpeningSize(const QSize& room)
{
    QLayout* outer = layout();
    if (!outer)
        return CCmnDialogEx::OpeningSize(room);
    // Left to the window system the window is kept within two thirds of the screen, or
    // at the least height of its layout, which counts each paragraph of the notes as
    // one line: at the window's width the notes take more lines, and the column with
    // two groups had its check boxes squeezed below their height. The window is given
    // the width its contents ask for and the height the notes and the groups need at
    // that width; on a screen too low for that, the notes take fewer lines in a wider
    // window, and the groups scroll.
    outer->activate();
    const int wanted = qMax(sizeHint().width(), minimumSizeHint().width());
    return CCmnOpeningFit::WidenUntilItFits(wanted, room,
                                            [outer](int width) { return outer->totalHeightForWidth(width); });
}

bool CDocumentNewParamsDialog::DataExchange(CCmnDataExchange& context)
{
    for (int i = 0; i < m_checkBoxes.size() && i < m_params.fields.size(); ++i)
    {
        if (!CmnDxButtonFlag(context, m_params.fields[i].nFlags, m_checkBoxes.at(i),
                             int(CDocumentNewParamsField::Selected)))
            return false;
    }
    return CCmnDialogEx::DataExchange(context);
}

bool DocumentSetUpNewFields(CDocumentSettingsBundle& bundle, QWidget* parent)
{
    if (RunDialog(bundle, parent))
        return true;

    const QString examples = QStringList{CmnColorWord(), QStringLiteral("Reg. No."), QStringLiteral("Breeder"),
                                         QStringLiteral("Owner"), QStringLiteral("Notes")}
                                 .join(QStringLiteral(", "));
    const QString question =
        QObject::tr("<p>You have indicated that you don't want to set up the fields for your pedigree data file. If "
                    "you proceed as is you will only have the basic fields available - %1.</p><p>Would you prefer to "
                    "add other fields that will almost certainly be useful to you - such as %2 and many "
                    "others?</p><p>Click <b>Yes</b> to add additional fields.</p><p>Click <b>No</b> to proceed "
                    "without adding any further fields.</p>")
            .arg(DocumentInbuiltFieldsText().toHtmlEscaped(), examples.toHtmlEscaped());
    const QString menu = SettingsMenuName();
    if (CmnMessageBoxYesNo(QMessageBox::Question, false, parent, QString(), question) == QMessageBox::Yes
        && RunDialog(bundle, parent))
    {
        QString done = QObject::tr("<p>All the fields you just added have been added to the %1 Details window, which "
                                   "you will be using whenever you add or update %2.</p>")
                           .arg(BioTermText(BioTerm_Animal, 0).toHtmlEscaped(), AnimalWithArticle());
        if (!menu.isEmpty())
            done += QObject::tr("<p>Please note that you can customize the layout of that window e.g. to control "
                                "the positioning and size of fields, column breaks and multiple tabs etc. Just choose "
                                "<b>%1</b> from the <b>%2</b> menu and use the <b>%3</b> tab.</p>")
                        .arg(SettingsCommandName(), menu, DetailsWindowTabName());
        CmnMessageBoxOk(QMessageBox::Information, parent, QString(), done);
        return true;
    }
    // Without a command that adds fields later there is nothing to point to.
    if (!menu.isEmpty())
        CmnMessageBoxOk(QMessageBox::Information, parent, QString(),
                        QObject::tr("<p>If you decide to add fields later on, please choose <b>%1</b> from the "
                                    "<b>%2</b> menu, switch to the <b>%3</b> tab and then click the <b>Add</b> "
                                    "button.</p>")
                            .arg(SettingsCommandName(), menu, UserFieldsTabName()));
    return false;
}
