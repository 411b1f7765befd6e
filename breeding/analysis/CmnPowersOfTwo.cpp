#include "breeding/analysis/CmnPowersOfTwo.h"

#include <QHash>

namespace
{
// Beyond this exponent 2^n is infinite and 0.5^n zero in a double: the table stops
// here, so that a huge exponent costs no huge table.
constexpr int kLastExponent = 1100;

// Fills the table up to n and returns its entry. Up to 2^60 an entry is the exact
// integer power (or its reciprocal); beyond, the previous entry doubled or halved,
// which is exact too.
double Cached(QHash<int, double>& table, int& lastFilled, int n, bool half)
{
    if (n < 0)
        return 0.0;
    if (n > kLastExponent)
        n = kLastExponent;
    if (lastFilled == -1)
    {
        table.insert(0, 1.0);
        lastFilled = 0;
    }
    while (lastFilled < n)
    {
        const int e = lastFilled;
        double value;
        if (e <= 59)
        {
            const double power = double(quint64(1) << (e + 1));
            value = half ? 1.0 / power : power;
        }
        else
        {
            value = half ? table.value(e) * 0.5 : table.value(e) * 2.0;
        }
        table.insert(e + 1, value);
        lastFilled = e + 1;
    }
    return table.value(n, 0.0);
}
}

double CmnTwoPower(int n)
{
    static QHash<int, double> table;
    static int lastFilled = -1;
    return Cached(table, lastFilled, n, false);
}

double CmnHalfPower(int n)
{
    static QHash<int, double> table;
    static int lastFilled = -1;
    return Cached(table, lastFilled, n, true);
}
