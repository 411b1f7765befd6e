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

    // A non-empty subject gives each combo a tool tip ("The %1 face", ...).
    CCmnFontCtrl(QObject* host, int flags, const QString& subject = QString());

    void SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& key) override;
    // Save reads the combos into the font text, load sets them from it; true.
    bool DataExchange(CCmnDataExchange& context, QString& fontText);
    // The face family (empty without the face combo), the size text as a number
    // (0 without the size combo or for a text that is not a number) and the style
    // text (empty without the style combo or when "Default", the first style, is chosen).
    void GetFontText(QString* fontText) const;
    void SetFontText(const QString& fontText);

    int Flags() const { return m_nFlags; }
    CCmnFontComboBox* FaceCombo() const { return m_faceCombo; }
    CCmnComboBox* SizeCombo() const { return m_sizeCombo; }
    QLabel* SizeUnitLabel() const { return m_sizeUnitLabel; }
    CCmnComboBox* StyleCombo() const { return m_styleCombo; }

signals:
    void SignalFontChanged();

public slots:
    void Slot_currentFontChanged(const QFont& font);
    void Slot_currentIndexChanged_Size(int nIndex);
    void Slot_currentIndexChanged_Style(int nIndex);

private:
    // The face's styles after a first item "Default" that leaves the style unset.
    void FillStyles(const QFont& font, const QString& style, bool fUnset);
    // The style the box's current item stands for: empty for "Default".
    static QString StyleOf(const QComboBox* combo);

    int m_nFlags;
    CCmnFontComboBox* m_faceCombo = nullptr;
    CCmnComboBox* m_sizeCombo = nullptr;
    QLabel* m_sizeUnitLabel = nullptr;
    CCmnComboBox* m_styleCombo = nullptr;
};
