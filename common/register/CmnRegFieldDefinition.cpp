/*
 * Writes and reads a field definition under a tag the caller chooses: the tag, version 0, a qint32
 * id, then the configuration and contexts records.
 */
#include "common/register/CmnRegFieldDefinition.h"

#include <QDataStream>

void CCmnRegFieldDefinition::SaveAs(QDataStream& stream, qint8 tag) const
{
    stream << tag << qint8(0) << qint32(nId) << conf << contexts;
}

bool CCmnRegFieldDefinition::LoadAs(QDataStream& stream, qint8 tag)
{
    qint8 storedTag = 0;
    qint8 version = 0;
    stream >> storedTag;
    if (storedTag != tag)
        return false;
    stream >> version;
    if (version != 0)
        return false;
    qint32 id = 0;
    stream >> id;
    nId = id;
    // A refused nested record only marks the stream corrupt, and LoadAs still returns true, so
    // callers check the stream status.
    stream >> conf >> contexts;
    return true;
}
