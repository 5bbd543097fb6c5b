// The record window's side of the core actions: the busy bracket, copying the part of
// the state a notice names back to the widgets, and the dialogs the window shows (the
// normal pointer over a busy window, the help message).

#include "records/gui/card_list_widget.h"
#include "records/gui/record_window.h"

#include "platform/code_page.h"
#include "platform/startup.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QStringList>

namespace kv {

void RecordWindow::SetBusy(bool busy)
{
    busy_ = busy;
    if (busy) {
        QWidget* focus = QApplication::focusWidget();
        focusBeforeBusy_ = focus && isAncestorOf(focus) ? focus : nullptr;
        focusListWhenIdle_ = false;
        setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return;
    }
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    QWidget* focus = focusListWhenIdle_ ? CardList() : focusBeforeBusy_.data();
    if (focus && focus->isEnabled() && focus->isVisible()) focus->setFocus(Qt::OtherFocusReason);
    focusBeforeBusy_ = nullptr;
    focusListWhenIdle_ = false;
}

void RecordWindow::CardChanged()
{
    // The category list grows when a card of an unlisted category is shown.
    auto* category = ControlAs<QComboBox>(QStringLiteral("Cmb_bunruiM"));
    QStringList listed;
    for (int i = 0; i < category->count(); ++i) listed << category->itemText(i);
    if (listed != state_.categoryEntries) {
        const QSignalBlocker blocker(category);
        category->clear();
        category->addItems(state_.categoryEntries);
    }
    ShowCard(state_.card);
}

void RecordWindow::ListChanged()
{
    auto* filter = ControlAs<QComboBox>(QStringLiteral("Cmb_bunrui"));
    {
        const QSignalBlocker blocker(filter);
        filter->setCurrentIndex(state_.filterIndex);
    }
    QListWidget* list = CardList();
    FillListWidget(*list, state_.listEntries);
    SelectRow(*list, state_.selectedEntry);
    setWindowTitle(state_.windowTitle);
}

void RecordWindow::SelectionChanged() { SelectRow(*CardList(), state_.selectedEntry); }

void RecordWindow::RefreshBoard()
{
    // The board fields as the action left them, then the board drawn from them.
    ShowBoardFields();
    ShowMoveDisplay();
    DrawBoard();
}

void RecordWindow::ResetBoard()
{
    // The cleared card's fields are already shown; the board follows them.
    RefreshBoard();
}

void RecordWindow::FocusList()
{
    if (busy_) {
        focusListWhenIdle_ = true;
        return;
    }
    CardList()->setFocus(Qt::OtherFocusReason);
}

// The dialogs of the window.

namespace {

// The arrow over the wait cursor for the lifetime of a dialog.
class ArrowWhile {
public:
    explicit ArrowWhile(bool busy) : pushed_(busy)
    {
        if (pushed_) QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~ArrowWhile()
    {
        if (pushed_) QApplication::restoreOverrideCursor();
    }
    ArrowWhile(const ArrowWhile&) = delete;
    ArrowWhile& operator=(const ArrowWhile&) = delete;

private:
    bool pushed_;
};

}  // namespace

void PointerWhileAsking::Inform(const QString& message, int style)
{
    const ArrowWhile arrow(busy_);
    dialogs_.Inform(message, style);
}

bool PointerWhileAsking::Confirm(const QString& message, int style)
{
    const ArrowWhile arrow(busy_);
    return dialogs_.Confirm(message, style);
}

QString PointerWhileAsking::ChooseFile(const FileDialogRequest& request)
{
    const ArrowWhile arrow(busy_);
    return dialogs_.ChooseFile(request);
}

int PointerWhileAsking::AskSearch(QString& searchText)
{
    const ArrowWhile arrow(busy_);
    return dialogs_.AskSearch(searchText);
}

QString HelpMessage(GameType game)
{
    const QString settingsLine = QStringLiteral(".iniの[") + NamesOf(game).section +
                                 QStringLiteral("]にBUNRUI3を追加してください。");
    QStringList lines;
    if (game == GameType::Go) {
        lines << QStringLiteral("１．左クリックで●。右クリックで○。") << settingsLine
              << QStringLiteral("２．もう一度クリックすると碁石は消えます。");
    } else {
        // Chess shows the Shogi hints as they are, the right click included.
        lines << QStringLiteral("１．ドラッグドロップで駒を動かしてください") << settingsLine
              << QStringLiteral("２．右クリックで、裏表の切り替えです。")
              << QStringLiteral("３．手順の録画は、赤丸ボタンをクリックです。");
    }
    lines << QStringLiteral("その他の説明は") + kPublicationAddress +
                 QStringLiteral("を見にきてください")
          << QStringLiteral("readme.txtにも多少の説明は書いてあります");
    return lines.join(kLineBreak);
}

void RecordWindow::ShowHelp() { context_.dialogs.Inform(HelpMessage(game_), kStyleOk); }

}  // namespace kv
