// The class library, as the libraries and hosts include it.
#pragma once

#include "afx/object.h"
#include "afx/cstring.h"
#include "afx/ptr_array.h"
#include "afx/file.h"
#include "afx/archive.h"
#include "afx/geometry.h"
#include "afx/exchange_text.h"

#ifdef _WIN32
#include "afx/wnd.h"
#include "afx/gdi.h"
#include "afx/menu.h"
#include "afx/ext_module.h"
#include "afx/msg_loop.h"
#include "afx/shell_calls.h"
#include "afx/dialog_calls.h"
#include "afx/dialog.h"
#include "afx/data_exchange.h"
#include "afx/button.h"
#include "afx/image_list.h"
#include "afx/list_ctrl.h"
#include "afx/color_dialog.h"
#include "afx/file_dialog.h"
#include "afx/tool_tip.h"
#include "afx/property_sheet.h"
#include "afx/slider_ctrl.h"
#include "afx/combo_box.h"
#include "afx/edit.h"
#include "afx/spin_button_ctrl.h"
#endif
