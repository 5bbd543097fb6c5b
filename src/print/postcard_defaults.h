#pragma once
// The postcard layout groups of the settings file (KVPOST, KVPOST_CARD, KVPOST_L4).
// Nothing in the program reads them back; they are part of the settings file's format.

#include "platform/settings_file.h"

namespace kv {

// KVPOST only when its NAME key is empty; KVPOST_CARD and KVPOST_L4 every time.
// False when a write fails (settings.LastError() tells why).
bool WritePostcardDefaults(SettingsFile& settings);

}  // namespace kv
