#pragma once

#include "common/widgets/CmnDialogEx.h"

class CCmnCheckBox;
class CCmnComboBox;
class CCmnLabel;
class CCmnLineEdit;
class CCmnSlider;
class QLineEdit;

// Asks for the size, resolution and quality of an output file before it is
// written. The size is entered in pixels, points, millimetres or inches; the
// resolution turns physical sizes into pixels, and a summary beside it shows the
// pixel size that results. Each side of the picture is 1 to 10000 pixels, whole in
// pixels; OK refuses a size past that in the unit shown, naming the box typed into.
// The caller presets the members, runs exec() and reads them when it returned 1;
// nothing is kept between uses.
class CCmnSaveImageParamsDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    enum EMode
    {
        Quality = 0x1,          // the quality slider and its text
        FixedUnit = 0x2,        // the size stays in the preset unit
        FixedAspectLock = 0x4,  // "Lock aspect ratio" cannot be changed
        PdfTitle = 0x10,        // "PDF File Parameters"
        PostScriptTitle = 0x20, // "PostScript File Parameters"
    };
    // The units, as QPrinter::Unit values.
    enum EUnit
    {
        Millimeters = 0,
        Points = 1,
        Inches = 2,
        Pixels = 6,
    };

    CCmnSaveImageParamsDialog(int mode, QWidget* parent = nullptr);

    // Completes the preset size, then runs the dialog: 1 accepted.
    int exec() override;
    bool DataExchange(CCmnDataExchange& context) override;

    // A number in one unit converted into another at the resolution.
    static double ConvertUnits(double value, int fromUnit, int toUnit, int resolution);
    // The width and height in whole pixels: as entered for pixels, else converted
    // at the resolution.
    int PixelWidth() const;
    int PixelHeight() const;

    int Mode() const { return m_nMode; }
    CCmnLineEdit* WidthEdit() const { return m_widthEdit; }
    CCmnLineEdit* HeightEdit() const { return m_heightEdit; }
    CCmnComboBox* WidthUnitBox() const { return m_widthUnits; }
    CCmnComboBox* HeightUnitBox() const { return m_heightUnits; }
    CCmnLineEdit* ResolutionEdit() const { return m_resolutionEdit; }
    CCmnCheckBox* LockCheckBox() const { return m_lockCheckBox; }
    CCmnLabel* SummaryLabel() const { return m_summary; }
    CCmnSlider* QualitySlider() const { return m_qualitySlider; }
    CCmnLabel* QualityLabel() const { return m_qualityLabel; }

    // The result, preset by the caller. A width or height of 0.001 or less is not
    // preset.
    bool m_fLockAspectRatio = true;
    double m_aspectRatio = 1.0; // width / height
    double m_width = -1.0;
    double m_height = -1.0;
    int m_nUnit = Pixels;
    int m_nResolution = 300;
    int m_nQuality = 75;

public slots:
    void Slot_stateChanged_CheckBox_LockAspectRatio(int state);
    void Slot_currentIndexChanged_WidthUnits(int index);
    void Slot_currentIndexChanged_HeightUnits(int index);
    void Slot_textChanged_Width(const QString& text);
    void Slot_textChanged_Height(const QString& text);
    void Slot_textChanged_Resolution(const QString& text);
    void Slot_valueChanged_Slider(int value);

private:
    void CompletePresetSize();
    void UnitChanged(QObject* changedBox, bool fForced);
    void HeightFromWidth();
    void WidthFromHeight();
    QString FollowingText(double size, bool fFromWidth, int unit) const;
    void UpdateSummary();
    void UpdateQualityText();
    QString FormatNumber(double value, int unit) const;
    int ResolutionText() const;
    int CurrentUnit() const;

    int m_nMode;
    CCmnLineEdit* m_widthEdit;
    CCmnComboBox* m_widthUnits;
    CCmnLineEdit* m_heightEdit;
    CCmnComboBox* m_heightUnits;
    CCmnLineEdit* m_resolutionEdit;
    CCmnCheckBox* m_lockCheckBox;
    CCmnLabel* m_summary;
    CCmnSlider* m_qualitySlider = nullptr;
    CCmnLabel* m_qualityLabel = nullptr;
    int m_nShownUnit = Pixels;
    // The size box the user typed into last: with the lock on, the other one is
    // worked out from it.
    QLineEdit* m_sourceEdit = nullptr;
};
