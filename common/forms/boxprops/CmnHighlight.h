#pragma once

#include <QByteArray>
#include <QColor>
#include <QDataStream>
#include <QFont>
#include <QMetaType>
#include <QPixmap>
#include <QString>
#include <QVariant>

class CCmnSettingsExchanger;

// How a piece of text is emphasised: bold, italic, underline, a text colour, a hatched
// background (brush style and colour) and a decoration picture beside the text. The
// default value means "no highlight". Travels in variants under the type name
// "CCmnHighlight" (see CmnRegisterHighlightMetaType).
//
// Stream form: tag 1, version 0, a flag byte (0x01 bold, 0x02 italic, 0x04 text
// colour follows, 0x08 hatch colour follows, 0x10 hatch style follows, 0x20 underline,
// 0x40 decoration follows), then the text colour, the hatch colour, the hatch style
// (one byte) and the decoration, each only when flagged.
class CCmnHighlight
{
public:
    // Per-cell styling handed to the styled item delegate: the role and its map keys.
    static constexpr int kStyleRole = Qt::UserRole + 100;

    void Save(QDataStream& stream) const;
    // False on a wrong tag or version (the value is then untouched) or when the stream
    // fails inside the value (the value is then reset and partly read).
    bool Load(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    // Keeps the value under the exchanger's own key; a missing or unreadable value gives
    // the defaults.
    void Exchange(CCmnSettingsExchanger& exchanger, const CCmnHighlight& defaults);

    // A hatch colour without a hatch style makes no difference.
    bool operator==(const CCmnHighlight& other) const;
    bool operator!=(const CCmnHighlight& other) const { return !(*this == other); }

    // "None", "Bold", "Italic", "Underline", "Red", "Green", "Blue" or "Custom".
    QString PresetName() const;

    // The font with bold, italic and underline switched on as the highlight says;
    // nothing is switched off.
    QFont ApplyToFont(const QFont& font) const;

    // Rewrites the data a model hands out for one role: the font role gets the
    // highlighted font, the decoration role the decoration picture, and kStyleRole a
    // map with "TEXTCOLOR", "HATCHSTYLE", "HATCHCOLOR" and "DECORATION" (only when the
    // highlight has a text colour or a hatch style). The decoration is loaded from its
    // path unless pPreloaded gives it already (a null pixmap there means it could not
    // be loaded).
    void ApplyToItemData(QVariant& value, int role, const QFont& baseFont,
                         const QPixmap* pPreloaded = nullptr) const;

    bool fBold = false;
    bool fItalic = false;
    bool fUnderline = false;
    QColor textColor;  // invalid: the text keeps its colour
    QColor hatchColor; // invalid: the painter's pen colour
    int hatchStyle = 0; // a Qt::BrushStyle; 0 means no hatched background
    QString decoration; // a picture path; empty means none
};

Q_DECLARE_METATYPE(CCmnHighlight)

QDataStream& operator<<(QDataStream& stream, const CCmnHighlight& highlight);
// Marks the stream ReadCorruptData when the highlight cannot be read.
QDataStream& operator>>(QDataStream& stream, CCmnHighlight& highlight);

// Registers the highlight as a variant type named "CCmnHighlight" with its stream
// operators, so that a variant holding one can be written to and read from a data
// stream. Start-up calls it once.
void CmnRegisterHighlightMetaType();
