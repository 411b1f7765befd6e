#pragma once

#include "common/register/CmnRegFieldConf.h"
#include "common/register/CmnRegFieldContexts.h"

class QDataStream;

// What a configurable field is: its id, its configuration and the contexts where it
// is used by default. User fields and the two kinds of system field share it and
// differ only in their stored record tags (42 user, 57 relation, 58 detail):
// qint8 tag, qint8 0, qint32 id, the configuration (tag 39), the contexts (tag 40).
class CCmnRegFieldDefinition
{
public:
    CCmnRegFieldDefinition() = default;
    CCmnRegFieldDefinition(int id, const CCmnRegFieldConf& fieldConf, const CCmnRegFieldContexts& fieldContexts)
        : nId(id)
        , conf(fieldConf)
        , contexts(fieldContexts)
    {
    }

    bool operator==(const CCmnRegFieldDefinition& other) const
    {
        return nId == other.nId && conf == other.conf && contexts == other.contexts;
    }
    bool operator!=(const CCmnRegFieldDefinition& other) const { return !(*this == other); }

    int nId = -1;
    CCmnRegFieldConf conf;
    CCmnRegFieldContexts contexts;

protected:
    void SaveAs(QDataStream& stream, qint8 tag) const;
    // False, with nothing more read, unless the tag is the given one and the version
    // 0. A configuration or contexts record that is refused marks the stream
    // ReadCorruptData and reading goes on; true once the header was accepted.
    bool LoadAs(QDataStream& stream, qint8 tag);
};
