/*
 * Builds and drives the dialog that edits one register field: its name, the required and key-field
 * flags, its type, its contexts and a display group and an edit group per field type.
 * CreateContents makes every group once and files it in m_displayGroups or m_editGroups under its
 * type; UpdateControls then shows only the pair for the current type, and choosing another type
 * runs it again and grows the window. The mode flags set what may change: a system field's name is
 * read-only, inbuilt and fixed-type fields cannot change type, and an inbuilt field gets no edit
 * groups. The slots keep the lookup-list, required and selection-style options consistent with
 * each other.
 */
#include "common/fieldconfig/CmnRegFieldConfDialog.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

#include "common/dates/CmnDateControls.h"
#include "common/fieldconfig/CmnRegFieldContextsCtrl.h"
#include "common/register/CmnRegFieldConf.h"
#include "common/register/CmnRegFieldContexts.h"
#include "common/register/CmnRegFieldTypeControls.h"
#include "common/text/CmnHelp.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnContentsScrollArea.h"
#include "common/widgets/CmnEnumComboBoxes.h"
#include "common/widgets/CmnGroupBox.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnRadioButton.h"
#include "common/widgets/CmnScreen.h"
#include "common/widgets/CmnSpinBox.h"
#include "common/widgets/CmnTextEdit.h"
#include "common/widgets/CmnWidgetHelpers.h"
#include "common/widgets/CmnWindowPlacement.h"

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnRegFieldConfDialog", text);
}

CCmnLabel* MakeLabel(const QString& text, QWidget* buddy)
{
    // The label's mnemonic moves the focus to its buddy; a null buddy leaves the label unattached.
    auto* label = new CCmnLabel(text);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

CCmnLineEdit* MakeNumberBox()
{
    // Number settings are plain line edits 10 to 16 average characters wide, not spin boxes, so
    // the minimum, maximum and default are entered as text.
    auto* edit = new CCmnLineEdit;
    edit->SetMinimumWidthInChars(10);
    edit->SetMaximumWidthInChars(16);
    return edit;
}

// A row of widgets or layouts that ends in a stretch.
QHBoxLayout* MakeRow(std::initializer_list<QObject*> items)
{
    auto* row = new QHBoxLayout;
    for (QObject* item : items)
    {
        // Items that are neither a widget nor a layout are skipped without notice.
        if (auto* widget = qobject_cast<QWidget*>(item))
            row->addWidget(widget);
        else if (auto* layout = qobject_cast<QLayout*>(item))
            row->addLayout(layout);
    }
    row->addStretch(1);
    return row;
}

CCmnGroupBox* MakeGroup(const QString& title, QLayout* layout)
{
    auto* group = new CCmnGroupBox(title);
    group->setLayout(layout);
    return group;
}
}

CCmnRegFieldConfDialog::CCmnRegFieldConfDialog(int mode, CCmnRegFieldConf* conf, CCmnRegFieldContexts* contexts,
                                               const CCmnRegFieldContextCatalogue* catalogue,
                                               const QString& recordNoun, const QString& recordsNoun,
                                               QWidget* parent)
    : CCmnGetStringDialog(parent)
    , m_nMode(mode)
    , m_conf(conf)
    , m_contexts(contexts)
    , m_catalogue(catalogue)
    , m_recordNoun(recordNoun)
{
    Q_UNUSED(recordsNoun)
    SetHelpPageName(QStringLiteral("CCmnRegFieldConfDialog.html"));
    // The prompt must be set before CreateContents, which makes the prompt label from m_prompt.
    m_prompt = Tr("Name:");
    CreateContents(recordNoun);
}

CCmnRegFieldConfDialog::~CCmnRegFieldConfDialog() = default;

void CCmnRegFieldConfDialog::CreateContents(const QString& recordNoun)
{
    // The base dialog finds its name box and prompt made and places neither itself.
    m_promptLabel = new CCmnLabel(m_prompt, this);
    m_lineEdit = new CCmnLineEdit(this);
    m_lineEdit->SetMinimumWidthInChars(25);
    m_promptLabel->setBuddy(m_lineEdit);
    SetWhatsThis(m_lineEdit, QStringLiteral("Name"));
    // A system field's name is shown but cannot be edited, and the focus then does not start in
    // the name box.
    SetReadOnly((m_nMode & Mode_SystemField) != 0);
    if (!IsReadOnly())
        SetInitialFocusWidget(m_lineEdit);

    m_ctrls.required = new CCmnCheckBox(Tr("Required"), this);
    SetWhatsThis(m_ctrls.required, QStringLiteral("Required"));
    // The caption names the record noun, e.g. "Animal" gives "Show as a 'Key Field' in the 'Select
    // Animal' window".
    m_ctrls.keyField = new CCmnCheckBox(Tr("Show as a 'Key Field' in the 'Select %1' window").arg(recordNoun), this);
    SetWhatsThis(m_ctrls.keyField, QStringLiteral("IncludeInSelectWindow"));

    // An inbuilt field's combo holds the single item "Inbuilt" instead of the field types, so
    // CurrentType must not read the combo for it.
    if (IsInbuilt())
    {
        m_ctrls.type = new CCmnComboBox(this);
        m_ctrls.type->addItem(Tr("Inbuilt"));
    }
    else
        m_ctrls.type = CmnMakeRegFieldTypeComboBox(nullptr, QString(), this);
    SetWhatsThis(m_ctrls.type, QStringLiteral("Type"));
    m_ctrls.typeLabel = MakeLabel(Tr("Type:"), m_ctrls.type);
    // Inbuilt and fixed-type fields show their type but cannot change it, and the label is greyed
    // to match.
    if (m_nMode & (Mode_Inbuilt | Mode_FixedType))
    {
        m_ctrls.type->setEnabled(false);
        CCmnLabel::SetEnabledLook(m_ctrls.typeLabel, false);
    }

    m_ctrls.contexts = new CCmnRegFieldContextsCtrl(this, m_catalogue);
    m_ctrls.contexts->SetWhatsThis(this, QStringLiteral("Contexts"));

    auto* grid = new QGridLayout;
    int row = 0;
    // The key-field box, whose caption is long, goes under the name, so that the
    // dialog fits a small screen.
    grid->addWidget(m_promptLabel, row, 0);
    grid->addLayout(MakeRow({m_lineEdit, m_ctrls.required}), row, 1, 1, 2);
    ++row;
    grid->addWidget(m_ctrls.keyField, row, 1, 1, 2);
    ++row;
    // The note row exists only for system fields, so every row below moves down by one for them.
    if (m_nMode & Mode_SystemField)
    {
        m_ctrls.systemNote = new CCmnLabel(
            Tr("NOTE: the names of system fields are automatically set, and cannot be edited here. But most system "
               "field names are derived from the terminology settings, which you can change - select %1, then "
               "select <b>Terminology</b>.")
                .arg(CmnPreferencesMenuPathHtml()),
            this);
        m_ctrls.systemNote->setTextFormat(Qt::RichText);
        m_ctrls.systemNote->setWordWrap(true);
        grid->addWidget(m_ctrls.systemNote, row, 1, 1, 2);
        ++row;
    }
    grid->addWidget(m_ctrls.typeLabel, row, 0);
    grid->addLayout(MakeRow({m_ctrls.type}), row, 1, 1, 2);
    ++row;
    grid->addLayout(m_ctrls.contexts->Layout(), row, 1, 1, 2);
    ++row;

    const QString editTitle = Tr("Edit Settings (for '%1 Details' window)").arg(recordNoun);
    // Edit groups are made only for fields that are not inbuilt; display groups are made for all.
    const bool fEdit = !IsInbuilt();
    // A null group is skipped; otherwise it is parented to the dialog, filed under its type and
    // given the next grid row, so the groups stack in the order they are made.
    auto addGroup = [&](QMap<ECmnRegFieldType, CCmnGroupBox*>& map, ECmnRegFieldType type, CCmnGroupBox* group) {
        if (!group)
            return;
        group->setParent(this);
        map.insert(type, group);
        grid->addWidget(group, row++, 1, 1, 2);
    };
    addGroup(m_displayGroups, CmnRegFieldType_Text, MakeTextDisplayGroup());
    if (fEdit)
        addGroup(m_editGroups, CmnRegFieldType_Text, MakeTextEditGroup(editTitle));
    addGroup(m_displayGroups, CmnRegFieldType_Boolean, MakeBooleanDisplayGroup());
    if (fEdit)
    {
        addGroup(m_editGroups, CmnRegFieldType_Boolean, MakeBooleanEditGroup(editTitle));
        addGroup(m_editGroups, CmnRegFieldType_Choice, MakeChoiceEditGroup(editTitle));
    }
    // Integer, number and percentage share the two makers, each with its own set of controls, so
    // the three sets never overwrite each other.
    const ECmnRegFieldType numberTypes[3] = {CmnRegFieldType_Integer, CmnRegFieldType_Number,
                                             CmnRegFieldType_Percentage};
    CNumberCtrls* numberCtrls[3] = {&m_ctrls.integer, &m_ctrls.number, &m_ctrls.percentage};
    for (int i = 0; i < 3; ++i)
    {
        addGroup(m_displayGroups, numberTypes[i], MakeNumberDisplayGroup(numberTypes[i], *numberCtrls[i]));
        if (fEdit)
            addGroup(m_editGroups, numberTypes[i], MakeNumberEditGroup(numberTypes[i], *numberCtrls[i], editTitle));
    }
    // Date has only an edit group and Choice only an edit group above, so neither ever shows a
    // display group.
    if (fEdit)
        addGroup(m_editGroups, CmnRegFieldType_Date, MakeDateEditGroup(editTitle));
    addGroup(m_displayGroups, CmnRegFieldType_MultilineText, MakeMultilineDisplayGroup());
    if (fEdit)
        addGroup(m_editGroups, CmnRegFieldType_MultilineText, MakeMultilineEditGroup(editTitle));
    // Spare height collects below the groups.
    grid->setRowStretch(row, 1000);
    // Column 2 takes spare width, so the rows that span columns 1 and 2 widen while the labels in
    // column 0 keep their size.
    grid->setColumnStretch(2, 1);
    // The settings scroll in a window lower or narrower than they are, on a small
    // screen or with large text, so that the window's buttons stay on the screen.
    m_scrollArea = CCmnContentsScrollArea::ForLayout(grid, this);
    // The scroll area wraps the whole grid, so the name, the type and the groups scroll together.
    MainLayout()->addWidget(m_scrollArea);

    // activated fires only when the user picks an item, not when the index is set in code.
    connect(m_ctrls.type, QOverload<int>::of(&QComboBox::activated), this,
            &CCmnRegFieldConfDialog::Slot_activated_Type);
    connect(m_ctrls.required, &QAbstractButton::clicked, this, &CCmnRegFieldConfDialog::Slot_clicked_Required);
    // The selection-style and both list boxes exist only when their edit groups were made, so each
    // connection is guarded by a null check.
    if (m_ctrls.enumStyle)
        connect(m_ctrls.enumStyle, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CCmnRegFieldConfDialog::Slot_currentIndexChanged_EnumUserInterfaceStyle);
    if (m_ctrls.privateList)
        connect(m_ctrls.privateList, &QCheckBox::stateChanged, this,
                &CCmnRegFieldConfDialog::Slot_stateChanged_HasPrivateLookupList);
    if (m_ctrls.sharedList)
        connect(m_ctrls.sharedList, &QCheckBox::stateChanged, this,
                &CCmnRegFieldConfDialog::Slot_stateChanged_UsesSharedLookupList);

    // Required cannot be changed for an inbuilt field.
    if (IsInbuilt())
        m_ctrls.required->setEnabled(false);
    // The starting type's groups are shown before the dialog is first sized, so OpeningSize
    // measures only those.
    UpdateControls();
}

CCmnGroupBox* CCmnRegFieldConfDialog::MakeTextDisplayGroup()
{
    // Controls are made without a parent and are reparented when the group's layout is set on the
    // group.
    m_ctrls.wordWrap = new CCmnCheckBox(Tr("Word wrap"));
    SetWhatsThis(m_ctrls.wordWrap, QStringLiteral("WordWrap"));
    m_ctrls.textCase = CmnMakeTextCaseComboBox();
    SetWhatsThis(m_ctrls.textCase, QStringLiteral("CaseConversion"));
    auto* layout = new QVBoxLayout;
    layout->addLayout(MakeRow({m_ctrls.wordWrap}));
    layout->addLayout(MakeRow({MakeLabel(Tr("Case conversion:"), m_ctrls.textCase), m_ctrls.textCase}));
    return MakeGroup(Tr("Display Settings"), layout);
}

CCmnGroupBox* CCmnRegFieldConfDialog::MakeTextEditGroup(const QString& title)
{
    m_ctrls.textLabelAbove = new CCmnCheckBox(Tr("Label above"));
    SetWhatsThis(m_ctrls.textLabelAbove, QStringLiteral("LabelAbove"));
    m_ctrls.privateList = new CCmnCheckBox(Tr("Private dropdown list"));
    SetWhatsThis(m_ctrls.privateList, QStringLiteral("DropDownList"));
    // The shared list needs the name typed in the box beside it; the private and shared boxes
    // exclude each other through their slots.
    m_ctrls.sharedList = new CCmnCheckBox(Tr("Shared dropdown list:"));
    SetWhatsThis(m_ctrls.sharedList, QStringLiteral("DropDownList"));
    m_ctrls.sharedListName = new CCmnLineEdit;
    m_ctrls.sharedListName->SetMinimumWidthInChars(8);
    SetWhatsThis(m_ctrls.sharedListName, QStringLiteral("DropDownList"));
    m_ctrls.textDefault = new CCmnLineEdit;
    m_ctrls.textDefault->SetMinimumWidthInChars(20);
    SetWhatsThis(m_ctrls.textDefault, QStringLiteral("Default"));
    // The width is in average characters, from 1 to 255.
    m_ctrls.textWidth = CmnMakeSpinBox(1, 255);
    SetWhatsThis(m_ctrls.textWidth, QStringLiteral("WidthInAveChars"));

    auto* layout = new QVBoxLayout;
    layout->addLayout(
        MakeRow({m_ctrls.textLabelAbove, m_ctrls.privateList, m_ctrls.sharedList, m_ctrls.sharedListName}));
    layout->addLayout(MakeRow({MakeLabel(Tr("Default:"), m_ctrls.textDefault), m_ctrls.textDefault}));
    layout->addLayout(MakeRow({MakeLabel(Tr("Min width:"), m_ctrls.textWidth), m_ctrls.textWidth}));
    return MakeGroup(title, layout);
}

CCmnGroupBox* CCmnRegFieldConfDialog::MakeBooleanDisplayGroup()
{
    m_ctrls.falseLabel = new CCmnLineEdit;
    SetWhatsThis(m_ctrls.falseLabel, QStringLiteral("DisplayFalseAs"));
    m_ctrls.trueLabel = new CCmnLineEdit;
    SetWhatsThis(m_ctrls.trueLabel, QStringLiteral("DisplayTrueAs"));
    auto* grid = new QGridLayout;
    grid->addWidget(MakeLabel(Tr("Display 'false' as:"), m_ctrls.falseLabel), 0, 0);
    grid->addWidget(m_ctrls.falseLabel, 0, 1);
    grid->addWidget(MakeLabel(Tr("Display 'true' as:"), m_ctrls.trueLabel), 1, 0);
    grid->addWidget(m_ctrls.trueLabel, 1, 1);
    // Column 2 takes spare width, so the two edits keep their natural size.
    grid->setColumnStretch(2, 1);
    return MakeGroup(Tr("Display Settings"), grid);
}

CCmnGroupBox* CCmnRegFieldConfDialog::MakeBooleanEditGroup(const QString& title)
{
    m_ctrls.useRadioButtons = new CCmnCheckBox(Tr("Use radio buttons"));
    SetWhatsThis(m_ctrls.useRadioButtons, QStringLiteral("UseRadioButtons"));
    m_ctrls.notGivenLabel = new CCmnLineEdit;
    SetWhatsThis(m_ctrls.notGivenLabel, QStringLiteral("RadioButtonLabelWhenNotGiven"));
    // Kept as a member so that EnableNotGivenLabel can grey the caption with its edit.
    m_ctrls.notGivenCaption = MakeLabel(Tr("Radio button label when not given:"), m_ctrls.notGivenLabel);
    m_ctrls.defaultTrue = new CCmnRadioButton(Tr("Default to true"));
    m_ctrls.defaultFalse = new CCmnRadioButton(Tr("Default to false"));
    m_ctrls.defaultNotGiven = new CCmnRadioButton(Tr("Default to not given"));
    auto* buttons = new QButtonGroup(this);
    // Only one of the three defaults can be picked at a time.
    buttons->setExclusive(true);
    for (CCmnRadioButton* button : {m_ctrls.defaultTrue, m_ctrls.defaultFalse, m_ctrls.defaultNotGiven})
    {
        buttons->addButton(button);
        SetWhatsThis(button, QStringLiteral("Default"));
    }
    // A click picks a default, also the one shown already.
    connect(buttons, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            [this]() { m_fBooleanDefaultClicked = true; });

    auto* grid = new QGridLayout;
    grid->addWidget(m_ctrls.useRadioButtons, 0, 0, 1, 2);
    grid->addWidget(m_ctrls.notGivenCaption, 1, 0);
    grid->addWidget(m_ctrls.notGivenLabel, 1, 1);
    grid->addWidget(m_ctrls.defaultTrue, 2, 1);
    grid->addWidget(m_ctrls.defaultFalse, 3, 1);
    grid->addWidget(m_ctrls.defaultNotGiven, 4, 1);
    grid->setColumnStretch(2, 1);
    return MakeGroup(title, grid);
}

CCmnGroupBox* CCmnRegFieldConfDialog::MakeChoiceEditGroup(const QString& title)
{
    m_ctrls.editableValues = new CCmnCheckBox(Tr("Editable values"));
    SetWhatsThis(m_ctrls.editableValues, QStringLiteral("EditableValues"));
    m_ctrls.choiceLabelAbove = new CCmnCheckBox(Tr("Label above"));
    SetWhatsThis(m_ctrls.choiceLabelAbove, QStringLiteral("LabelAbove"));
    m_ctrls.enumStyle = CmnMakeRegEnumUiStyleComboBox();
    SetWhatsThis(m_ctrls.enumStyle, QStringLiteral("EnumUserInterfaceStyle"));
    m_ctrls.enumStyleLabel = MakeLabel(Tr("Select via:"), m_ctrls.enumStyle);
    // The style row is handed to the list control, which lays it out.
    auto* styleRow = new QHBoxLayout;
    styleRow->addWidget(m_ctrls.enumStyleLabel);
    styleRow->addWidget(m_ctrls.enumStyle);

    CCmnNamedItemsButtonTexts captions;
    captions.tag = Tr("Set Default");
    captions.untag = Tr("Clear Default");
    // Tagging marks an item as the default value, as the button captions and the "*=default" note
    // show.
    const int flags = CCmnNamedItemsListCtrl::Flag_Add | CCmnNamedItemsListCtrl::Flag_Delete
        | CCmnNamedItemsListCtrl::Flag_Rename | CCmnNamedItemsListCtrl::Flag_Tag
        | CCmnNamedItemsListCtrl::Flag_TwoColumns;
    m_ctrls.choiceValues = new TCmnNamedItemsUnsortedListCtrl<int>(this, QString(), QString(), Tr("Choice"), flags,
                                                                   -1, captions, styleRow);
    m_ctrls.choiceValues->SetWhatsThis(this, QStringLiteral("EnumCtrl"));

    auto* layout = new QVBoxLayout;
    layout->addLayout(MakeRow({m_ctrls.editableValues, m_ctrls.choiceLabelAbove}));
    layout->addLayout(m_ctrls.choiceValues->Layout());
    layout->addWidget(new CCmnLabel(Tr("*=default")));
    return MakeGroup(title, layout);
}

CCmnGroupBox* CCmnRegFieldConfDialog::MakeNumberDisplayGroup(ECmnRegFieldType type, CNumberCtrls& ctrls)
{
    auto* grid = new QGridLayout;
    int row = 0;
    // Integers have no decimal places and percentages no suffix: integer gets only a suffix,
    // percentage only a precision, number both.
    if (type != CmnRegFieldType_Integer)
    {
        // From 0 to 8 decimal places.
        ctrls.precision = CmnMakeSpinBox(0, 8);
        SetWhatsThis(ctrls.precision, QStringLiteral("Precision"));
        grid->addWidget(MakeLabel(Tr("Show decimal places:"), ctrls.precision), row, 0);
        grid->addWidget(ctrls.precision, row, 1);
        // The row moves on only after a precision, so the suffix goes below it, or in the first
        // row for an integer.
        ++row;
    }
    if (type != CmnRegFieldType_Percentage)
    {
        ctrls.suffix = new CCmnLineEdit;
        ctrls.suffix->SetMinimumWidthInChars(10);
        SetWhatsThis(ctrls.suffix, QStringLiteral("Suffix"));
        grid->addWidget(MakeLabel(Tr("Suffix:"), ctrls.suffix), row, 0);
        grid->addWidget(ctrls.suffix, row, 1);
    }
    grid->setColumnStretch(2, 1);
    return MakeGroup(Tr("Display Settings"), grid);
}

CCmnGroupBox* CCmnRegFieldConfDialog::MakeNumberEditGroup(ECmnRegFieldType type, CNumberCtrls& ctrls,
                                                          const QString& title)
{
    Q_UNUSED(type)
    ctrls.useSpinBox = new CCmnCheckBox(Tr("Use spin box"));
    SetWhatsThis(ctrls.useSpinBox, QStringLiteral("UseSpinBox"));
    ctrls.minimum = MakeNumberBox();
    SetWhatsThis(ctrls.minimum, QStringLiteral("Minimum"));
    ctrls.maximum = MakeNumberBox();
    SetWhatsThis(ctrls.maximum, QStringLiteral("Maximum"));
    ctrls.defaultValue = MakeNumberBox();
    SetWhatsThis(ctrls.defaultValue, QStringLiteral("Default"));

    auto* grid = new QGridLayout;
    // The spin-box box spans all four columns above the minimum and maximum pair.
    grid->addWidget(ctrls.useSpinBox, 0, 0, 1, 4);
    grid->addWidget(MakeLabel(Tr("Minimum:"), ctrls.minimum), 1, 0);
    grid->addWidget(ctrls.minimum, 1, 1);
    grid->addWidget(MakeLabel(Tr("Maximum:"), ctrls.maximum), 1, 2);
    grid->addWidget(ctrls.maximum, 1, 3);
    grid->addWidget(MakeLabel(Tr("Default:"), ctrls.defaultValue), 2, 0);
    grid->addWidget(ctrls.defaultValue, 2, 1);
    grid->setColumnStretch(4, 1);
    return MakeGroup(title, grid);
}

CCmnGroupBox* CCmnRegFieldConfDialog::MakeDateEditGroup(const QString& title)
{
    m_ctrls.dateDefault = CmnMakeDateLineEdit(QString(), nullptr);
    m_ctrls.dateDefault->SetMinimumWidthInChars(12);
    SetWhatsThis(m_ctrls.dateDefault, QStringLiteral("Default"));
    auto* layout = new QVBoxLayout;
    layout->addLayout(MakeRow({MakeLabel(Tr("Default:"), m_ctrls.dateDefault), m_ctrls.dateDefault}));
    return MakeGroup(title, layout);
}

CCmnGroupBox* CCmnRegFieldConfDialog::MakeMultilineDisplayGroup()
{
    m_ctrls.formatParagraphs = new CCmnCheckBox(Tr("Format paragraphs"));
    SetWhatsThis(m_ctrls.formatParagraphs, QStringLiteral("FormatParagraphs"));
    m_ctrls.multilineCase = CmnMakeTextCaseComboBox();
    SetWhatsThis(m_ctrls.multilineCase, QStringLiteral("CaseConversion"));
    auto* layout = new QVBoxLayout;
    layout->addLayout(MakeRow({m_ctrls.formatParagraphs}));
    layout->addLayout(MakeRow({MakeLabel(Tr("Case conversion:"), m_ctrls.multilineCase), m_ctrls.multilineCase}));
    return MakeGroup(Tr("Display Settings"), layout);
}

CCmnGroupBox* CCmnRegFieldConfDialog::MakeMultilineEditGroup(const QString& title)
{
    m_ctrls.multilineLabelAbove = new CCmnCheckBox(Tr("Label above"));
    SetWhatsThis(m_ctrls.multilineLabelAbove, QStringLiteral("LabelAbove"));
    m_ctrls.multilineDefault = new CCmnTextEdit;
    // Plain text only, so a default cannot carry formatting.
    m_ctrls.multilineDefault->setAcceptRichText(false);
    // The box is fixed at four lines of its font, whatever the height chosen below.
    m_ctrls.multilineDefault->setFixedHeight(m_ctrls.multilineDefault->fontMetrics().lineSpacing() * 4);
    SetWhatsThis(m_ctrls.multilineDefault, QStringLiteral("Default"));
    m_ctrls.multilineWidth = CmnMakeSpinBox(1, 255);
    SetWhatsThis(m_ctrls.multilineWidth, QStringLiteral("WidthInAveChars"));
    // The height is in lines, from 1 to 99.
    m_ctrls.multilineLines = CmnMakeSpinBox(1, 99);
    SetWhatsThis(m_ctrls.multilineLines, QStringLiteral("Lines"));

    auto* grid = new QGridLayout;
    grid->addWidget(m_ctrls.multilineLabelAbove, 0, 0, 1, 2);
    grid->addWidget(MakeLabel(Tr("Default:"), m_ctrls.multilineDefault), 1, 0, Qt::AlignTop);
    grid->addWidget(m_ctrls.multilineDefault, 1, 1);
    grid->addWidget(MakeLabel(Tr("Min width:"), m_ctrls.multilineWidth), 2, 0);
    grid->addLayout(MakeRow({m_ctrls.multilineWidth, new CCmnLabel(Tr(" average characters"))}), 2, 1);
    grid->addWidget(MakeLabel(Tr("Height:"), m_ctrls.multilineLines), 3, 0);
    grid->addLayout(MakeRow({m_ctrls.multilineLines, new CCmnLabel(Tr(" lines"))}), 3, 1);
    return MakeGroup(title, grid);
}

// ---- Enabling ---------------------------------------------------------------

ECmnRegFieldType CCmnRegFieldConfDialog::CurrentType() const
{
    // When the type cannot change the configuration's type is the answer, as an inbuilt field's
    // combo holds only "Inbuilt"; without a configuration the combo is read.
    if ((m_nMode & (Mode_Inbuilt | Mode_FixedType)) && m_conf)
        return m_conf->nType;
    return CmnRegFieldTypeComboBoxValue(m_ctrls.type);
}

void CCmnRegFieldConfDialog::UpdateControls()
{
    const ECmnRegFieldType type = CurrentType();
    // Every group is hidden first, so a type with no group of one kind shows none of that kind.
    for (CCmnGroupBox* group : qAsConst(m_displayGroups))
        group->hide();
    for (CCmnGroupBox* group : qAsConst(m_editGroups))
        group->hide();
    // A relation field is shown by the register in its own way: none of the display
    // settings of its stored type would change anything, and they would not survive
    // the next opening of the file either, so its box is not offered.
    if (!IsInbuilt())
    {
        // value() gives null for a type with no group, e.g. Date has no display group.
        if (CCmnGroupBox* group = m_displayGroups.value(type))
            group->show();
    }
    // Edit groups exist only for fields that are not inbuilt, so for an inbuilt field nothing is
    // shown here.
    if (CCmnGroupBox* group = m_editGroups.value(type))
        group->show();
    if (!IsInbuilt())
    {
        // Both need controls that only fields that are not inbuilt have.
        EnableNotGivenLabel();
        EnableEditableValues();
    }
}

void CCmnRegFieldConfDialog::EnableNotGivenLabel()
{
    // The not-given label matters only while the field may be left empty, so it is greyed while
    // Required is ticked.
    const bool fEnable = !m_ctrls.required->isChecked();
    // The caption and the edit exist only when the boolean edit group was made.
    if (m_ctrls.notGivenCaption)
        m_ctrls.notGivenCaption->setEnabled(fEnable);
    if (m_ctrls.notGivenLabel)
        m_ctrls.notGivenLabel->setEnabled(fEnable);
}

void CCmnRegFieldConfDialog::EnableEditableValues()
{
    // Editable values are offered only with the pulldown style; both controls exist only with the
    // choice edit group.
    if (m_ctrls.editableValues && m_ctrls.enumStyle)
        m_ctrls.editableValues->setEnabled(CmnRegEnumUiStyleComboBoxValue(m_ctrls.enumStyle)
                                           == CmnRegEnumUiStyle_Pulldown);
}

QSize CCmnRegFieldConfDialog::OpeningSize(const QSize& room)
{
    // Before the contents are laid out, the base dialog's size is used.
    if (!layout())
        return CCmnGetStringDialog::OpeningSize(room);
    // Activating the layout first makes sizeHint count the groups now shown.
    layout()->activate();
    // An invalid size from CmnSizeInsideRoom falls back to the base dialog's size.
    const QSize size = CmnSizeInsideRoom(sizeHint(), room, ScrollBarExtent());
    return size.isValid() ? size : CCmnGetStringDialog::OpeningSize(room);
}

int CCmnRegFieldConfDialog::ScrollBarExtent() const
{
    // The extent is asked of the scroll area's own style.
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scrollArea);
}

void CCmnRegFieldConfDialog::GrowToSettings()
{
    // The settings of another type can take more room than those the window opened
    // with: it grows as far as its screen allows, rather than scroll where there is
    // room. The scroll area hears of its contents' new size only once their layout has
    // run, after this: it is asked afresh.
    if (!isVisible() || !layout())
        return;
    m_scrollArea->widget()->layout()->activate();
    m_scrollArea->updateGeometry();
    // Runs after the scroll area has been told of the new size, so the window grows to fit the
    // newly shown groups.
    CCmnOpeningFit::GrowToLayout(this);
}

void CCmnRegFieldConfDialog::Slot_activated_Type(int)
{
    // Ignored while slots are blocked.
    if (SlotsBlocked())
        return;
    UpdateControls();
    GrowToSettings();
}

void CCmnRegFieldConfDialog::Slot_clicked_Required(bool)
{
    // An inbuilt field has Required disabled and no not-given label.
    if (SlotsBlocked() || IsInbuilt())
        return;
    EnableNotGivenLabel();
}

void CCmnRegFieldConfDialog::Slot_currentIndexChanged_EnumUserInterfaceStyle(int)
{
    if (SlotsBlocked() || IsInbuilt())
        return;
    // Radio buttons offer only the listed values.
    if (CmnRegEnumUiStyleComboBoxValue(m_ctrls.enumStyle) != CmnRegEnumUiStyle_Pulldown)
        m_ctrls.editableValues->setChecked(false);
    // The enabling follows the style even when no box had to be unticked.
    EnableEditableValues();
}

void CCmnRegFieldConfDialog::Slot_stateChanged_HasPrivateLookupList(int)
{
    if (SlotsBlocked() || IsInbuilt())
        return;
    // Ticking private clears shared and greys its name; unticking private leaves the shared box as
    // it is.
    if (m_ctrls.privateList->isChecked())
    {
        m_ctrls.sharedList->setChecked(false);
        // If shared was already clear no signal fires, so the name is greyed here directly.
        m_ctrls.sharedListName->setEnabled(false);
    }
}

void CCmnRegFieldConfDialog::Slot_stateChanged_UsesSharedLookupList(int)
{
    if (SlotsBlocked() || IsInbuilt())
        return;
    const bool fShared = m_ctrls.sharedList->isChecked();
    // Unticking private here emits its stateChanged, but that slot acts only when private is
    // ticked, so the two never undo each other.
    if (fShared)
        m_ctrls.privateList->setChecked(false);
    // The list name can be typed only while the shared list is ticked.
    m_ctrls.sharedListName->setEnabled(fShared);
}
