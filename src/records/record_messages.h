#pragma once
// The texts the record actions show. All use the program's default message title.

#include <QString>

namespace kv {

// Show or delete without a selected list entry; update without a loaded card. Style 48.
inline const QString kSelectFromListMessage = QStringLiteral("一覧から選択してください");
// Add or update with an empty title or category (the labels drawn in blue). Style 48.
inline const QString kRequiredFieldsMessage = QStringLiteral("表題が青色の項目は必須入力です");
// A search that finds nothing more. Style 0.
inline const QString kSearchEndMessage = QStringLiteral("検索終了");

// "「<title>」を更新します", asked with style 49 before an update.
QString UpdateQuestion(const QString& trimmedTitle);
// "「<entry>」を削除します", asked with style 305 before a delete.
QString DeleteQuestion(const QString& entryText);
// The line a list entry or the loaded card stands for is no longer in the data file as
// it was: told (style 48) before the list is read again and nothing is written.
QString DataFileChangedMessage(const QString& path);

}  // namespace kv
