// Texts of dialog data exchange that need no window: reading an integer the
// way the standard exchange accepts it, and filling numbered placeholders.
#pragma once

#include "afx/afx_api.h"
#include "afx/cstring.h"

// Blanks around an optional sign and decimal digits; nothing else, and the
// value must fit an int. FALSE leaves nValue unchanged.
AFX_API BOOL AfxParseInt(const char* psz, int& nValue);

// pszFormat with "%1" replaced by psz1 and "%2" by psz2; other text, also
// other '%' sequences, is copied as it stands.
AFX_API CString AfxFormatString2(const char* pszFormat, const char* psz1, const char* psz2);
