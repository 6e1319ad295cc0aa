#include "platform/NumberParse.h"

#include <QVarLengthArray>

#include <cmath>

namespace Platform {

namespace {

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

// A number read off a text: its clean C-locale spelling (sign, digits,
// point, exponent) and what the quick conversion needs to know of it.
struct Scanned {
    QVarLengthArray<char, 48> clean;
    bool negative = false;
    bool exponent = false;
    int significant = 0;      // digits from the first non-zero one on
    int decimals = 0;         // digits after the point
    quint64 mantissa = 0;     // the digits as one whole number (while significant <= 19)
};

// Reads a number at `text[pos]` onwards (sign, "$", digits with commas,
// point, exponent). Returns the position after it, or -1 when no digit was read.
qsizetype ScanNumber(const QString &text, qsizetype pos, Scanned *out)
{
    const qsizetype n = text.size();
    const QChar *s = text.constData();
    bool dollar = false;
    auto skipBlanks = [&] { while (pos < n && IsBlank(s[pos])) ++pos; };
    auto digit = [out](QChar c) {
        const char d = char(c.unicode());
        out->clean.append(d);
        if (out->significant > 0 || d != '0') {
            ++out->significant;
            if (out->significant <= 19)
                out->mantissa = out->mantissa * 10 + quint64(d - '0');
        }
    };

    skipBlanks();
    if (pos < n && s[pos] == u'$') {
        dollar = true;
        ++pos;
        skipBlanks();
    }
    if (pos < n && (s[pos] == u'-' || s[pos] == u'+')) {
        if (s[pos] == u'-') {
            out->clean.append('-');
            out->negative = true;
        }
        ++pos;
        skipBlanks();
    }
    if (!dollar && pos < n && s[pos] == u'$') {
        ++pos;
        skipBlanks();
    }
    bool anyDigit = false;
    while (pos < n && (IsAsciiDigit(s[pos]) || (anyDigit && s[pos] == u','))) {
        if (s[pos] != u',') {
            digit(s[pos]);
            anyDigit = true;
        }
        ++pos;
    }
    if (pos < n && s[pos] == u'.') {
        out->clean.append('.');
        ++pos;
        while (pos < n && IsAsciiDigit(s[pos])) {
            digit(s[pos]);
            ++out->decimals;
            anyDigit = true;
            ++pos;
        }
    }
    if (!anyDigit)
        return -1;
    // An exponent only when digits follow it.
    if (pos < n && (s[pos] == u'e' || s[pos] == u'E')) {
        qsizetype q = pos + 1;
        QVarLengthArray<char, 8> exp;
        exp.append('e');
        if (q < n && (s[q] == u'-' || s[q] == u'+'))
            exp.append(char(s[q++].unicode()));
        const qsizetype firstDigit = q;
        while (q < n && IsAsciiDigit(s[q]))
            exp.append(char(s[q++].unicode()));
        if (q > firstDigit) {
            out->clean.append(exp.constData(), exp.size());
            out->exponent = true;
            pos = q;
        }
    }
    return pos;
}

// The value of a scanned number. A whole number of at most fifteen digits
// divided by a power of ten up to 10^22 is exact in binary but for the one
// division, which rounds correctly; anything else goes through the full
// conversion. Both give the nearest double.
double Convert(const Scanned &number, bool *ok)
{
    static constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (!number.exponent && number.significant <= 15 && number.decimals <= 22) {
        const double magnitude = double(number.mantissa) / PowersOfTen[number.decimals];
        *ok = true;
        return number.negative ? -magnitude : magnitude;
    }
    return QString::fromLatin1(number.clean.constData(), number.clean.size()).toDouble(ok);
}

} // namespace

double ToNumber(const QString &text, bool *ok)
{
    Scanned number;
    qsizetype pos = ScanNumber(text, 0, &number);
    bool good = pos >= 0;
    if (good) {
        while (pos < text.size() && IsBlank(text.at(pos)))
            ++pos;
        if (pos < text.size() && text.at(pos) == u'%')
            ++pos;
        while (pos < text.size() && IsBlank(text.at(pos)))
            ++pos;
        good = pos == text.size();
    }
    double value = 0.0;
    if (good)
        value = Convert(number, &good);
    if (good && !std::isfinite(value))
        good = false;
    if (!good)
        value = 0.0;
    if (ok)
        *ok = good;
    return value;
}

double ToNumberOrThrow(const QString &text)
{
    bool ok = false;
    const double value = ToNumber(text, &ok);
    if (!ok)
        throw ConversionError("Not a number: \"" + text.toStdString() + "\"");
    return value;
}

double LeadingNumber(const QString &text)
{
    Scanned number;
    if (ScanNumber(text, 0, &number) < 0)
        return 0.0;
    bool ok = false;
    const double value = Convert(number, &ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

qint16 CheckedInt16(double value)
{
    const double r = std::nearbyint(value); // the default mode rounds halves to even
    if (!(r >= -32768.0 && r <= 32767.0))
        throw OverflowError("Overflow: " + std::to_string(value) + " is no 16-bit integer");
    return qint16(r);
}

qint16 CheckedInt16(qint64 value)
{
    if (value < -32768 || value > 32767)
        throw OverflowError("Overflow: " + std::to_string(value) + " is no 16-bit integer");
    return qint16(value);
}

qint16 Add16(qint16 a, qint16 b) { return CheckedInt16(qint64(a) + b); }
qint16 Sub16(qint16 a, qint16 b) { return CheckedInt16(qint64(a) - b); }
qint16 Mul16(qint16 a, qint16 b) { return CheckedInt16(qint64(a) * b); }

} // namespace Platform
