#pragma once

// Exact powers of two for the analysis: 2^n and 0.5^n as doubles, 0.0 for a
// negative n. Each keeps a table that only grows, filled exactly (from the integer
// up to 2^60, by doubling or halving beyond), so repeated calls cost a look-up; it
// stops at n = 1100, beyond which a double holds infinity and 0. The tables are not
// locked: use them from one thread.
double CmnTwoPower(int n);
double CmnHalfPower(int n);
