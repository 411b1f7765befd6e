#pragma once

#include <QString>
#include <QStringList>

#include "common/forms/CmnMarkup.h"
#include "common/forms/boxprops/CmnFormBoxPropText.h"
#include "common/printing/CmnPicture.h"

class CCmnForm;
class CCmnTheme;
class CCmnThemedFormAutoParams;
struct CCmnThemedFormBoxNames;

// The adapter between one box of a themed form, the theme and the record the form
// shows: it loads the box's data element (picture and text template), pushes the
// layout element's properties into the box, converts the template with the box-text
// markup and hands picture and HTML to the box when something changed.
//
// Grabs are members of their form, held by value and never deleted through a base
// pointer; they are not QObjects.
class CCmnThemedFormBoxGrab
{
public:
    CCmnThemedFormBoxGrab();
    ~CCmnThemedFormBoxGrab();

    // Copies picture and text of the data element (looked up with fall-back to the
    // defaults theme) and marks the grab changed.
    virtual void LoadData(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& dataEltName,
                          const CCmnThemedFormBoxNames& names, const CCmnThemedFormAutoParams* pAutoParams);
    // Unless the box id is below 1 or nothing changed since the last call: gives the
    // box the picture and the HTML, marks it for layout and returns true.
    virtual bool ApplyDataToBox(CCmnForm& form, int boxId);
    // Stores the box's text size in pixels as the markup's base size and marks the
    // grab changed; the themed boxes' grabs push their layout properties first.
    virtual void ApplyLayout(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& layoutEltName,
                             CCmnForm& form, int boxId, const CCmnThemedFormBoxNames& names,
                             const CCmnThemedFormAutoParams* pAutoParams);
    // The box's HTML: every non-empty line of the template converted, each in a
    // paragraph of the base size; empty while fShowText is false.
    virtual QString BuildHtml();

    bool fChanged = false;
    CCmnPicture picture;
    int basePx = 0;
    CCmnFormBoxPropText text;
    QStringList allFields;    // what "*" and "!" field lists draw from
    CCmnMarkupValues values;  // the shown record's values, by upper-cased key
    bool fTemplateChanged = false;
    bool fShowText = true;
};
