#pragma once
// The three games: their names, the fixed texts of each game's record window
// and card file, and the input-method modes of the window's text-entry controls.

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace kv {

// ---- Game types and names ---------------------------------------------------
// The three game types and their names: game key, settings section, record window.

enum class GameType { Go, Shogi, Chess };

struct GameNames {
    GameType type;
    QString key;         // "IGO", "SYOGI", "CHESS"
    QString section;     // "KVIGO", "KVSYOGI", "KVCHESS"
    QString windowName;  // "KVGAMEI", "KVGAMES", "KVGAMEC"
    QString caption;     // "囲碁", "将棋", "チェス"
    QString menuItem;    // "mnu_Frmigo", "mnu_FrmSyogi", "mnu_Frmchess"
};

const GameNames& NamesOf(GameType type);
// Key compared after upper-casing; nullopt for any other text.
std::optional<GameType> GameFromKey(const QString& key);
// The game a program base name is fixed to ("kvigo" -> Go), or nullopt when the name
// is none of the three game sections (the program then offers all three).
std::optional<GameType> GameFixedByBaseName(const QString& baseName);

// ---- Fixed texts of each game -----------------------------------------------
// The fixed texts of each game's record window and card file: the window-title prefix,
// the caption of Chk_Active, the header line of the data file and the category groups
// written on first use.

// Groups BUNRUI1 .. BUNRUI<n> read when a record window opens. Ten leaves room beyond
// the four groups written with defaults; later keys are not read.
inline constexpr int kCategoryGroupCount = 10;
// Groups that get a default value on first use (BUNRUI1 .. BUNRUI4).
inline constexpr int kDefaultGroupCount = 4;

struct GameConstants {
    QString titlePrefix;    // window title while a file is open: prefix + file name
    QString activeCaption;  // caption of Chk_Active
    // Header line of the data file: the 18 field captions, comma-separated.
    QString headerLine;
    // The two fixed lines after the header; empty for every game, so not written.
    std::array<QString, 2> extraHeaderLines;
    // Values written to BUNRUI1 .. BUNRUI4 when BUNRUI1 is missing; Go's fourth is empty.
    std::array<QString, kDefaultGroupCount> defaultGroups;
};

const GameConstants& ConstantsOf(GameType game);

// ---- Input-method modes -----------------------------------------------------
// Input-method modes of a record window's text-entry controls, as the window opens.

// Input-method modes of a text-entry control (the modes AdjustedImeMode knows).
enum ImeMode : int {
    kImeNoControl = 0,  // the user's own input-method state is left alone
    kImeOn = 1,
    kImeOff = 2,
    kImeHiragana = 4,
};

struct ControlImeMode {
    QString control;  // control name as the window's objectName: "Txt_key", "Txt_biko(5)"
    int mode = kImeNoControl;

    bool operator==(const ControlImeMode&) const = default;
};

// Every text-entry control of the game's record window with its mode: Txt_key on,
// Txt_data and the commentary txt_yobi(0) off, the picture and attachment references
// txt_yobi(1), txt_yobi(2) without control, Txt_biko(0) .. Txt_biko(8) hiragana; the
// three windows agree. With imeKanaSwitch (settings key IMEKANA) non-zero, the modes
// "on" and the kana modes become kImeNoControl (AdjustedImeMode).
QList<ControlImeMode> TextEntryImeModes(GameType game, int imeKanaSwitch);

}  // namespace kv
