#pragma once

#include <QObject>

// The settings of one component of a document view (such as the pedigree chart):
// what the user decides about its layout. An interface keeps its own and is handed
// the document's; it takes them only when they are of its own class.
class CCmnComponentSettings : public QObject
{
    Q_OBJECT

public:
    CCmnComponentSettings();
    ~CCmnComponentSettings() override;
};
