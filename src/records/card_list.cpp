#include "records/card_list.h"

#include "platform/paths.h"
#include "records/card.h"
#include "records/card_actions.h"
#include "records/card_board.h"
#include "records/card_file.h"
#include "records/game_type.h"

#include <algorithm>

namespace kv {

bool CategoryInGroup(const QString& groupList, const QString& category)
{
    return (groupList + QLatin1Char(',')).contains(category + QLatin1Char(','));
}

bool FilterShowsCard(const QString& w, const QString& c, const QString& flags,
                     const QList<CategoryGroup>& groups)
{
    if (w == kFilterOthers) {
        if (c == kFilterOthers) return true;
        for (const CategoryGroup& g : groups) {
            if (!g.title.isEmpty() && CategoryInGroup(g.list, c)) return false;
        }
        return true;
    }
    if (w == kFilterAll || w == c) return true;
    if (w == kFilterAttention) return flags.size() > 2 && flags.at(2) == QLatin1Char('1');
    for (const CategoryGroup& g : groups) {
        if (!g.title.isEmpty() && g.title == w && CategoryInGroup(g.list, c)) return true;
    }
    return false;
}

QString RecordWindowTitle(const RecordWindowState& state)
{
    return ConstantsOf(state.game).titlePrefix + LongNameOf(state.dataFilePath);
}

QString ReadListEntries(const RecordWindowState& state,
                        const std::function<void(const CardListEntry&)>& visit)
{
    const QString w = state.filterEntries.value(state.filterIndex).trimmed();
    // Fields 1, 2 and 4 are all the list needs: only the start of each line is
    // decoded, the starts of a batch in one conversion.
    QByteArray starts;
    QList<qsizetype> ends;
    CardLineBatch leading;
    QStringList storage;
    return ReadCardLineBatches(state.dataFilePath, [&](const CardLineBatch& batch) {
        starts.clear();
        ends.clear();
        for (const CardLineSpan& line : batch.lines) {
            starts += line.bytes.first(LeadingFieldsSize(line.bytes, 4));
            ends.append(starts.size());
            starts += '\n';
        }
        leading.encoding = batch.encoding;
        leading.lines.clear();
        qsizetype from = 0;
        for (qsizetype i = 0; i < batch.lines.size(); ++i) {
            leading.lines.append(
                {batch.lines.at(i).number, QByteArrayView(starts).sliced(from, ends.at(i) - from)});
            from = ends.at(i) + 1;
        }
        const QList<QStringView> texts = DecodeBatch(leading, &storage);
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const QStringList f = SplitLeadingFields(texts.at(i).toString(), 4);
            if (!FilterShowsCard(w, f.value(1).trimmed(), f.value(3), state.groups)) continue;
            const CardLineSpan& line = batch.lines.at(i);
            visit({f.value(0), line.number, CardLineHash(line.bytes)});
        }
        return true;
    });
}

bool FillCardList(RecordWindowState& state, RecordUi& ui)
{
    BusyScope busy(ui.view);
    state.windowTitle = RecordWindowTitle(state);
    state.listEntries.clear();
    state.selectedEntry = -1;
    const QString error = ReadListEntries(state, [&](const CardListEntry& entry) {
        if (entry.cardNumber == state.cardNumber)
            state.selectedEntry = static_cast<int>(state.listEntries.size());
        state.listEntries.append(entry);
    });
    if (!error.isEmpty()) {
        state.listEntries.clear();
        state.selectedEntry = -1;
    }
    ui.view.ListChanged();
    if (!error.isEmpty()) ui.dialogs.Inform(error, kStyleExclamation);
    return error.isEmpty();
}

void ChooseFilter(RecordWindowState& state, int filterIndex, RecordUi& ui)
{
    BusyScope busy(ui.view);
    state.filterIndex = filterIndex;
    FillCardList(state, ui);
}

namespace {

int EntryOf(const RecordWindowState& state, const CardFileLine& line)
{
    const quint64 hash = CardLineHash(line.bytes);
    for (qsizetype i = 0; i < state.listEntries.size(); ++i) {
        const CardListEntry& e = state.listEntries.at(i);
        if (e.cardNumber == line.number && e.lineHash == hash) return static_cast<int>(i);
    }
    return -1;
}

// The hit's entry in the list of all cards. The list is read again only when the
// filter changes or the list no longer shows the line as it is now.
void SelectHit(RecordWindowState& state, const CardFileLine& line, RecordUi& ui)
{
    if (state.filterIndex != kFilterAllIndex) {
        state.filterIndex = kFilterAllIndex;
        FillCardList(state, ui);
    }
    int entry = EntryOf(state, line);
    if (entry < 0) {
        FillCardList(state, ui);
        entry = EntryOf(state, line);
    }
    state.selectedEntry = entry;
    ui.view.SelectionChanged();
}

}  // namespace

namespace {

// The upper case of every unit of the basic plane that upper-cases to one unit, and 0
// for those that do not: the halves of surrogate pairs and the few letters whose upper
// case is longer ("ß" -> "SS"). Only letters (and the combining iota, which upper-cases
// to a letter) have a case mapping other than the simple one, so only they are
// upper-cased as text.
const std::vector<char16_t>& UpperUnits()
{
    static const std::vector<char16_t> table = [] {
        std::vector<char16_t> t(0x10000);
        for (char32_t u = 0; u < 0x10000; ++u) {
            const char16_t unit = char16_t(u);
            if (QChar::isSurrogate(u)) continue;
            const char32_t simple = QChar::toUpper(u);
            const QChar::Category category = QChar::category(u);
            if (simple == u && category != QChar::Letter_Lowercase &&
                category != QChar::Letter_Titlecase) {
                t[unit] = unit;
                continue;
            }
            const QString upper = QString(QChar(unit)).toUpper();
            t[unit] = upper.size() == 1 ? char16_t(upper.at(0).unicode()) : char16_t(0);
        }
        return t;
    }();
    return table;
}

}  // namespace

SearchText::SearchText(const QString& text) : upper_(text.toUpper()), upperOf_(UpperUnits()) {}

bool SearchText::Matches(QStringView line) const
{
    const qsizetype m = upper_.size();
    if (m == 0) return true;
    const qsizetype n = line.size();
    const char16_t* text = line.utf16();
    const char16_t* needle = reinterpret_cast<const char16_t*>(upper_.utf16());
    const char16_t* upper = upperOf_.data();
    const char16_t first = needle[0];
    const auto expands = [&](qsizetype i) { return upper[text[i]] == 0 && text[i] != 0; };
    const auto whole = [&] { return line.toString().toUpper().contains(upper_); };
    // Every unit up to the first that upper-cases to more than one unit (or is half of
    // a surrogate pair) upper-cases alone, so up to there the upper-cased line is the
    // line's units upper-cased one by one.
    for (qsizetype i = 0; i + m <= n; ++i) {
        const char16_t c = upper[text[i]];
        if (c != first) {
            if (c == 0 && expands(i)) return whole();
            continue;
        }
        qsizetype k = 1;
        while (k < m && upper[text[i + k]] == needle[k]) ++k;
        if (k == m) return true;
    }
    // The units after the last start that could match: one that expands could still
    // make room for a match.
    for (qsizetype i = std::max<qsizetype>(0, n - m + 1); i < n; ++i) {
        if (expands(i)) return whole();
    }
    return false;
}

bool LineMatchesSearch(const QString& lineText, const QString& upperText)
{
    return lineText.toUpper().contains(upperText);
}

SearchHit FindCardLine(const QString& path, const QString& text, int from)
{
    SearchHit hit;
    const SearchText search(text);
    QStringList storage;
    hit.error = ReadCardLineBatches(path, [&](const CardLineBatch& batch) {
        if (batch.lines.last().number < from) return true;
        const QList<QStringView> texts = DecodeBatch(batch, &storage);
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const CardLineSpan& line = batch.lines.at(i);
            if (line.number < from || !search.Matches(texts.at(i))) continue;
            hit.found = true;
            hit.line = CardFileLine{line.number, line.bytes.toByteArray(), texts.at(i).toString()};
            return false;
        }
        return true;
    });
    if (!hit.error.isEmpty()) hit.found = false;
    return hit;
}

void SearchCards(RecordWindowState& state, RecordUi& ui)
{
    state.searchStart = 0;
    state.searchText.clear();
    for (;;) {
        const int command = ui.dialogs.AskSearch(state.searchText);
        if (command < 0) return;
        if (command == 0) state.searchStart = 0;

        BusyScope busy(ui.view);
        const SearchHit hit = FindCardLine(state.dataFilePath, state.searchText, state.searchStart);
        if (!hit.error.isEmpty()) {
            ui.dialogs.Inform(hit.error, kStyleExclamation);
            return;
        }
        if (!hit.found) {
            ui.dialogs.Inform(kSearchEndMessage, kStyleOk);
            return;
        }
        state.searchStart = hit.line.number + 1;
        state.lastHit = hit.line.number;
        SelectHit(state, hit.line, ui);
        LoadCardLine(state, hit.line);
        ShowFinalPosition(state);
        ui.view.CardChanged();
        ui.view.RefreshBoard();
        ui.view.FocusList();
    }
}

namespace {

QString SecondCharacter(const QList<CardListEntry>& entries, int index)
{
    if (index < 0 || index >= entries.size()) return QString();
    return entries.at(index).title.mid(1, 1);
}

void ShowAndFocus(RecordWindowState& state, RecordUi& ui)
{
    ShowSelectedCard(state, ui);
    ui.view.FocusList();
}

}  // namespace

int GroupJumpTarget(const QList<CardListEntry>& entries, int selected, bool forward)
{
    const QString c = SecondCharacter(entries, selected);
    const int count = static_cast<int>(entries.size());
    if (forward) {
        for (int i = selected + 1; i < count; ++i) {
            if (SecondCharacter(entries, i) != c) return i;
        }
    } else {
        for (int i = std::min(selected, count) - 1; i >= 0; --i) {
            if (SecondCharacter(entries, i) != c) return i;
        }
    }
    return selected;
}

bool ListKeyDown(ListKey key, bool shiftAlone, RecordWindowState& state, RecordUi& ui)
{
    switch (key) {
    case ListKey::Enter: ShowAndFocus(state, ui); return true;
    case ListKey::Delete:
        DeleteSelectedCard(state, ui);
        ui.view.FocusList();
        return true;
    case ListKey::Up:
    case ListKey::Down:
        if (shiftAlone) ShowSelectedCard(state, ui);
        return false;
    case ListKey::Left:
    case ListKey::Right:
    case ListKey::Space: {
        const int target =
            GroupJumpTarget(state.listEntries, state.selectedEntry, key != ListKey::Left);
        if (target != state.selectedEntry) {
            state.selectedEntry = target;
            ui.view.SelectionChanged();
        }
        if (shiftAlone) ShowSelectedCard(state, ui);
        return true;
    }
    case ListKey::Other: return false;
    }
    return false;
}

void ListDoubleClick(RecordWindowState& state, RecordUi& ui) { ShowAndFocus(state, ui); }

}  // namespace kv
