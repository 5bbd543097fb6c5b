#pragma once
// Print settings in the settings file: the defaults step, loading for a paper size,
// and saving what the print options dialog changed.

#include "platform/settings_file.h"
#include "platform/startup.h"
#include "print/print_settings.h"

namespace kv {

// Main-section defaults (FOOT_DOWN only when empty), the fourteen size sections and
// the postcard groups (KVPOST only when its NAME is empty), in the stored order.
// False when the file cannot be written (settings.LastError() tells why).
bool WriteDefaultPrintSettings(SettingsFile& settings);

// Makes paperIndex the current paper size and loads the main-section print keys and,
// for an index 0..13, that size section; for any other index the size values keep
// their contents.
void ReadPrintSettings(SettingsFile& settings, int paperIndex, PrintSettings& out);

// Saves the settings the print options dialog edits, in one file save; the size
// section only for a paper size 0..13. False, with nothing written, when the file
// cannot be written or a font name cannot be stored in CP932.
bool WritePrintSettings(SettingsFile& settings, const PrintSettings& in);

// Start-up's print steps on one shared PrintSettings value.
class PrintStartUp : public StartUpPrintHooks {
public:
    explicit PrintStartUp(PrintSettings& settings) : settings_(settings) {}
    bool WriteDefaultPrintSettings(SettingsFile& file) override;
    void ReadPrintSettings(SettingsFile& file, int paperIndex) override;
    void AdoptPrinterMargin() override;

private:
    PrintSettings& settings_;
};

}  // namespace kv
