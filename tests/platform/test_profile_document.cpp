#include "platform/code_page.h"
#include "platform/profile_document.h"
#include "platform/startup.h"

#include <gtest/gtest.h>

namespace {

kv::ProfileDocument Doc(const char* text) { return kv::ProfileDocument::Parse(QByteArray(text)); }

QString V(const kv::ProfileDocument& d, const char* section, const char* key)
{
    return d.Value(QString::fromUtf8(section), QString::fromUtf8(key));
}

TEST(ProfileDocument, ReadsLikeTheWindowsProfileFunctions)
{
    const kv::ProfileDocument d =
        Doc("orphan=before any section\r\n"
            "[KvGame]\r\n"
            "  Version = " KV_PROGRAM_VERSION
            "  \r\n"
            "junk line without equals\r\n"
            "=no key\r\n"
            ";FONT=comment-looking key\r\n"
            "X=1\r\n"
            "x=2\r\n"
            "[kvgame]\r\n"
            "Y=9\r\n"
            "[ SIZE_A4 ]\n"
            "LEFT=17");
    EXPECT_EQ(V(d, "kvgame", "VERSION"), kv::kProgramVersion);
    EXPECT_EQ(V(d, "KVGAME", "x"), QStringLiteral("1"));  // first key wins
    EXPECT_EQ(V(d, "kvgame", "Y"), QString());            // first section wins
    EXPECT_EQ(V(d, "kvgame", ";FONT"), QStringLiteral("comment-looking key"));
    EXPECT_EQ(V(d, "kvgame", "orphan"), QString());
    EXPECT_EQ(V(d, "kvgame", "junk line without equals"), QString());
    EXPECT_EQ(V(d, "size_a4", "LEFT"), QStringLiteral("17"));  // LF and no final newline
    EXPECT_EQ(V(d, "missing", "LEFT"), QString());
    EXPECT_TRUE(d.HasSection(QStringLiteral("Size_A4")));
}

TEST(ProfileDocument, NulCutsTheValue)
{
    const kv::ProfileDocument d = kv::ProfileDocument::Parse(QByteArray("[s]\r\nk=ab\0cd\r\n", 14));
    EXPECT_EQ(V(d, "s", "k"), QStringLiteral("ab"));
}

TEST(ProfileDocument, WritesInPlaceAndKeepsWhatItDoesNotUnderstand)
{
    // UTF-8 and binary junk stay byte for byte; line ends become CRLF.
    const QByteArray junk = QByteArray("\xE6\x97\xA5\xFF\x01 junk");
    kv::ProfileDocument d =
        kv::ProfileDocument::Parse("[main]\n" + junk + "\nA=1\nB=2\n\n[other]\nC=3\n");
    ASSERT_TRUE(d.SetValue(QStringLiteral("MAIN"), QStringLiteral("a"), QStringLiteral("10")));
    ASSERT_TRUE(d.SetValue(QStringLiteral("main"), QStringLiteral("NEW"), QStringLiteral("n")));
    ASSERT_TRUE(d.SetValue(QStringLiteral("added"), QStringLiteral("K"), QStringLiteral("値")));
    const QByteArray expected = "[main]\r\n" + junk +
                                "\r\na=10\r\nB=2\r\nNEW=n\r\n\r\n[other]\r\nC=3\r\n"
                                "[added]\r\nK=\x92\x6C\r\n";
    EXPECT_EQ(d.Serialize(), expected);
}

TEST(ProfileDocument, AValueCannotAddLines)
{
    kv::ProfileDocument d = Doc("[s]\r\n");
    ASSERT_TRUE(
        d.SetValue(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("a\r\n[evil]\nx=1")));
    EXPECT_EQ(d.Serialize(), QByteArray("[s]\r\nk=a  [evil] x=1\r\n"));
    EXPECT_FALSE(d.HasSection(QStringLiteral("evil")));
}

TEST(ProfileDocument, RefusesWhatCp932CannotHold)
{
    kv::ProfileDocument d = Doc("[s]\r\nk=old\r\n");
    QString bad;
    EXPECT_FALSE(d.SetValue(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("x😀"), &bad));
    EXPECT_EQ(bad, QStringLiteral("😀"));
    EXPECT_EQ(V(d, "s", "k"), QStringLiteral("old"));
}

TEST(ProfileDocument, UnmodifiedDocumentKeepsEveryLine)
{
    const QByteArray bytes("a\r\n[b\r\nc=d\r\r\n\xFF\xFE\r\n");
    EXPECT_EQ(kv::ProfileDocument::Parse(bytes).Serialize(), bytes);
}

}  // namespace
