#include "sample_cards.h"

#include "platform/code_page.h"
#include "records/card.h"
#include "records/card_file.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

namespace kv::bench {

CardControls SampleCard(int i)
{
    CardControls card = ClearedCard();
    card.title =
        QStringLiteral("第%1期 名人戦 第%2局").arg(i, 6, 10, QLatin1Char('0')).arg(i % 7 + 1);
    card.category = QStringLiteral("プロ棋戦");
    card.date = QStringLiteral("2024/%1/%2 10:00")
                    .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                    .arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
    card.yobi[0] = QStringLiteral("序盤は相掛かり。\r\n中盤で先手が桂を跳ねて攻勢に出た。\r\n");
    card.biko[1] = QStringLiteral("羽生");
    card.biko[2] = QStringLiteral("谷川");
    card.biko[4] = QStringLiteral("7g7f,3c3d,2g2f,8c8d,2f2e,8d8e,6i7h,4a3b,2e2d,2c2d,2h2d,P*2c");
    card.biko[7] = QStringLiteral("香桂銀金玉金銀桂香");
    return card;
}

void WriteSampleCardFile(const QString& path, int count)
{
    PrepareDataFile(path, GameType::Shogi, QFileInfo(path).absolutePath(), QDate::currentDate());
    QFile file(path);
    file.open(QIODevice::Append);
    for (int i = count; i > 0; --i) {
        file.write(EncodeCp932(CardLineText(SampleCard(i), {})).bytes + "\r\n");
    }
}

const SampleCardFile& SampleCards()
{
    static const SampleCardFile* file = [] {
        auto* f = new SampleCardFile;
        WriteSampleCardFile(f->path, kSampleCards);
        f->bytes = QFileInfo(f->path).size();
        return f;
    }();
    return *file;
}

}  // namespace kv::bench
