#include "card_file_fixture.h"

#include "platform/settings_file.h"

#include <QDir>

#include <cstdio>

#include <unistd.h>

namespace {

using namespace kv::test;
using kv::GameType;
using kv::RewriteRequest;
using kv::RewriteResult;
using kv::StampOf;

TEST_F(CardFileTest, NewFileHoldsTheHeaderLineOnly)
{
    EXPECT_EQ(ReadAll(path), HeaderBytes(game) + "\r\n");
    EXPECT_TRUE(Cards().isEmpty());
}

TEST_F(CardFileTest, OpeningAnExistingFileCopiesItToTheBackupOfTheDay)
{
    Add(QStringLiteral("a"));
    const QString backups = dir.filePath(QStringLiteral("bak"));
    ASSERT_TRUE(QDir().mkpath(backups));
    WriteAll(backups + QStringLiteral("/KVSYOGI7.csv"), "older copy");

    EXPECT_EQ(kv::PrepareDataFile(path, game, backups, QDate(2024, 5, 7)), QString());
    EXPECT_EQ(ReadAll(backups + QStringLiteral("/KVSYOGI7.csv")), ReadAll(path));
    EXPECT_FALSE(QFile::exists(backups + QStringLiteral("/KVSYOGI07.csv")));
}

// The copy is compared before it is written: one that holds the file's bytes stays as it
// is (its time too), one of the same size but other bytes is replaced.
TEST_F(CardFileTest, TheDailyCopyIsWrittenOnlyWhenItDiffersFromTheFile)
{
    Add(QStringLiteral("a"));
    const QString backups = dir.filePath(QStringLiteral("bak"));
    ASSERT_TRUE(QDir().mkpath(backups));
    const QString copy = backups + QStringLiteral("/KVSYOGI7.csv");
    const QDate day(2024, 5, 7);
    ASSERT_EQ(kv::PrepareDataFile(path, game, backups, day), QString());
    const QDateTime old(QDate(2001, 1, 1), QTime(0, 0));
    {
        QFile f(copy);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    ASSERT_EQ(kv::PrepareDataFile(path, game, backups, day), QString());
    EXPECT_EQ(QFileInfo(copy).lastModified(), old);

    QByteArray same = ReadAll(path);
    same[same.size() - 3] = 'X';
    WriteAll(copy, same);
    ASSERT_EQ(kv::PrepareDataFile(path, game, backups, day), QString());
    EXPECT_EQ(ReadAll(copy), ReadAll(path));

    // A writer that holds the lock makes the copy of the file it opened.
    WriteAll(copy, "older copy");
    kv::LockedCardFile file;
    ASSERT_EQ(kv::PrepareLockedDataFile(path, game, backups, day, &file), QString());
    EXPECT_EQ(ReadAll(copy), ReadAll(path));
}

// A rewrite that keeps the daily copy leaves the file as it was before in bak/: as the
// old file itself when nothing else names it and bak/ is on its filesystem, else as a
// copy of the bytes read. The copy is never a name of a file someone can still write.
TEST_F(CardFileTest, ARewriteKeepsTheFileItReplacesAsTheDailyCopy)
{
    enum class Setup { Plain, UsersHardLink, OtherFileSystem, ReplacedAfterReading };
    struct Case {
        const char* name;
        Setup setup;
        bool keptAsOldFile;  // the copy is the replaced file, not a copy of its bytes
    };
    const Case cases[] = {
        {"plain", Setup::Plain, true},
        {"the user's hard link", Setup::UsersHardLink, false},
        {"bak/ on another file system", Setup::OtherFileSystem, false},
        {"the file replaced after reading", Setup::ReplacedAfterReading, false},
    };
    QTemporaryDir shm(QStringLiteral("/dev/shm/kvgame-copy-XXXXXX"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString backups =
            c.setup == Setup::OtherFileSystem ? shm.path() : dir.filePath(QStringLiteral("bak"));
        if (c.setup == Setup::OtherFileSystem &&
            (!shm.isValid() || StampOf(shm.path()).device == StampOf(dir.path()).device)) {
            std::printf("no second file system at /dev/shm: case left out\n");
            continue;
        }
        ASSERT_TRUE(QDir().mkpath(backups));
        const QString copy = backups + QStringLiteral("/KVSYOGI7.csv");
        WriteAll(copy, "older copy");
        Add(QStringLiteral("a"));
        const QString mine = dir.filePath(QStringLiteral("mine.csv"));
        QFile::remove(mine);
        if (c.setup == Setup::UsersHardLink) {
            ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(mine)), 0);
        }

        kv::LockedCardFile file;
        ASSERT_EQ(kv::PrepareLockedDataFile(path, game, backups, QDate(2024, 5, 7), &file,
                                            kv::DailyCopy::AtRewrite),
                  QString());
        EXPECT_EQ(ReadAll(copy), "older copy") << "the copy waits for the rewrite";
        const QByteArray before = ReadAll(path);
        if (c.setup == Setup::ReplacedAfterReading) {
            // Another file of the same bytes under the name: it is not the file opened.
            WriteAll(path + QStringLiteral(".new"), before);
            ASSERT_TRUE(
                QFile::rename(path + QStringLiteral(".new"), path) ||
                (QFile::remove(path) && QFile::rename(path + QStringLiteral(".new"), path)));
        }
        const kv::FileStamp old = StampOf(path);
        RewriteRequest add;
        add.insert = InsertionOf(CardOf(QStringLiteral("b"), QStringLiteral("2024/01/01 10:00")));
        const RewriteResult result = kv::RewriteLockedCardFile(game, add, file);
        ASSERT_TRUE(result.ok) << result.error.toStdString();

        EXPECT_EQ(ReadAll(copy), before);
        EXPECT_NE(ReadAll(path), before);
        const kv::FileStamp kept = StampOf(copy);
        EXPECT_EQ(kept.inode == old.inode && kept.device == old.device, c.keptAsOldFile);
        EXPECT_NE(kept.inode, StampOf(path).inode);
        EXPECT_EQ(QFileInfo(copy).size(), before.size());
        if (c.setup == Setup::UsersHardLink) {
            EXPECT_EQ(ReadAll(mine), before) << "the user's link keeps the old file";
            EXPECT_NE(kept.inode, StampOf(mine).inode);
        }
        const QStringList names = QDir(backups).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(names, QStringList{QStringLiteral("KVSYOGI7.csv")}) << "nothing left over";
    }
}

// A file that another program cuts short while a writer reads it is not written back
// from what could not be read.
TEST_F(CardFileTest, ARewriteOfAFileCutShortUnderItIsRefused)
{
    for (int i = 0; i < 40; ++i) Add(QStringLiteral("card %1").arg(i));  // a few pages
    kv::LockedCardFile file;
    ASSERT_EQ(file.Open(path), QString());
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), 100), 0);
    const QByteArray cut = ReadAll(path);
    RewriteRequest add;
    add.insert = InsertionOf(CardOf(QStringLiteral("b"), QStringLiteral("2024/01/01 10:00")));
    const RewriteResult result = kv::RewriteLockedCardFile(game, add, file);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(path)) << result.error.toStdString();
    EXPECT_EQ(ReadAll(path), cut);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden),
              QStringList())
        << "no temporary file is left";
}

// When the copy cannot be made, the file is not rewritten, and the message names the
// copy.
TEST_F(CardFileTest, ARewriteWhoseDailyCopyFailsLeavesTheFileAsItWas)
{
    Add(QStringLiteral("a"));
    const QString backups = dir.filePath(QStringLiteral("bak"));
    ASSERT_TRUE(QDir().mkpath(backups));
    const QString copy = backups + QStringLiteral("/KVSYOGI7.csv");
    // A folder in the copy's place (a read-only copy would not stop root).
    ASSERT_TRUE(QDir().mkpath(copy));
    kv::LockedCardFile file;
    ASSERT_EQ(kv::PrepareLockedDataFile(path, game, backups, QDate(2024, 5, 7), &file,
                                        kv::DailyCopy::AtRewrite),
              QString());
    const QByteArray before = ReadAll(path);
    RewriteRequest add;
    add.insert = InsertionOf(CardOf(QStringLiteral("b"), QStringLiteral("2024/01/01 10:00")));
    const RewriteResult result = kv::RewriteLockedCardFile(game, add, file);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(copy)) << result.error.toStdString();
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_TRUE(QFileInfo(copy).isDir());
    EXPECT_EQ(QDir(backups).entryList(QDir::Files | QDir::Hidden), QStringList());

    // The copy made without a rewrite, of the file opened.
    ASSERT_TRUE(QDir(copy).removeRecursively());
    EXPECT_EQ(kv::MakeDailyCopy(&file), QString());
    EXPECT_EQ(ReadAll(copy), before);
    EXPECT_TRUE(file.dailyCopy.isEmpty());
}

TEST(DataFilePath, BlankKeyBecomesTheSectionFileInTheProgramDirectory)
{
    QTemporaryDir dir;
    kv::SettingsFile settings(dir.filePath(QStringLiteral("kvgame.ini")), QStringLiteral("kvgame"));
    const QString home = dir.path() + u'/';
    EXPECT_EQ(kv::DataFilePath(settings, GameType::Go, home), home + QStringLiteral("KVIGO.csv"));
    EXPECT_EQ(settings.ReadSetting(QStringLiteral("KVIGO"), QStringLiteral("FILE")),
              QStringLiteral("KVIGO.csv"));

    settings.WriteSetting(QStringLiteral("KVCHESS"), QStringLiteral("FILE"),
                          QStringLiteral("棋譜.csv"));
    EXPECT_EQ(kv::DataFilePath(settings, GameType::Chess, home), home + QStringLiteral("棋譜.csv"));
    settings.WriteSetting(QStringLiteral("KVCHESS"), QStringLiteral("FILE"),
                          QStringLiteral("/data/c.csv"));
    EXPECT_EQ(kv::DataFilePath(settings, GameType::Chess, home), QStringLiteral("/data/c.csv"));
}

TEST_F(CardFileTest, CardsStandInDescendingOrderOfTitleAndDate)
{
    EXPECT_EQ(Add(QStringLiteral("a")), 2);
    EXPECT_EQ(Add(QStringLiteral("c")), 2);
    EXPECT_EQ(Add(QStringLiteral("b")), 3);
    EXPECT_EQ(Titles(), (QStringList{"c", "b", "a"}));

    // The same title and date: the new card goes before the one already there.
    kv::CardControls twin = CardOf(QStringLiteral("b"), QStringLiteral("2024/01/01 10:00"));
    twin.yobi[1] = QStringLiteral("new");
    RewriteRequest request;
    request.insert = InsertionOf(twin);
    EXPECT_EQ(kv::RewriteCardFile(path, game, request).insertedNumber, 3);
    EXPECT_TRUE(Cards().at(1).bytes.contains("\"new\""));

    // Titles that agree in their first 20 characters are ordered by date, later first.
    const QString common(21, u'z');
    EXPECT_EQ(Add(common + u'a', QStringLiteral("2023/12/31 23:59")), 2);
    EXPECT_EQ(Add(common + u'b', QStringLiteral("2022/01/01 00:00")), 3);
    EXPECT_EQ(Add(common + u'c', QStringLiteral("2024/06/01 00:00")), 2);
    EXPECT_EQ(Titles().mid(0, 3), (QStringList{common + u'c', common + u'a', common + u'b'}));
}

// The rewrite reads the sort key of each line from its first three fields only. A comma
// or tab inside quotes, or a doubled quote, is text: the key is the title and date as
// the whole line gives them, so the new card still goes to its place among them.
TEST_F(CardFileTest, QuotedSeparatorsInTitleAndDateKeepTheSortOrder)
{
    struct Case {
        const char* name;
        QList<QByteArray> lines;  // fields 1 .. 3 of the cards after the header
        QString title, date;      // the new card
        int inserted;             // its line number
    };
    const Case cases[] = {
        {"comma in the title",
         {R"("a,b","c","2024/01/03")", R"("a,b","c","2024/01/01")"},
         "a,b",
         "2024/01/02",
         3},
        {"tab in the title",
         {"\"a\tb\",\"c\",\"2024/01/03\"", "\"a\tb\",\"c\",\"2024/01/01\""},
         "a\tb",
         "2024/01/02",
         3},
        {"comma in the date",
         {R"("t","c","2024/01/02,b")", R"("t","c","2024/01/02")"},
         "t",
         "2024/01/02,a",
         3},
        {"comma after a doubled quote in the title",
         {R"("x"",y","c","2024/01/03")", R"("x"",y","c","2024/01/01")"},
         "x\",y",
         "2024/01/02",
         3},
        {"commas after a doubled quote in the title",
         {R"("a"",,,","c","2024/01/03")", R"("a"",,,","c","2024/01/01")"},
         "a\",,,",
         "2024/01/02",
         3},
        {"doubled quotes and commas in the category",
         {R"("t","c"",""d","2024/01/03")", R"("t","c"",""d","2024/01/01")"},
         "t",
         "2024/01/02",
         3},
        {"blank after a closing quote",
         {R"("t" ,"c","2024/01/03")", R"("t" ,"c","2024/01/01")"},
         "t",
         "2024/01/02",
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray content = HeaderBytes(game) + "\r\n";
        for (const QByteArray& line : c.lines) content += line + ",\"\"\r\n";
        WriteAll(path, content);
        RewriteRequest request;
        request.insert = InsertionOf(CardOf(c.title, c.date));
        const RewriteResult result = kv::RewriteCardFile(path, game, request);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(result.insertedNumber, c.inserted);
        const QList<Listed> cards = Cards();
        ASSERT_EQ(cards.size(), c.lines.size() + 1);
        EXPECT_EQ(cards.at(0).bytes, c.lines.at(0) + ",\"\"");
        EXPECT_EQ(cards.at(2).bytes, c.lines.at(1) + ",\"\"");
    }
}

TEST_F(CardFileTest, DeletingCardTwoOfThreeKeepsTheHeaderAndTheOtherTwo)
{
    Add(QStringLiteral("c"));
    Add(QStringLiteral("b"));
    Add(QStringLiteral("a"));
    const QList<QByteArray> before = CrLfLines(ReadAll(path));

    RewriteRequest request;
    request.removeLine = 2;
    request.expectedBytes = before.at(1);
    const RewriteResult result = kv::RewriteCardFile(path, game, request);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.insertedNumber, -1);
    EXPECT_EQ(CrLfLines(ReadAll(path)),
              (QList<QByteArray>{before.at(0), before.at(2), before.at(3)}));
}

TEST_F(CardFileTest, UpdateRemovesTheOldLineAndInsertsTheCardInOneRewrite)
{
    for (const char* title : {"e", "d", "c", "b", "a"}) Add(QLatin1String(title));
    struct Case {
        int line;            // the card updated
        const char* title;   // its new title
        QStringList titles;  // the cards afterwards
        int inserted;
    };
    const Case cases[] = {
        {2, "bb", {"d", "c", "bb", "b", "a"}, 4},   // moves down past lines that move up
        {6, "dd", {"dd", "d", "c", "bb", "b"}, 2},  // moves up
        {4, "c", {"dd", "d", "c", "bb", "b"}, 4},   // keeps its place
    };
    for (const Case& c : cases) {
        RewriteRequest request;
        request.removeLine = c.line;
        request.expectedBytes = Cards().at(c.line - 2).bytes;
        request.insert =
            InsertionOf(CardOf(QLatin1String(c.title), QStringLiteral("2024/01/01 10:00")));
        const RewriteResult result = kv::RewriteCardFile(path, game, request);
        EXPECT_TRUE(result.ok) << c.title;
        EXPECT_EQ(result.insertedNumber, c.inserted) << c.title;
        EXPECT_EQ(Titles(), c.titles) << c.title;
    }
}

TEST_F(CardFileTest, RemovalActsOnlyWhileTheLineIsStillTheExpectedCard)
{
    Add(QStringLiteral("b"));
    Add(QStringLiteral("a"));
    const QByteArray before = ReadAll(path);
    const QByteArray lineA = Cards().at(1).bytes;
    struct Case {
        const char* name;
        int line;
        QByteArray expected;
    };
    const Case cases[] = {
        {"other card at that line", 2, lineA},
        {"line past the end", 4, lineA},
        {"the header", 1, HeaderBytes(game)},
        {"no line number", 0, QByteArray()},
    };
    for (const Case& c : cases) {
        for (bool insert : {false, true}) {
            RewriteRequest request;
            request.removeLine = c.line;
            request.expectedBytes = c.expected;
            if (insert)
                request.insert = InsertionOf(CardOf(QStringLiteral("n"), QStringLiteral("d")));
            const RewriteResult result = kv::RewriteCardFile(path, game, request);
            EXPECT_FALSE(result.ok) << c.name;
            EXPECT_TRUE(result.stale) << c.name;
            // The message the record window shows for a changed file.
            EXPECT_EQ(result.error, kv::DataFileChangedMessage(path)) << c.name;
            EXPECT_EQ(ReadAll(path), before) << c.name;
        }
    }
}

TEST_F(CardFileTest, FirstLineThatIsNoHeaderIsACardAndStaysAfterTheHeader)
{
    const QByteArray original = ReadAll(FixturePath("card_file_no_header.csv"));
    WriteAll(path, original);
    const QList<QByteArray> lines = CrLfLines(original);

    // Read as cards 1 and 2.
    const QList<Listed> cards = Cards();
    ASSERT_EQ(cards.size(), 2);
    EXPECT_EQ(cards.at(0).number, 1);
    EXPECT_EQ(cards.at(0).title, QStringLiteral("先頭の棋譜"));

    EXPECT_EQ(Add(QStringLiteral("三番目")), 4);
    EXPECT_EQ(CrLfLines(ReadAll(path)), (QList<QByteArray>{HeaderBytes(game), lines.at(0),
                                                           lines.at(1), Cards().at(2).bytes}));

    // And as card 1 it can be removed.
    WriteAll(path, original);
    RewriteRequest request;
    request.removeLine = 1;
    request.expectedBytes = lines.at(0);
    ASSERT_TRUE(kv::RewriteCardFile(path, game, request).ok);
    EXPECT_EQ(CrLfLines(ReadAll(path)), (QList<QByteArray>{HeaderBytes(game), lines.at(1)}));
}

TEST_F(CardFileTest, OtherLinesAreCopiedByteForByteWithCrLfLineEnds)
{
    // LF-only line ends, bytes that are no CP932, an undoubled quote, an empty line and
    // no line end at the end. The file's own header gives way to the program's.
    QByteArray original = ReadAll(FixturePath("card_file_odd_lines.csv"));
    original.replace(0, original.indexOf('\r'), Cp932(kv::ConstantsOf(GameType::Go).headerLine));
    WriteAll(path, original);
    QList<QByteArray> lines = original.split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r')) line.chop(1);
    }
    ASSERT_EQ(lines.size(), 7);

    QList<QString> texts;
    ASSERT_EQ(kv::ReadCardLines(path,
                                [&](const kv::CardFileLine& line) {
                                    EXPECT_EQ(line.bytes, lines.at(line.number - 1));
                                    texts.append(line.text);
                                    return true;
                                }),
              QString());
    ASSERT_EQ(texts.size(), 6);
    EXPECT_EQ(texts.at(2), QStringLiteral("\"x ") + QChar(QChar::ReplacementCharacter) +
                               QStringLiteral("\"bad\",\"友人\",\"2024/01/01 09:00\""));

    EXPECT_EQ(Add(QStringLiteral("b")), 6);
    QList<QByteArray> expected = lines;
    expected[0] = HeaderBytes(game);
    expected.insert(5, Cards().at(4).bytes);
    EXPECT_EQ(CrLfLines(ReadAll(path)), expected);
}

TEST_F(CardFileTest, ReadingStopsWhenTheVisitorSaysSo)
{
    for (const char* title : {"c", "b", "a"}) Add(QLatin1String(title));
    QList<int> numbers;
    kv::ReadCardLines(path, [&](const kv::CardFileLine& line) {
        numbers.append(line.number);
        return line.number < 3;
    });
    EXPECT_EQ(numbers, (QList<int>{2, 3}));
}

// The streamed reading against the file read whole and cut at its line feeds: lines
// longer than a block, a last line without line end, and files whose code page shows
// only after the first block (UTF-8 or CP932 characters after a megabyte of ASCII).
TEST_F(CardFileTest, StreamedLinesAreTheLinesOfTheWholeFile)
{
    const QByteArray ascii = QByteArray(1536 * 1024, 'a') + "\r\n";
    const QByteArray longLine = "\"" + Cp932(QString(700 * 1024, QChar(0x5C40))) + "\"\r\n";
    struct Case {
        const char* name;
        QByteArray bytes;
        kv::CardFileEncoding encoding;
    };
    const Case cases[] = {
        {"a line longer than two blocks", HeaderBytes(game) + "\r\n" + longLine + "\"b\"\n\"c\"",
         kv::CardFileEncoding::Cp932},
        {"UTF-8 after a megabyte of ASCII", ascii + QStringLiteral("\"中文字符\"\n").toUtf8() + "x",
         kv::CardFileEncoding::Utf8},
        {"CP932 after a megabyte of ASCII", ascii + Cp932(QStringLiteral("\"棋譜\"")) + "\r\n",
         kv::CardFileEncoding::Cp932},
        {"a mark before UTF-8", "\xEF\xBB\xBF" + ascii + QStringLiteral("é\r\n").toUtf8(),
         kv::CardFileEncoding::Utf8WithBom},
        {"only line ends", "\n\r\n\n", kv::CardFileEncoding::Cp932},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(kv::DetectCardFileEncoding(c.bytes), c.encoding);
        WriteAll(path, c.bytes);
        QList<kv::CardFileLine> expected;
        QList<QByteArray> lines =
            c.bytes.sliced(kv::HasByteOrderMark(c.encoding) ? 3 : 0).split('\n');
        if (lines.last().isEmpty()) lines.removeLast();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QByteArray line = lines.at(i);
            if (line.endsWith('\r')) line.chop(1);
            const QString text = kv::DecodeCardText(line, c.encoding);
            if (i == 0 && kv::IsHeaderLine(text)) continue;
            expected.append({int(i + 1), line, text});
        }
        QList<kv::CardFileLine> read;
        kv::CardFileEncoding encoding = kv::CardFileEncoding::Cp932WithBom;
        ASSERT_EQ(kv::ReadCardLines(
                      path,
                      [&](const kv::CardFileLine& line) {
                          read.append(line);
                          return true;
                      },
                      &encoding),
                  QString());
        EXPECT_EQ(encoding, c.encoding);
        ASSERT_EQ(read.size(), expected.size());
        for (qsizetype i = 0; i < read.size(); ++i) {
            EXPECT_EQ(read.at(i).number, expected.at(i).number);
            EXPECT_EQ(read.at(i).bytes, expected.at(i).bytes);
            EXPECT_EQ(read.at(i).text, expected.at(i).text);
        }
    }
}

TEST_F(CardFileTest, LargeFileReadsEveryLineAsItsOwnBytesDecode)
{
    // Several decoding blocks, with double-byte text, LF-only and CR LF line ends, and
    // bytes that are not CP932 around the block boundaries.
    QByteArray bytes = HeaderBytes(game) + "\r\n";
    int count = 0;
    while (bytes.size() < 3 * 1024 * 1024) {
        ++count;
        bytes += Cp932(QStringLiteral("\"棋譜%1\",\"友人\",\"%2\"")
                           .arg(count)
                           .arg(QString(count % 97, QChar(0x5C40))));
        if (count % 5 == 0) bytes += "\x81";
        bytes += count % 3 == 0 ? "\n" : "\r\n";
    }
    WriteAll(path, bytes);
    int seen = 0;
    kv::CardFileEncoding encoding = kv::CardFileEncoding::Utf8;
    ASSERT_EQ(kv::ReadCardLines(
                  path,
                  [&](const kv::CardFileLine& line) {
                      ++seen;
                      EXPECT_EQ(line.number, seen + 1);
                      EXPECT_FALSE(line.bytes.endsWith('\r'));
                      EXPECT_EQ(line.text, kv::DecodeCp932(line.bytes)) << line.number;
                      return !HasFailure();
                  },
                  &encoding),
              QString());
    EXPECT_EQ(seen, count);
    EXPECT_EQ(encoding, kv::CardFileEncoding::Cp932);
}

}  // namespace
