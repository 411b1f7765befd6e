#pragma once

class CCmnFormBoxPropertiesTab;

// The pages of a tabbed box-properties dialog: "Photo" (the picture and where it
// goes), "Text" (the text and how it is set) and "Layout" (the box's frame). A
// page the dialog does not have stays null. The pages belong to the dialog's tab
// widget.
class CCmnThemedFormBoxGenericPropertiesTabsMixin
{
public:
    // True when the dialog has a Photo page and the user chose a picture there in
    // this run of the dialog where none was before; the caller then offers the
    // advice on how the picture may be cropped.
    bool PictureJustSet() const;

    CCmnFormBoxPropertiesTab* m_photoTab = nullptr;
    CCmnFormBoxPropertiesTab* m_textTab = nullptr;
    CCmnFormBoxPropertiesTab* m_layoutTab = nullptr;
};
