#pragma once

#include <QString>

// The display and element names of one standard box of a themed form. The box's look
// is the theme element named by layoutElt, its picture and text the one named by
// dataElt; the box is built and themed only when both are set.
struct CCmnThemedFormBoxName
{
    QString display; // the word shown to the user for the box, e.g. in its placeholder
    QString layoutElt;
    QString dataElt;

    bool IsActive() const { return !layoutElt.isEmpty() && !dataElt.isEmpty(); }
};

// The names of a themed form's standard boxes: the root (background) and the four
// ornaments, with whether the header and footer ornaments fall back to the section
// elements "CMN-HEADER" and "CMN-FOOTER". Filled by the form's constructor.
struct CCmnThemedFormBoxNames
{
    CCmnThemedFormBoxName root;
    bool fHeaderSectionUsed = false;
    CCmnThemedFormBoxName leftHeaderOrnament;
    CCmnThemedFormBoxName rightHeaderOrnament;
    bool fFooterSectionUsed = false;
    CCmnThemedFormBoxName leftFooterOrnament;
    CCmnThemedFormBoxName rightFooterOrnament;

    // The ornaments by index: 0 left header, 1 right header, 2 left footer, else right
    // footer (the order of the interface's ornament switches and commands).
    const CCmnThemedFormBoxName& Ornament(int index) const
    {
        switch (index)
        {
        case 0:
            return leftHeaderOrnament;
        case 1:
            return rightHeaderOrnament;
        case 2:
            return leftFooterOrnament;
        default:
            return rightFooterOrnament;
        }
    }
};
