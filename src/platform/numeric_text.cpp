#include "platform/numeric_text.h"

#include <QByteArray>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace kv {

namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int HexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    return -1;
}

double HexValue(QStringView digits)
{
    quint64 value = 0;
    for (QChar c : digits) {
        const int d = HexDigit(c);
        if (d < 0) break;
        value = value * 16 + static_cast<quint64>(d);
        if (value > 0xFFFFFFFFull) return 4294967295.0;
    }
    return static_cast<double>(value);
}

}  // namespace

double NumericValue(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && IsBlank(text[i])) ++i;
    if (i + 1 < n && text[i] == u'&' && (text[i + 1] == u'H' || text[i + 1] == u'h')) {
        return HexValue(text.mid(i + 2));
    }

    // Collect the longest prefix of the form [sign] digits [. digits] [E [sign] digits].
    QByteArray number;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        number += static_cast<char>(text[i++].unicode());
    bool anyDigit = false;
    while (i < n && IsDigit(text[i])) {
        number += static_cast<char>(text[i++].unicode());
        anyDigit = true;
    }
    if (i < n && text[i] == u'.') {
        number += '.';
        ++i;
        while (i < n && IsDigit(text[i])) {
            number += static_cast<char>(text[i++].unicode());
            anyDigit = true;
        }
    }
    if (!anyDigit) return 0;
    if (i < n && (text[i] == u'E' || text[i] == u'e' || text[i] == u'D' || text[i] == u'd')) {
        qsizetype j = i + 1;
        QByteArray exponent = "e";
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            exponent += static_cast<char>(text[j++].unicode());
        bool expDigit = false;
        while (j < n && IsDigit(text[j])) {
            exponent += static_cast<char>(text[j++].unicode());
            expDigit = true;
        }
        if (expDigit) number += exponent;
    }
    const double value = std::strtod(number.constData(), nullptr);
    if (std::isnan(value)) return 0;
    if (std::isinf(value)) return value > 0 ? DBL_MAX : -DBL_MAX;
    return value;
}

int RoundToInt(double value)
{
    if (std::isnan(value)) return 0;
    const double r = std::nearbyint(value);
    if (r >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

int IntegerValue(QStringView text) { return RoundToInt(NumericValue(text)); }

int Int16Value(QStringView text)
{
    const int v = IntegerValue(text);
    if (v > 32767) return 32767;
    if (v < -32768) return -32768;
    return v;
}

QString HexText(quint32 value)
{
    return QStringLiteral("&H") + QString::number(value, 16).toUpper();
}

}  // namespace kv
