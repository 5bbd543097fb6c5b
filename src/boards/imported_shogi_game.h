#pragma once
// A Shogi game read from a game record file, as the fields of a freshly cleared card
// take it. It knows nothing of cards; the records layer applies it.

#include <QString>

namespace kv {

struct ImportedShogiGame {
    QString title;         // Txt_key: the file name, or the file's own title
    QString handicap;      // Txt_biko(0), "手合割"
    QString bottomPlayer;  // Txt_biko(1): the side that moves first (先手, 下手)
    QString topPlayer;     // Txt_biko(2): 後手, 上手
    QString date;          // Txt_data, "yyyy/mm/dd hh:mm" when the file's date reads
    QString moves;         // Txt_biko(5): six-character Shogi entries from the start position
    // Why the file holds no game record, for a message that also names the file; empty
    // when it was read. With a problem every other field is empty.
    QString problem;

    bool ok() const { return problem.isEmpty(); }
    bool operator==(const ImportedShogiGame&) const = default;
};

}  // namespace kv
