// Binding of the card controls to the card value.

#include "records/gui/record_window.h"

#include "platform/code_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kv {

namespace {

// Builds the key under which the window stores an indexed control: "txt_yobi" and 3 give
// "txt_yobi(3)". The lookup is case-sensitive, so the mixed spellings used below ("Txt_", "txt_")
// must stay as they are.
QString ArrayName(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// Check values 0 off, 1 on, 2 greyed, as the card file stores them.
int CheckValue(const QCheckBox* box)
{
    switch (box->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    case Qt::Unchecked: break;
    }
    return 0;
}

// A value other than 1 or 2 shows as off, so ReadCard then returns 0 for it.
void SetCheckValue(QCheckBox* box, int value)
{
    // Clears the third state that a greyed card leaves on the box; otherwise clicks on a later
    // card with 0 or 1 would still cycle through grey.
    box->setTristate(value == 2);
    box->setCheckState(value == 1   ? Qt::Checked
                       : value == 2 ? Qt::PartiallyChecked
                                    : Qt::Unchecked);
}

// The card keeps CR LF line ends; the edit widget works with LF.
QString ToWidgetLines(QString text) { return text.replace(kLineBreak, QStringLiteral("\n")); }

// Expects bare LF, as toPlainText gives it: text that already held CR LF would end up with a
// doubled CR.
QString ToCardLines(QString text) { return text.replace(QLatin1Char('\n'), kLineBreak); }

}  // namespace

// Needs the controls built first, with the widget classes named here: ControlAs gives null for an
// unknown name or another class, and the result is used directly.
CardControls RecordWindow::ReadCard() const
{
    const auto text = [this](const QString& name) { return ControlAs<QLineEdit>(name)->text(); };
    const auto check = [this](const QString& name) {
        return CheckValue(ControlAs<QCheckBox>(name));
    };
    CardControls card;
    card.title = text(QStringLiteral("Txt_key"));
    // Taken as text, not as an index, so a typed category that is not in the list is kept too.
    card.category = ControlAs<QComboBox>(QStringLiteral("Cmb_bunruiM"))->currentText();
    card.date = text(QStringLiteral("Txt_data"));
    card.noPrint = check(QStringLiteral("Chk_noprint"));
    card.active = check(QStringLiteral("Chk_Active"));
    for (int i = 0; i < kEtcCheckCount; ++i)
        card.etc[static_cast<std::size_t>(i)] = check(ArrayName("chk_etc", i));
    // The two ratings are list positions counted from 0, and -1 when nothing is selected.
    card.importance = ControlAs<QComboBox>(QStringLiteral("cmb_jyuyou"))->currentIndex();
    card.level = ControlAs<QComboBox>(QStringLiteral("cmb_level"))->currentIndex();
    card.yobi[0] =
        ToCardLines(ControlAs<QPlainTextEdit>(QStringLiteral("txt_yobi(0)"))->toPlainText());
    // Starts at 1 because element 0 is the multi-line edit read above.
    for (int i = 1; i < kYobiCount; ++i)
        card.yobi[static_cast<std::size_t>(i)] = text(ArrayName("txt_yobi", i));
    for (int i = 0; i < kGameFieldCount; ++i)
        card.biko[static_cast<std::size_t>(i)] = text(ArrayName("Txt_biko", i));
    return card;
}

// Signals are not blocked here, so handlers connected to these widgets run while the card is only
// partly shown.
void RecordWindow::ShowCard(const CardControls& card)
{
    const auto setText = [this](const QString& name, const QString& value) {
        ControlAs<QLineEdit>(name)->setText(value);
    };
    const auto setCheck = [this](const QString& name, int value) {
        SetCheckValue(ControlAs<QCheckBox>(name), value);
    };
    setText(QStringLiteral("Txt_key"), card.title);
    auto* category = ControlAs<QComboBox>(QStringLiteral("Cmb_bunruiM"));
    const int listed = category->findText(card.category);
    if (listed >= 0) {
        category->setCurrentIndex(listed);
    } else {
        // Shows an unlisted category without adding it to the list; ReadCard gets the same text
        // back.
        category->setEditText(card.category);
    }
    setText(QStringLiteral("Txt_data"), card.date);
    setCheck(QStringLiteral("Chk_noprint"), card.noPrint);
    setCheck(QStringLiteral("Chk_Active"), card.active);
    for (int i = 0; i < kEtcCheckCount; ++i)
        setCheck(ArrayName("chk_etc", i), card.etc[static_cast<std::size_t>(i)]);
    // An index outside the list leaves nothing selected, and ReadCard then returns -1.
    ControlAs<QComboBox>(QStringLiteral("cmb_jyuyou"))->setCurrentIndex(card.importance);
    ControlAs<QComboBox>(QStringLiteral("cmb_level"))->setCurrentIndex(card.level);
    // Replacing the whole text also clears the undo history, so undo cannot bring back the
    // previous card's text.
    ControlAs<QPlainTextEdit>(QStringLiteral("txt_yobi(0)"))
        ->setPlainText(ToWidgetLines(card.yobi[0]));
    for (int i = 1; i < kYobiCount; ++i)
        setText(ArrayName("txt_yobi", i), card.yobi[static_cast<std::size_t>(i)]);
    // Sets the texts only; the board pictures follow when DrawBoard paints from these fields.
    for (int i = 0; i < kGameFieldCount; ++i)
        setText(ArrayName("Txt_biko", i), card.biko[static_cast<std::size_t>(i)]);
}

}  // namespace kv
