#pragma once

#include <QFont>
#include <QString>

#include "common/widgets/CmnCtrl.h"

class CCmnComboBox;
class CCmnDataExchange;
class CCmnFontComboBox;
class QComboBox;
class QLabel;

// Edits a font given as a font text ("face;size;style", CCmnFontDescription) with
// up to three combo boxes: the face, the point size (with a " pt " label) and the
// style. SignalFontChanged follows every change the user makes, never the
// control's own filling.
class CCmnFontCtrl : public CCmnCtrl
{
    Q_OBJECT
public:
    enum EFlags
    {
        Flag_Face = 1,
        Flag_Style = 2, // needs the face combo: the styles are the face's
        Flag_Size = 4,
        Flag_NoStretch = 8,
        Flag_NoMargins = 16,
        Flag_TwoRows = 32, // the face alone, then size, " pt " and style
    };

    // The sizes a font may be given, in points.
    static constexpr int SmallestSize = 1;
    static constexpr int LargestSize = 999;

    // A non-empty subject gives each combo a tool tip ("The %1 face", ...).
    CCmnFontCtrl(QObject* host, int flags, const QString& subject = QString());

    void SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& key) override;
    // Save reads the combos into the font text, load sets them from it; true.
    bool DataExchange(CCmnDataExchange& context, QString& fontText);
    // The face family (empty without the face combo), the typed size (0 without the
    // size combo or for a text that is no size, see TypedSize) and the style
    // text (empty without the style combo or when "Default", the first style, is chosen).
    void GetFontText(QString* fontText) const;
    void SetFontText(const QString& fontText);
    // The size box's text read whole as a whole number, in the box's number format;
    // true when it is a size from SmallestSize to LargestSize.
    bool TypedSize(int* size) const;

    int Flags() const { return m_nFlags; }
    CCmnFontComboBox* FaceCombo() const { return m_faceCombo; }
    CCmnComboBox* SizeCombo() const { return m_sizeCombo; }
    QLabel* SizeUnitLabel() const { return m_sizeUnitLabel; }
    CCmnComboBox* StyleCombo() const { return m_styleCombo; }

signals:
    void SignalFontChanged();
    // Return in the size box, whose typed text the owner reads (TypedSize).
    void SignalSizeEntered();

public slots:
    void Slot_currentFontChanged(const QFont& font);
    void Slot_currentIndexChanged_Size(int nIndex);
    void Slot_currentIndexChanged_Style(int nIndex);
    void Slot_returnPressed_Size();

private:
    // The face's styles after a first item "Default" that leaves the style unset.
    void FillStyles(const QFont& font, const QString& style, bool fUnset);
    // The style the box's current item stands for: empty for "Default".
    static QString StyleOf(const QComboBox* combo);
    // Fills the size box for the font and the size; its line edit, made anew when the
    // box becomes editable again, reports Return.
    void FillSizes(const QFont& font, int size);

    int m_nFlags;
    CCmnFontComboBox* m_faceCombo = nullptr;
    CCmnComboBox* m_sizeCombo = nullptr;
    QLabel* m_sizeUnitLabel = nullptr;
    CCmnComboBox* m_styleCombo = nullptr;
    // Set from a Return in the size box until the events of that moment are handled.
    bool m_fReturnReported = false;
};
