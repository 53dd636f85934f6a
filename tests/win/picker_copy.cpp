// A second module carrying its own copy of the colour picker, as each of the
// two libraries does.
#include "colourpicker/colour_picker.h"

extern "C" {
__declspec(dllexport) extern const CRuntimeClass* const g_pPickerCopyClass;
const CRuntimeClass* const g_pPickerCopyClass = RUNTIME_CLASS(CColourPicker);
}
