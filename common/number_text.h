// Numbers to and from text, alike on every platform.
#pragma once

#include "afx/cstring.h"

// "%.*f": nDecimals digits after the point (negative counts as 0).
void FormatNumber(double value, int nDecimals, CString& strOut);

// FormatNumber's text for the numbers every C library prints alike, without
// touching the heap: nDecimals 0 and a whole value below 2^53 in magnitude
// (not negative zero). The length of the text in szOut, or -1 for any other
// number, which FormatNumber must format.
int FormatWholeNumber(double value, int nDecimals, char (&szOut)[24]);

// Converts the longest prefix of the form
// [blanks][sign]digits[.digits][(e|E)[sign]digits] as atof would; 0.0 when
// nothing fits or text is null.
void ParseNumber(const char* text, double& dOut);
