#include "common/printing/CmnSaveImageParamsDialog.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

#include "common/text/CmnString.h"
#include "common/text/CmnTypedNumber.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnDxTypedNumber.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnSlider.h"

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnSaveImageParamsDialog", text);
}

const double g_unset = 0.001;

// The limits of a side of the picture, in pixels, and of the resolution.
const double g_smallestSize = 1.0;
const double g_largestSize = 10000.0;
const int g_lowestResolution = 72;
const int g_highestResolution = 1200;

// The numbers a size box accepts, in the unit it shows.
struct SSizeRange
{
    double minimum;
    double maximum;
};

// The number a size box holds as typed; false for a text that is no number, or a
// number past what a double holds.
bool TypedSize(const QLineEdit* edit, double* value)
{
    const CCmnTypedNumber typed = CCmnTypedNumber::ReadDecimal(edit->text(), edit->locale());
    if (!typed.IsNumber())
        return false;
    *value = typed.Value();
    return true;
}

// A size box's number for the summary: 0 where the text is no number.
double TypedSizeOrZero(const QLineEdit* edit)
{
    double value = 0.0;
    return TypedSize(edit, &value) ? value : 0.0;
}

// A number of the given unit in inches; a resolution below 1 counts as 1.
double ToInches(double value, int unit, int resolution)
{
    switch (unit)
    {
    case CCmnSaveImageParamsDialog::Pixels:
        return value / (resolution < 1 ? 1 : resolution);
    case CCmnSaveImageParamsDialog::Points:
        return value / 72.0;
    case CCmnSaveImageParamsDialog::Millimeters:
        return value / 25.4;
    default:
        return value;
    }
}

double FromInches(double inches, int unit, int resolution)
{
    switch (unit)
    {
    case CCmnSaveImageParamsDialog::Pixels:
        return inches * resolution;
    case CCmnSaveImageParamsDialog::Points:
        return inches * 72.0;
    case CCmnSaveImageParamsDialog::Millimeters:
        return inches * 25.4;
    default:
        return inches;
    }
}

// The decimals a size is shown with: pixels are whole, other units have three.
int SizeDecimals(int unit)
{
    return unit == CCmnSaveImageParamsDialog::Pixels ? 0 : 3;
}

// A limit written with the decimals of its box, rounded towards the inside of the
// range so that the number the refusal names is itself taken. The small allowance
// keeps a limit that is exact in decimals (1 pixel as 0.240 points) from moving a step
// for the last bit of a division.
double RoundUpTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::ceil(value * scale - 1e-6) / scale;
}

double RoundDownTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::floor(value * scale + 1e-6) / scale;
}

// x + 0.5 truncated, kept within the int range.
int RoundHalfUp(double value)
{
    const double rounded = std::trunc(value + 0.5);
    if (!std::isfinite(rounded))
        return 0;
    return int(qBound(-2147483647.0, rounded, 2147483647.0));
}

// The picture's limits for one side, 1 to 10000 pixels, in the unit shown at the
// resolution, written with the decimals of the box.
SSizeRange SideRange(int unit, int resolution)
{
    if (unit == CCmnSaveImageParamsDialog::Pixels)
        return {g_smallestSize, g_largestSize};
    const int decimals = SizeDecimals(unit);
    const int px = CCmnSaveImageParamsDialog::Pixels;
    return {RoundUpTo(CCmnSaveImageParamsDialog::ConvertUnits(g_smallestSize, px, unit, resolution), decimals),
            RoundDownTo(CCmnSaveImageParamsDialog::ConvertUnits(g_largestSize, px, unit, resolution), decimals)};
}

// The numbers of a side whose other side, worked out as this side / factor, stays
// within the range as well.
SSizeRange FollowedRange(const SSizeRange& range, double factor, int decimals)
{
    return {qMax(range.minimum, RoundUpTo(range.minimum * factor, decimals)),
            qMin(range.maximum, RoundDownTo(range.maximum * factor, decimals))};
}

// Reads a size box whole, as every number box is read: a text that is no number, a
// fraction of a pixel or a number past the range is refused naming the box, and the
// text stays as typed.
bool DxSize(CCmnDataExchange& context, QLineEdit* edit, const QString& label, int unit, const SSizeRange& range,
            double* value)
{
    const CCmnTypedNumber typed = CCmnTypedNumber::ReadDecimal(edit->text(), edit->locale());
    if (unit == CCmnSaveImageParamsDialog::Pixels && typed.IsNumber() && typed.Value() != std::floor(typed.Value()))
        return CmnDxFailNotANumber(context, edit, label, true);
    return CmnDxTypedNumber(context, edit, label, false, range.minimum, range.maximum, SizeDecimals(unit), value);
}

void AddUnits(CCmnComboBox* box)
{
    box->insertItem(box->count(), QIcon(), Tr("Pixels"), int(CCmnSaveImageParamsDialog::Pixels));
    box->insertItem(box->count(), QIcon(), Tr("Points"), int(CCmnSaveImageParamsDialog::Points));
    box->insertItem(box->count(), QIcon(), Tr("Millimeters"), int(CCmnSaveImageParamsDialog::Millimeters));
    box->insertItem(box->count(), QIcon(), Tr("Inches"), int(CCmnSaveImageParamsDialog::Inches));
}

QHBoxLayout* Row(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    for (QWidget* w : widgets)
        row->addWidget(w);
    row->addStretch();
    return row;
}
}

CCmnSaveImageParamsDialog::CCmnSaveImageParamsDialog(int mode, QWidget* parent)
    : CCmnDialogEx(parent, CmnDefaultDialogFlags)
    , m_nMode(mode)
    , m_widthEdit(new CCmnLineEdit(this))
    , m_widthUnits(new CCmnComboBox(this))
    , m_heightEdit(new CCmnLineEdit(this))
    , m_heightUnits(new CCmnComboBox(this))
    , m_resolutionEdit(new CCmnLineEdit(this))
    , m_lockCheckBox(new CCmnCheckBox(Tr("Lock aspect ratio"), this))
    , m_summary(new CCmnLabel(Tr("dpi"), this))
{
    CCmnSlotBlocker blocker(this);

    // The numbers are shown with a decimal point whatever the user's locale, and
    // read in the same format. Every keystroke stays: the text is read whole when it
    // is used, and OK refuses what is no number or lies past a limit.
    for (CCmnLineEdit* edit : {m_widthEdit, m_heightEdit, m_resolutionEdit})
    {
        edit->SetMinimumWidthInChars(8);
        edit->SetMaximumWidthInChars(8);
        edit->setLocale(QLocale::c());
    }
    AddUnits(m_widthUnits);
    AddUnits(m_heightUnits);

    connect(m_widthEdit, &QLineEdit::textChanged, this, &CCmnSaveImageParamsDialog::Slot_textChanged_Width);
    connect(m_heightEdit, &QLineEdit::textChanged, this, &CCmnSaveImageParamsDialog::Slot_textChanged_Height);
    connect(m_resolutionEdit, &QLineEdit::textChanged, this,
            &CCmnSaveImageParamsDialog::Slot_textChanged_Resolution);
    connect(m_widthUnits, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCmnSaveImageParamsDialog::Slot_currentIndexChanged_WidthUnits);
    connect(m_heightUnits, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCmnSaveImageParamsDialog::Slot_currentIndexChanged_HeightUnits);
    connect(m_lockCheckBox, &QCheckBox::stateChanged, this,
            &CCmnSaveImageParamsDialog::Slot_stateChanged_CheckBox_LockAspectRatio);

    auto* grid = new QGridLayout;
    const auto label = [this](const QString& caption, QWidget* buddy) {
        auto* made = new CCmnLabel(caption, this);
        made->setBuddy(buddy);
        return made;
    };
    grid->addWidget(label(Tr("Width:"), m_widthEdit), 0, 0);
    grid->addLayout(Row({m_widthEdit, m_widthUnits, m_lockCheckBox}), 0, 1);
    grid->addWidget(label(Tr("Height:"), m_heightEdit), 1, 0);
    grid->addLayout(Row({m_heightEdit, m_heightUnits}), 1, 1);
    grid->addWidget(label(Tr("Resolution:"), m_resolutionEdit), 2, 0);
    grid->addLayout(Row({m_resolutionEdit, m_summary}), 2, 1);
    if (m_nMode & Quality)
    {
        m_qualitySlider = new CCmnSlider(Qt::Horizontal, this);
        m_qualitySlider->setRange(0, 100);
        m_qualitySlider->setPageStep(25);
        m_qualitySlider->setSingleStep(5);
        connect(m_qualitySlider, &QSlider::valueChanged, this, &CCmnSaveImageParamsDialog::Slot_valueChanged_Slider);
        m_qualityLabel = new CCmnLabel(this);
        grid->addWidget(new CCmnLabel(Tr("Quality:"), this), 3, 0);
        grid->addWidget(m_qualitySlider, 3, 1);
        grid->addWidget(m_qualityLabel, 4, 1);
    }
    MainLayout()->addLayout(grid);

    if (m_nMode & FixedUnit)
    {
        m_widthUnits->setEnabled(false);
        m_heightUnits->setEnabled(false);
    }
    if (m_nMode & FixedAspectLock)
        m_lockCheckBox->setEnabled(false);
    if (m_nMode & PdfTitle)
        setWindowTitle(Tr("PDF File Parameters"));
    else if (m_nMode & PostScriptTitle)
        setWindowTitle(Tr("PostScript File Parameters"));
    else
        setWindowTitle(Tr("Image File Parameters"));
    SetInitialFocusWidget(m_widthEdit);
}

double CCmnSaveImageParamsDialog::ConvertUnits(double value, int fromUnit, int toUnit, int resolution)
{
    return FromInches(ToInches(value, fromUnit, resolution), toUnit, resolution);
}

int CCmnSaveImageParamsDialog::PixelWidth() const
{
    return RoundHalfUp(m_nUnit == Pixels ? m_width : ConvertUnits(m_width, m_nUnit, Pixels, m_nResolution));
}

int CCmnSaveImageParamsDialog::PixelHeight() const
{
    return RoundHalfUp(m_nUnit == Pixels ? m_height : ConvertUnits(m_height, m_nUnit, Pixels, m_nResolution));
}

void CCmnSaveImageParamsDialog::CompletePresetSize()
{
    const bool fWidth = m_width > g_unset;
    const bool fHeight = m_height > g_unset;
    if (m_aspectRatio <= g_unset || !std::isfinite(m_aspectRatio))
        m_aspectRatio = 1.0;
    if (!fWidth && !fHeight)
    {
        m_width = 1024.0;
        m_height = 768.0;
        m_nUnit = Pixels;
        m_aspectRatio = 4.0 / 3.0;
    }
    else if (!fHeight)
    {
        if (m_fLockAspectRatio)
        {
            m_height = m_width / m_aspectRatio;
        }
        else
        {
            m_height = m_width;
            m_aspectRatio = 1.0;
        }
    }
    else if (!fWidth)
    {
        if (m_fLockAspectRatio)
        {
            m_width = m_height * m_aspectRatio;
        }
        else
        {
            m_width = m_height;
            m_aspectRatio = 1.0;
        }
    }
    else if (m_fLockAspectRatio)
    {
        m_height = m_width / m_aspectRatio;
    }
    else
    {
        m_aspectRatio = m_width / qMax(m_height, 1.0);
    }
    if (m_aspectRatio <= g_unset)
        m_aspectRatio = 1.0;
    m_nShownUnit = m_nUnit;
}

int CCmnSaveImageParamsDialog::exec()
{
    if (IsModalRunning())
        return CCmnDialogEx::exec();
    CompletePresetSize();
    return CCmnDialogEx::exec();
}

bool CCmnSaveImageParamsDialog::DataExchange(CCmnDataExchange& context)
{
    if (context.IsLoad())
    {
        CCmnSlotBlocker blocker(this);
        CmnDxButton(context, m_fLockAspectRatio, m_lockCheckBox);
        CmnDxLineEditDouble(context, m_width, m_widthEdit, CmnDx_Required, QString(), 3, 0.0, g_smallestSize,
                            g_largestSize);
        CmnDxComboBox(context, m_nUnit, m_widthUnits, CmnDx_ItemData);
        m_heightUnits->setCurrentIndex(m_widthUnits->currentIndex());
        CmnDxLineEditDouble(context, m_height, m_heightEdit, CmnDx_Required, QString(), 3, 0.0, g_smallestSize,
                            g_largestSize);
        CmnDxLineEditInt(context, m_nResolution, m_resolutionEdit, CmnDx_Required, 0, g_lowestResolution,
                         g_highestResolution);
        if (m_qualitySlider)
            CmnDxSlider(context, m_nQuality, m_qualitySlider);
        // The preset height was worked out from the width.
        m_sourceEdit = m_widthEdit;
        // Pixels as whole numbers, other units with three decimals.
        UnitChanged(m_widthUnits, true);
        UpdateSummary();
        UpdateQualityText();
        return CCmnDialogEx::DataExchange(context);
    }

    // Each text is read whole, as typed; a refusal names the box and keeps its text.
    if (!CmnDxButton(context, m_fLockAspectRatio, m_lockCheckBox)
        || !CmnDxComboBox(context, m_nUnit, m_widthUnits, CmnDx_ItemData))
        return false;
    const int unit = m_nShownUnit;
    double resolution = 0.0;
    const auto dxResolution = [&] {
        return CmnDxTypedNumber(context, m_resolutionEdit, Tr("Resolution"), true, g_lowestResolution,
                                g_highestResolution, 0, &resolution);
    };
    // A size in a unit other than pixels turns into pixels at the resolution, so the
    // picture's limits in that unit are known only once the resolution is.
    if (unit != Pixels && !dxResolution())
        return false;
    const SSizeRange range = SideRange(unit, int(resolution));

    // With the lock on, the box typed into comes first, and the side worked out from
    // it is refused as too much or too little in that box, the one the user can
    // change.
    const bool fHeightFirst = m_fLockAspectRatio && m_sourceEdit == m_heightEdit;
    QLineEdit* first = fHeightFirst ? m_heightEdit : m_widthEdit;
    QLineEdit* second = fHeightFirst ? m_widthEdit : m_heightEdit;
    const QString firstLabel = fHeightFirst ? Tr("Height") : Tr("Width");
    const QString secondLabel = fHeightFirst ? Tr("Width") : Tr("Height");
    double firstSize = 0.0;
    double secondSize = 0.0;
    if (!DxSize(context, first, firstLabel, unit, range, &firstSize))
        return false;
    double followed = 0.0;
    if (m_fLockAspectRatio && TypedSize(second, &followed)
        && (followed < range.minimum || followed > range.maximum))
    {
        const double factor = fHeightFirst ? 1.0 / m_aspectRatio : m_aspectRatio;
        if (!DxSize(context, first, firstLabel, unit, FollowedRange(range, factor, SizeDecimals(unit)),
                    &firstSize))
            return false;
    }
    if (!DxSize(context, second, secondLabel, unit, range, &secondSize))
        return false;
    m_width = fHeightFirst ? secondSize : firstSize;
    m_height = fHeightFirst ? firstSize : secondSize;
    if (unit == Pixels && !dxResolution())
        return false;
    m_nResolution = int(resolution);
    if (m_qualitySlider && !CmnDxSlider(context, m_nQuality, m_qualitySlider))
        return false;
    return CCmnDialogEx::DataExchange(context);
}

// ---- Helpers ------------------------------------------------------------------------

int CCmnSaveImageParamsDialog::CurrentUnit() const
{
    const QVariant data = m_widthUnits->currentData();
    return data.isValid() ? data.toInt() : int(Pixels);
}

int CCmnSaveImageParamsDialog::ResolutionText() const
{
    // Converting while the user types: a text that is no whole number counts as an
    // empty one.
    const CCmnTypedNumber typed = CCmnTypedNumber::ReadWhole(m_resolutionEdit->text(), m_resolutionEdit->locale());
    if (!typed.IsNumber() || typed.Whole() < 0 || typed.Whole() > std::numeric_limits<int>::max())
        return 0;
    return int(typed.Whole());
}

QString CCmnSaveImageParamsDialog::FormatNumber(double value, int unit) const
{
    if (unit == Pixels)
        return CmnIntToString(RoundHalfUp(value));
    return CmnDoubleToString(value, 3);
}

QString CCmnSaveImageParamsDialog::FollowingText(double size, bool fFromWidth, int unit) const
{
    return FormatNumber(fFromWidth ? size / m_aspectRatio : size * m_aspectRatio, unit);
}

// The other side follows the number of the box typed into, never a part of a text:
// while the text is no number, or none a side can have, the other box stays as it
// is, and OK names the box typed into.
void CCmnSaveImageParamsDialog::HeightFromWidth()
{
    m_sourceEdit = m_widthEdit;
    double width = 0.0;
    if (TypedSize(m_widthEdit, &width) && width > 0.0)
        m_heightEdit->setText(FollowingText(width, true, CurrentUnit()));
}

void CCmnSaveImageParamsDialog::WidthFromHeight()
{
    m_sourceEdit = m_heightEdit;
    double height = 0.0;
    if (TypedSize(m_heightEdit, &height) && height > 0.0)
        m_widthEdit->setText(FollowingText(height, false, CurrentUnit()));
}

void CCmnSaveImageParamsDialog::UpdateSummary()
{
    if (m_widthUnits->currentIndex() < 0 || CurrentUnit() == Pixels)
    {
        m_summary->setText(Tr("dpi"));
        return;
    }
    const int resolution = ResolutionText();
    const double widthInches = ToInches(TypedSizeOrZero(m_widthEdit), m_nShownUnit, resolution);
    const double heightInches = ToInches(TypedSizeOrZero(m_heightEdit), m_nShownUnit, resolution);
    m_summary->setText(Tr("dpi (%1 x %2 pixels)")
                           .arg(CmnIntToStringGrouped(RoundHalfUp(widthInches * resolution)),
                                CmnIntToStringGrouped(RoundHalfUp(resolution * heightInches))));
}

void CCmnSaveImageParamsDialog::UpdateQualityText()
{
    if (!m_qualitySlider || !m_qualityLabel)
        return;
    const int value = m_qualitySlider->value();
    if (value == 100)
        m_qualityLabel->setText(Tr("Maximum image quality (largest file size)"));
    else if (value == 75)
        m_qualityLabel->setText(Tr("Default image quality"));
    else if (value == 0)
        m_qualityLabel->setText(Tr("Minimum image quality (smallest file size)"));
    else
        m_qualityLabel->setText(Tr("%1% image quality").arg(value));
}

void CCmnSaveImageParamsDialog::UnitChanged(QObject* changedBox, bool fForced)
{
    // Both boxes always show one unit.
    if (changedBox == m_widthUnits)
        m_heightUnits->setCurrentIndex(m_widthUnits->currentIndex());
    else
        m_widthUnits->setCurrentIndex(m_heightUnits->currentIndex());

    const int unit = CurrentUnit();
    if (unit == m_nShownUnit && !fForced)
        return;
    const int resolution = ResolutionText();
    // A text that is no number stays as typed, for OK to refuse; a number is shown in
    // the new unit. With the lock on, the side worked out follows the box typed into,
    // from its number in the new unit rather than from the rounded text.
    const bool fFromWidth = m_sourceEdit != m_heightEdit;
    QLineEdit* source = fFromWidth ? m_widthEdit : m_heightEdit;
    QLineEdit* other = fFromWidth ? m_heightEdit : m_widthEdit;
    double sourceSize = 0.0;
    const bool fSource = TypedSize(source, &sourceSize);
    double otherSize = 0.0;
    const bool fOther = TypedSize(other, &otherSize);
    if (fSource)
    {
        sourceSize = ConvertUnits(sourceSize, m_nShownUnit, unit, resolution);
        source->setText(FormatNumber(sourceSize, unit));
    }
    if (fSource && sourceSize > 0.0 && m_lockCheckBox->isChecked() && !fForced)
        other->setText(FollowingText(sourceSize, fFromWidth, unit));
    else if (fOther)
        other->setText(FormatNumber(ConvertUnits(otherSize, m_nShownUnit, unit, resolution), unit));
    m_nShownUnit = unit;
    UpdateSummary();
}

// ---- Slots ----------------------------------------------------------------------------

void CCmnSaveImageParamsDialog::Slot_stateChanged_CheckBox_LockAspectRatio(int state)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    if (state == Qt::Checked)
    {
        HeightFromWidth();
        UpdateSummary();
    }
}

void CCmnSaveImageParamsDialog::Slot_currentIndexChanged_WidthUnits(int)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    UnitChanged(m_widthUnits, false);
}

void CCmnSaveImageParamsDialog::Slot_currentIndexChanged_HeightUnits(int)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    UnitChanged(m_heightUnits, false);
}

void CCmnSaveImageParamsDialog::Slot_textChanged_Width(const QString&)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    m_sourceEdit = m_widthEdit;
    if (!m_lockCheckBox->isChecked())
        return;
    HeightFromWidth();
    UpdateSummary();
}

void CCmnSaveImageParamsDialog::Slot_textChanged_Height(const QString&)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    m_sourceEdit = m_heightEdit;
    if (!m_lockCheckBox->isChecked())
        return;
    WidthFromHeight();
    UpdateSummary();
}

void CCmnSaveImageParamsDialog::Slot_textChanged_Resolution(const QString&)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    UpdateSummary();
}

void CCmnSaveImageParamsDialog::Slot_valueChanged_Slider(int)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    UpdateQualityText();
}
