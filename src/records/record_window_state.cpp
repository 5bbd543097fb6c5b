#include "records/record_window_state.h"

#include "platform/paths.h"
#include "records/card_file.h"
#include "records/card_file_check.h"
#include "records/card_list.h"

namespace kv {

QString MoveSliderName(GameType game)
{
    return game == GameType::Shogi ? QStringLiteral("HScroll1") : QStringLiteral("VScroll1");
}

int BlinkInterval(const MoveRecording& recording)
{
    return recording.on ? kRecordingBlinkInterval : 0;
}

void BlinkRecordButton(MoveRecording& recording)
{
    if (!recording.on) return;
    if (recording.blinkPhase == 1) {
        recording.buttonPicture = kRecordingPicture;
        recording.blinkPhase = 0;
    } else {
        recording.buttonPicture = kRecordingBlinkPicture;
        recording.blinkPhase = 1;
    }
}

bool OpenRecordStore(RecordWindowState& state, AppEnvironment& env, const QDate& today,
                     UserDialogs& dialogs)
{
    state.cardNumber = -1;
    state.loadedLineBytes.clear();
    state.dataFilePath = DataFilePath(*env.settings, state.game, env.programDirectory);
    const QString error =
        PrepareDataFile(state.dataFilePath, state.game, env.backupDirectory, today);
    if (error.isEmpty()) return true;
    dialogs.Inform(error, kStyleExclamation);
    return false;
}

void SetDataFilePath(RecordWindowState& state, AppEnvironment& env)
{
    state.cardNumber = -1;
    state.loadedLineBytes.clear();
    state.dataFilePath = DataFilePath(*env.settings, state.game, env.programDirectory);
}

namespace {

// The messages of a step that runs away from the window, kept for it.
class KeptMessages : public UserDialogs {
public:
    explicit KeptMessages(QList<OpenedList::Message>& kept) : kept_(kept) {}
    void Inform(const QString& message, int style) override { kept_.append({message, style}); }
    bool Confirm(const QString&, int) override { return false; }
    QString ChooseFile(const FileDialogRequest&) override { return QString(); }

private:
    QList<OpenedList::Message>& kept_;
};

class NoView : public RecordView {
protected:
    void SetBusy(bool) override {}
};

}  // namespace

OpenedList PrepareAndList(RecordWindowState state, const QString& backupDirectory,
                          const QDate& today)
{
    OpenedList opened;
    KeptMessages messages(opened.messages);
    const QString error = PrepareDataFile(state.dataFilePath, state.game, backupDirectory, today);
    if (!error.isEmpty()) messages.Inform(error, kStyleExclamation);
    NoView view;
    RecordUi ui{messages, view, {}};
    FillCardList(state, ui);
    opened.entries = std::move(state.listEntries);
    opened.selectedEntry = state.selectedEntry;
    opened.windowTitle = state.windowTitle;
    return opened;
}

bool SwitchDataFile(RecordWindowState& state, AppEnvironment& env, RecordUi& ui)
{
    FileDialogRequest request;
    request.open = true;
    request.initialDirectory = env.programDirectory;
    request.title = state.windowTitle;
    request.filter = kDataFileFilter;
    request.filterIndex = 1;
    request.lastFolderKey = kDataFileFolderKey;
    const QString path = ui.dialogs.ChooseFile(request);
    if (path.isEmpty()) return false;
    return SwitchDataFileTo(state, env, path, ui);
}

bool SwitchDataFileTo(RecordWindowState& state, AppEnvironment& env, const QString& path,
                      RecordUi& ui)
{
    if (FileExists(path).isEmpty()) return false;

    BusyScope busy(ui.view);
    const CardFileCheck check = CheckCardFile(path, state.game);
    if (!check.ok) {
        ui.dialogs.Inform(check.message, kStyleExclamation);
        return false;
    }
    if (!env.settings->WriteSetting(NamesOf(state.game).section, QStringLiteral("FILE"), path)) {
        ui.dialogs.Inform(env.settings->LastError(), kStyleExclamation);
        return false;
    }
    state.dataFilePath = path;
    // The loaded card's number means a line of the old file.
    state.cardNumber = -1;
    state.loadedLineBytes.clear();
    FillCardList(state, ui);
    return true;
}

}  // namespace kv
