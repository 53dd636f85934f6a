// Numbers to and from text, alike on every platform.
#pragma once

#include "afx/cstring.h"

// "%.*f": nDecimals digits after the point (negative counts as 0).
void FormatNumber(double value, int nDecimals, CString& strOut);

// Converts the longest prefix of the form
// [blanks][sign]digits[.digits][(e|E)[sign]digits] as atof would; 0.0 when
// nothing fits or text is null.
void ParseNumber(const char* text, double& dOut);
