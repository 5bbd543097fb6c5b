#include "print/postcard_defaults.h"

#include <QStringView>

#include <array>

namespace kv {

namespace {

struct PostcardKey {
    QStringView key;
    QStringView card;  // KVPOST_CARD
    QStringView l4;    // KVPOST_L4
};

// In the stored order; each position group as X, Y, S.
constexpr std::array kLayoutKeys = {
    PostcardKey{u"YOKO", u"-3", u"-6"},
    PostcardKey{u"TATE", u"-3", u"-3"},
    PostcardKey{u"FONT", u"ＭＳ 明朝", u"ＭＳ 明朝"},
    PostcardKey{u";FONT", u"ＭＳ ゴシック", u"ＭＳ ゴシック"},
    PostcardKey{u"ZIP_X", u"43", u"36"},
    PostcardKey{u"ZIP_Y", u"15", u"33"},
    PostcardKey{u"ZIP_S", u"12", u"12"},
    PostcardKey{u"ADDRESS1_X", u"85", u"75"},
    PostcardKey{u"ADDRESS1_Y", u"25", u"43"},
    PostcardKey{u"ADDRESS1_S", u"18", u"18"},
    PostcardKey{u"ADDRESS2_X", u"75", u"66"},
    PostcardKey{u"ADDRESS2_Y", u"35", u"53"},
    PostcardKey{u"ADDRESS2_S", u"18", u"18"},
    PostcardKey{u"OFFICE_X", u"65", u"58"},
    PostcardKey{u"OFFICE_Y", u"26", u"47"},
    PostcardKey{u"OFFICE_S", u"14", u"14"},
    PostcardKey{u"NAME_X", u"48", u"42"},
    PostcardKey{u"NAME_Y", u"40", u"61"},
    PostcardKey{u"NAME_S", u"24", u"24"},
    PostcardKey{u"NAME2_X", u"35", u"28"},
    PostcardKey{u"NAME2_Y", u"66", u"81"},
    PostcardKey{u"NAME2_S", u"24", u"24"},
    PostcardKey{u"SASIDASI", u"1", u"0"},
    PostcardKey{u"S_ZIP_X", u"6.2", u"7"},
    PostcardKey{u"S_ZIP_Y", u"128", u"86"},
    PostcardKey{u"S_ZIP_S", u"8", u"8"},
    PostcardKey{u"S_ADDRESS1_X", u"24", u"24"},
    PostcardKey{u"S_ADDRESS1_Y", u"66", u"93"},
    PostcardKey{u"S_ADDRESS1_S", u"8", u"8"},
    PostcardKey{u"S_ADDRESS2_X", u"18", u"18"},
    PostcardKey{u"S_ADDRESS2_Y", u"71", u"101"},
    PostcardKey{u"S_ADDRESS2_S", u"8", u"8"},
    PostcardKey{u"S_NAME1_X", u"11", u"11"},
    PostcardKey{u"S_NAME1_Y", u"74", u"104"},
    PostcardKey{u"S_NAME1_S", u"8", u"8"},
    PostcardKey{u"S_NAME2_X", u"6", u"6"},
    PostcardKey{u"S_NAME2_Y", u"74", u"105"},
    PostcardKey{u"S_NAME2_S", u"8", u"8"},
};

struct SenderKey {
    QStringView key;
    QStringView value;
};

// The guard key is NAME while the group writes NAME1, so the group is written again
// each time unless someone adds a NAME key by hand.
constexpr std::array kSenderKeys = {
    SenderKey{u"NAME1", u"自分の名前"},
    SenderKey{u"NAME2", u""},
    SenderKey{u"ZIP", u"999-9999"},
    SenderKey{u"ADDRESS1", u"自分の住所"},
    SenderKey{u"ADDRESS2", u"自分のアパート名"},
};

}  // namespace

bool WritePostcardDefaults(SettingsFile& settings)
{
    bool ok = true;
    const QString sender = QStringLiteral("KVPOST");
    if (settings.ReadSetting(sender, QStringLiteral("NAME")).isEmpty()) {
        for (const SenderKey& k : kSenderKeys)
            ok = settings.WriteSetting(sender, k.key.toString(), k.value.toString()) && ok;
    }
    const QString card = QStringLiteral("KVPOST_CARD");
    for (const PostcardKey& k : kLayoutKeys)
        ok = settings.WriteSetting(card, k.key.toString(), k.card.toString()) && ok;
    const QString l4 = QStringLiteral("KVPOST_L4");
    for (const PostcardKey& k : kLayoutKeys)
        ok = settings.WriteSetting(l4, k.key.toString(), k.l4.toString()) && ok;
    return ok;
}

}  // namespace kv
