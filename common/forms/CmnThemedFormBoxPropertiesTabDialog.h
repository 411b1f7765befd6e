#pragma once

#include "common/forms/CmnThemedFormBoxGenericPropertiesTabsMixin.h"
#include "common/forms/CmnThemedFormBoxPropertiesDialogOrTabMixin.h"
#include "common/widgets/CmnTabDialog.h"

// A tabbed box-properties dialog that edits a box's layout element and its data
// element (picture and text) in a working copy of the theme that the caller owns.
// The subclass makes the pages in its constructor (MakeGenericTabs gives the usual
// "Photo", "Text" and "Layout") and adds its rows in BuildRows; exec loads the data
// element into the pages, runs the dialog and, when it was accepted, writes the rows
// and the picture and text back. A cancelled dialog writes nothing.
class CCmnThemedFormBoxPropertiesTabDialog : public CCmnTabDialog,
                                             public CCmnThemedFormBoxPropertiesDialogOrTabMixin,
                                             public CCmnThemedFormBoxGenericPropertiesTabsMixin
{
    Q_OBJECT
public:
    CCmnThemedFormBoxPropertiesTabDialog(CCmnTheme& workingTheme, const CCmnTheme& defaultsTheme,
                                         const QString& layoutEltName, const QString& dataEltName,
                                         const CCmnThemedFormBoxNames& boxNames,
                                         const CCmnThemedFormAutoParams* pAutoParams, QWidget* parent);

    const QString& DataEltName() const { return m_dataEltName; }
    int exec() override;

protected:
    // The getters of the rows of the usual three pages.
    struct SGenericGetters
    {
        TCmnThemeGetter<CCmnFormBoxPropPicpos> picpos = nullptr;
        TCmnThemeGetter<CCmnFormBoxPropTextsize> textsize = nullptr;
        TCmnThemeGetter<CCmnFormBoxPropTextcolor> textcolor = nullptr;
        TCmnThemeGetter<CCmnFormBoxPropTextface> textface = nullptr;
        TCmnThemeGetter<CCmnFormBoxPropTextalign> textalign = nullptr;
        TCmnThemeGetter<CCmnFormBoxPropBorderstyle> borderstyle = nullptr;
        TCmnThemeGetter<CCmnFormBoxPropFillstyle> fillstyle = nullptr;
        TCmnThemeGetter<CCmnFormBoxPropBordercolor> bordercolor = nullptr;
        TCmnThemeGetter<CCmnFormBoxPropFillcolor> fillcolor = nullptr;
        TCmnThemeGetter<CCmnFormBoxPropPadding> padding = nullptr;
    };

    // Adds the rows; called once, by the first exec, after the data element was
    // taken for editing.
    virtual void BuildRows() = 0;
    // The pages "Photo" (picture and its position; none without its help page),
    // "Text" (a five-line text with its "HTML" box, then the text rows) and "Layout"
    // (the frame rows), each with its help page.
    void MakeGenericTabs(const QString& photoHelpPage, const QString& textHelpPage, const QString& layoutHelpPage);
    // The rows of the pages there are, in their places, with these getters.
    void AddGenericRows(const SGenericGetters& getters);
    // The getters of a box that takes what its element leaves unset from "CMN-HEADER",
    // then "CMN-DEFAULT": the header ornaments and the boxes of the header row. The
    // photo position is left unset; a box that has one adds it.
    static SGenericGetters HeaderBoxGetters();

private:
    QString m_dataEltName;
    bool m_fRowsBuilt = false;
};
