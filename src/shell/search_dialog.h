#pragma once
// KvprintS, the search text dialog "検索": the text to look for in the cards, and the
// choice between searching from the beginning and searching on from the last hit.

#include "shell/twips.h"

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QString>

class QLineEdit;
class QPushButton;

namespace kv {

// The search command the dialog closes with.
enum SearchCommand : int {
    kSearchCancelled = -1,
    kSearchFromStart = 0,
    kSearchOn = 1,
};

// Client size in twips.
inline constexpr int kSearchDialogWidthTwips = 4890;
inline constexpr int kSearchDialogHeightTwips = 1200;
// How far the dialog's left edge lies right of the main window's.
inline constexpr int kSearchDialogLeftOffsetTwips = 200;

// Where the dialog's outer top-left goes: vertically centred on the main window's outer
// rectangle, its left edge a fixed distance right of the main window's.
QPoint SearchDialogPosition(const QRect& mainFrame, int dialogOuterHeight, const TwipScale& scale);

class SearchDialog : public QDialog {
    Q_OBJECT

public:
    explicit SearchDialog(const QString& searchText, QWidget* parent = nullptr);

    // Moves the dialog over the main window. The dialog's title bar and border are
    // taken to be as high as the main window's, since they are not known before it
    // is first shown.
    void PlaceOver(const QWidget& mainWindow);

    // kSearchCancelled unless a search button closed the dialog.
    int Command() const { return command_; }
    // The text in the box, however the dialog was closed.
    QString SearchText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* AddButton(const QString& name, const QString& caption, const QRect& twips);

    TwipScale scale_;
    QLineEdit* text_ = nullptr;
    int command_ = kSearchCancelled;
};

// Shows the dialog modally over mainWindow (may be null), starting with searchText;
// stores the typed text back into it and returns the search command.
int RunSearchDialog(QWidget* mainWindow, QString& searchText);

}  // namespace kv
