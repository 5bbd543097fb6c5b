#include "boards/kif_date.h"

#include <QDate>

namespace kv {

namespace {

// Reads the text from the front; every step leaves it unchanged when it fails.
class DateScanner {
public:
    explicit DateScanner(QStringView text) : text_(text) {}

    // 0 .. 9 for an ASCII or full-width digit, otherwise -1.
    static int DigitValue(QChar c)
    {
        if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
        if (c >= u'０' && c <= u'９') return c.unicode() - u'０';
        return -1;
    }

    // From minDigits to maxDigits digits; -1 when there are fewer than minDigits.
    int Number(int minDigits, int maxDigits)
    {
        int value = 0;
        int count = 0;
        while (count < maxDigits && at_ + count < text_.size()) {
            const int d = DigitValue(text_[at_ + count]);
            if (d < 0) break;
            value = value * 10 + d;
            ++count;
        }
        if (count < minDigits) return -1;
        at_ += count;
        return value;
    }

    bool Take(QStringView choices)
    {
        if (at_ < text_.size() && choices.contains(text_[at_])) {
            ++at_;
            return true;
        }
        return false;
    }

    void SkipSpaces()
    {
        while (at_ < text_.size() && text_[at_].isSpace()) ++at_;
    }

    // "(水)" or "（水）": a short bracketed word such as a weekday.
    void SkipBracketed()
    {
        constexpr qsizetype kLongest = 8;
        if (at_ >= text_.size() || (text_[at_] != u'(' && text_[at_] != u'（')) return;
        for (qsizetype i = at_ + 1; i < text_.size() && i <= at_ + kLongest; ++i) {
            if (text_[i] == u')' || text_[i] == u'）') {
                at_ = i + 1;
                return;
            }
        }
    }

    qsizetype Mark() const { return at_; }
    void Reset(qsizetype mark) { at_ = mark; }

private:
    QStringView text_;
    qsizetype at_ = 0;
};

struct Clock {
    int hour = 0;
    int minute = 0;
};

// "h:mm", "h:mm:ss" or "h時m分" (also "h時"); 00:00 when there is no readable time.
Clock ReadClock(DateScanner& s)
{
    const qsizetype mark = s.Mark();
    const int hour = s.Number(1, 2);
    if (hour >= 0 && hour <= 23) {
        if (s.Take(u":：")) {
            const int minute = s.Number(2, 2);
            if (minute >= 0 && minute <= 59) return Clock{hour, minute};
        } else if (s.Take(u"時")) {
            const qsizetype afterHour = s.Mark();
            const int minute = s.Number(1, 2);
            if (minute >= 0 && minute <= 59 && s.Take(u"分")) return Clock{hour, minute};
            s.Reset(afterHour);
            return Clock{hour, 0};
        }
    }
    s.Reset(mark);
    return Clock{};
}

}  // namespace

QString KifDateText(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    DateScanner s(trimmed);
    const int year = s.Number(4, 4);
    if (year < 0 || !s.Take(u"/-.年／－")) return trimmed.toString();
    const int month = s.Number(1, 2);
    if (month < 0 || !s.Take(u"/-.月／－")) return trimmed.toString();
    const int day = s.Number(1, 2);
    if (day < 0 || !QDate::isValid(year, month, day)) return trimmed.toString();
    s.Take(u"日");
    s.SkipSpaces();
    s.SkipBracketed();
    s.SkipSpaces();
    const Clock clock = ReadClock(s);
    return QString::asprintf("%04d/%02d/%02d %02d:%02d", year, month, day, clock.hour,
                             clock.minute);
}

}  // namespace kv
