// The class library, as the libraries and hosts include it.
#pragma once

#include "object.h"
#include "cstring.h"
#include "ptr_array.h"
#include "file.h"
#include "archive.h"
#include "geometry.h"
#include "exchange_text.h"

#ifdef _WIN32
#include "wnd.h"
#include "gdi.h"
#include "menu.h"
#include "ext_module.h"
#include "msg_loop.h"
#include "shell_calls.h"
#include "dialog_calls.h"
#include "dialog.h"
#include "data_exchange.h"
#include "button.h"
#include "image_list.h"
#include "list_ctrl.h"
#include "color_dialog.h"
#include "tool_tip.h"
#endif
