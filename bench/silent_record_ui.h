#pragma once
// A user who answers every question with OK and a window that draws nothing, for
// benchmarks of the record actions.

#include "platform/user_dialogs.h"
#include "records/record_ui.h"

namespace kv::bench {

class SilentDialogs : public UserDialogs {
public:
    void Inform(const QString&, int) override {}
    bool Confirm(const QString&, int) override { return true; }
    QString ChooseFile(const FileDialogRequest&) override { return {}; }
};

class NullView : public RecordView {
protected:
    void SetBusy(bool) override {}
};

}  // namespace kv::bench
