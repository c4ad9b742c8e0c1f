#pragma once
// The standard controls of the toolkit, and their registration with the class factory so that
// window descriptions can create them by class name.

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

namespace stavik {

// Registers TPanel, TLabel, TBevel, TPageControl, TTabSheet, TRadioButton, TSpeedButton,
// TButton and TBitBtn. Calling it again does nothing.
void RegisterStandardControls();

}  // namespace stavik
