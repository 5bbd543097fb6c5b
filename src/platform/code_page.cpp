#include "platform/code_page.h"

#include <QList>

#include <iconv.h>

#include <cerrno>

namespace kv {

namespace {

// One conversion descriptor per direction, opened on first use and reset per call.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (valid()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }
    void reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t cd_;
};

Converter& ToCp932()
{
    static Converter c("CP932", "UTF-16LE");
    return c;
}

Converter& FromCp932()
{
    static Converter c("UTF-16LE", "CP932");
    return c;
}

QString Utf16LeToString(const QByteArray& bytes)
{
    return QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
}

// Decodes and reports whether every byte was valid.
QString Decode(const QByteArray& bytes, bool* valid)
{
    if (valid) *valid = true;
    QString result;
    if (bytes.isEmpty()) return result;
    Converter& conv = FromCp932();
    if (!conv.valid()) {
        // Without the converter, keep the text readable as Latin-1 rather than lose it.
        if (valid) *valid = false;
        return QString::fromLatin1(bytes);
    }
    conv.reset();
    result.reserve(bytes.size());
    QByteArray out(bytes.size() * 2 + 8, Qt::Uninitialized);
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = static_cast<size_t>(bytes.size());
    while (inLeft > 0) {
        char* outPtr = out.data();
        size_t outLeft = static_cast<size_t>(out.size());
        const size_t rc = iconv(conv.get(), &in, &inLeft, &outPtr, &outLeft);
        result += Utf16LeToString(out.left(out.size() - static_cast<qsizetype>(outLeft)));
        if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
            // An invalid or truncated sequence: replace one byte and go on.
            result += QChar(QChar::ReplacementCharacter);
            if (valid) *valid = false;
            ++in;
            --inLeft;
            conv.reset();
        }
    }
    return result;
}

}  // namespace

Cp932Encoding EncodeCp932(const QString& text)
{
    Cp932Encoding result;
    if (text.isEmpty()) return result;
    Converter& conv = ToCp932();
    if (!conv.valid()) {
        result.badCharacter = text.left(1);
        return result;
    }
    conv.reset();
    // Every UTF-16 unit becomes at most two bytes.
    QByteArray out(text.size() * 2 + 8, Qt::Uninitialized);
    const char* base = reinterpret_cast<const char*>(text.utf16());
    char* in = const_cast<char*>(base);
    size_t inLeft = static_cast<size_t>(text.size()) * 2;
    char* outPtr = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    const size_t rc = iconv(conv.get(), &in, &inLeft, &outPtr, &outLeft);
    if (rc == static_cast<size_t>(-1)) {
        const qsizetype at = (in - base) / 2;
        const bool pair = at + 1 < text.size() && text.at(at).isHighSurrogate() &&
                          text.at(at + 1).isLowSurrogate();
        result.badCharacter = text.mid(at, pair ? 2 : 1);
        return result;
    }
    result.bytes = out.left(out.size() - static_cast<qsizetype>(outLeft));
    return result;
}

QString DecodeCp932(const QByteArray& bytes)
{
    return Decode(bytes, nullptr);
}

bool IsValidCp932(const QByteArray& bytes)
{
    bool valid = true;
    Decode(bytes, &valid);
    return valid;
}

QString Cp932CannotHoldMessage(const QString& badCharacter)
{
    const char32_t code = badCharacter.isEmpty() ? 0 : badCharacter.toUcs4().value(0);
    return QStringLiteral("「%1」(U+%2) はファイルに保存できない文字です。別の文字に直してください。")
        .arg(badCharacter)
        .arg(QString::number(static_cast<uint>(code), 16).toUpper().rightJustified(4, u'0'));
}

}  // namespace kv
