// The record window's view switch, board redraw and help.

#include "records/gui/board_picture.h"
#include "records/gui/help_message.h"
#include "records/gui/record_window.h"

#include <QPushButton>
#include <QScrollBar>

namespace kv {

void RecordWindow::SwitchView()
{
    auto* button = ControlAs<QPushButton>(QStringLiteral("Cmd_kirikae"));
    button->setText(button->text() == kInfoViewCaption ? kBoardViewCaption : kInfoViewCaption);
    DrawBoard();
}

void RecordWindow::DrawBoard()
{
    const bool boardView =
        ControlAs<QPushButton>(QStringLiteral("Cmd_kirikae"))->text() == kInfoViewCaption;
    Control(QStringLiteral("Frame1(0)"))->setVisible(boardView);
    Control(QStringLiteral("Frame1(1)"))->setVisible(!boardView);
    if (!boardView) return;

    // The move slider and the move number appear only for a card with recorded moves.
    QScrollBar* slider = MoveSlider();
    const bool hasMoves = slider->maximum() != 0;
    slider->setEnabled(hasMoves);
    slider->setVisible(hasMoves);
    Control(QStringLiteral("Lbl_tekazu"))->setVisible(hasMoves);

    ControlAs<BoardPicture>(QStringLiteral("Picture1"))->Clear();
    // The grid, the position from Txt_biko(8) (the empty or start position written into
    // it first) and, for Shogi, the two hands.
    PaintPictures();
}

void RecordWindow::ShowHelp()
{
    context_.dialogs.Inform(HelpMessage(game_), kStyleOk);
}

}  // namespace kv
