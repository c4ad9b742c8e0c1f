#pragma once
// The standard controls of the toolkit. Each registers its class with the class factory when
// the program starts, so window descriptions can create it by class name.

#include "platform/stdctrls/bevel.h"
#include "platform/stdctrls/bit_btn.h"
#include "platform/stdctrls/button.h"
#include "platform/stdctrls/form_keys.h"
#include "platform/stdctrls/label.h"
#include "platform/stdctrls/page_control.h"
#include "platform/stdctrls/panel.h"
#include "platform/stdctrls/radio_button.h"
#include "platform/stdctrls/speed_button.h"
#include "platform/stdctrls/tab_sheet.h"
