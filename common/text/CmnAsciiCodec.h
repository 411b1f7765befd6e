#pragma once

#include <QTextCodec>

// A codec that reads every byte as the character of the same Latin-1 value and writes
// characters with the Latin-1 conversion. Constructing one registers it with the
// toolkit, which then owns it; the program itself makes none.
class CCmnAsciiCodec : public QTextCodec
{
public:
    CCmnAsciiCodec() = default;

    QByteArray name() const override;
    QList<QByteArray> aliases() const override;
    int mibEnum() const override;

protected:
    QString convertToUnicode(const char* in, int length, ConverterState* state) const override;
    QByteArray convertFromUnicode(const QChar* in, int length, ConverterState* state) const override;
};
