#include "platform/NumberFormat.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <vector>

namespace Platform {

namespace {

bool IsDigitPatternChar(QChar c)
{
    return c == u'0' || c == u'#' || c == u',' || c == u'.';
}

struct Pattern {
    QString prefix;
    QString suffix;
    int minIntegerDigits = 0;    // "0"s before the point
    bool grouping = false;       // a "," before the point
    int fixedDecimals = 0;       // "0"s after the point (leading ones count)
    int decimals = 0;            // every placeholder after the point
    bool percent = false;
};

Pattern ParsePattern(const QString &text)
{
    Pattern p;
    qsizetype i = 0;
    while (i < text.size() && !IsDigitPatternChar(text.at(i)))
        ++i;
    p.prefix = text.left(i);
    qsizetype j = i;
    while (j < text.size() && IsDigitPatternChar(text.at(j)))
        ++j;
    p.suffix = text.mid(j);

    bool afterPoint = false;
    bool stillFixed = true;
    for (qsizetype k = i; k < j; ++k) {
        const QChar c = text.at(k);
        if (c == u'.') {
            afterPoint = true;
        } else if (!afterPoint) {
            if (c == u'0')
                ++p.minIntegerDigits;
            else if (c == u',')
                p.grouping = true;
        } else if (c == u'0' || c == u'#') {
            ++p.decimals;
            if (c == u'0' && stillFixed)
                ++p.fixedDecimals;
            else
                stillFixed = false;
        }
    }
    p.percent = p.prefix.contains(u'%') || p.suffix.contains(u'%');
    return p;
}

// The few patterns the program uses are parsed once each. Most callers pass
// the same literal every time, so the text's storage is compared first.
const Pattern &CachedPattern(const QString &text)
{
    struct Entry {
        QString text;
        Pattern pattern;
    };
    static std::vector<std::unique_ptr<Entry>> cache;
    for (const auto &e : cache)
        if (e->text.constData() == text.constData() && e->text.size() == text.size())
            return e->pattern;
    for (const auto &e : cache)
        if (e->text == text)
            return e->pattern;
    cache.push_back(std::make_unique<Entry>(Entry{text, ParsePattern(text)}));
    return cache.back()->pattern;
}

// The value's magnitude as decimal digits: |value| = 0.digits x 10^pointPos.
// Fifteen significant digits, or the single digit "0" for zero.
struct Decimal {
    char digits[16];
    int count = 0;
    int pointPos = 0;   // digits before the decimal point (may be <= 0)
};

// The fifteen significant digits of a magnitude from about 1e-4 to 1e15,
// worked out exactly in integers: with magnitude = m x 2^k (m < 2^53) and e
// the decimal exponent, N = m x 10^(14 - e) / 2^-k rounded half to even is
// the digit string printf's "%.14e" writes. False outside that range.
bool FifteenDigitsQuick(double magnitude, Decimal &d)
{
    static constexpr quint64 Pow10[] = {1ULL,
                                        10ULL,
                                        100ULL,
                                        1000ULL,
                                        10000ULL,
                                        100000ULL,
                                        1000000ULL,
                                        10000000ULL,
                                        100000000ULL,
                                        1000000000ULL,
                                        10000000000ULL,
                                        100000000000ULL,
                                        1000000000000ULL,
                                        10000000000000ULL,
                                        100000000000000ULL,
                                        1000000000000000ULL,
                                        10000000000000000ULL,
                                        100000000000000000ULL,
                                        1000000000000000000ULL,
                                        10000000000000000000ULL};
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);   // [0.5, 1) x 2^binaryExponent
    if (binaryExponent < -12 || binaryExponent > 50)
        return false;
    const quint64 m = quint64(std::ldexp(fraction, 53));              // exact
    const int shift = 53 - binaryExponent;                             // 3 .. 65
    // 10^e <= magnitude < 10^(e + 1) gives e or e + 1 for this estimate.
    int e = ((binaryExponent - 1) * 78913) >> 18;
    using Wide = unsigned __int128;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int scale = 14 - e;
        if (scale < 0 || scale > 19)
            return false;
        const Wide x = Wide(m) * Pow10[scale];
        Wide q = x >> shift;
        if (q < Wide(Pow10[14])) {
            --e;
            continue;
        }
        if (q >= Wide(Pow10[15])) {
            ++e;
            continue;
        }
        const Wide rest = x & ((Wide(1) << shift) - 1);
        const Wide half = Wide(1) << (shift - 1);
        if (rest > half || (rest == half && (q & 1) != 0))
            ++q;
        if (q == Wide(Pow10[15])) {
            q = Pow10[14];
            ++e;
        }
        quint64 n = quint64(q);
        for (int i = 14; i >= 0; --i) {
            d.digits[i] = char('0' + n % 10);
            n /= 10;
        }
        d.count = 15;
        d.pointPos = e + 1;
        return true;
    }
    return false;
}

Decimal FifteenDigits(double magnitude)
{
    Decimal d;
    if (magnitude == 0.0) {
        d.digits[0] = '0';
        d.count = 1;
        d.pointPos = 1;
        return d;
    }
    if (FifteenDigitsQuick(magnitude, d))
        return d;
    // "d.dddddddddddddde+XX", correctly rounded as printf's "%.14e" writes it.
    char text[40];
    const auto result = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 14);
    const char *end = result.ptr;
    const char *c = text;
    for (; c != end && *c != 'e'; ++c)
        if (*c != '.')
            d.digits[d.count++] = *c;
    int exponent = 0;
    bool negativeExponent = false;
    if (c != end)
        ++c;   // 'e'
    if (c != end && (*c == '-' || *c == '+'))
        negativeExponent = *c++ == '-';
    for (; c != end; ++c)
        exponent = exponent * 10 + (*c - '0');
    d.pointPos = (negativeExponent ? -exponent : exponent) + 1;
    return d;
}

// Inserts the grouping commas into the whole-number digits in place, from
// the right; out must have room for them.
int GroupInto(const char *digits, int n, char *out)
{
    int w = 0;
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out[w++] = ',';
        out[w++] = digits[i];
    }
    return w;
}

} // namespace

QString Format(double value, const QString &pattern)
{
    const Pattern &p = CachedPattern(pattern);
    if (!std::isfinite(value))
        return p.prefix + QString::number(value) + p.suffix;

    Decimal d = FifteenDigits(std::fabs(value));
    if (p.percent && !(d.count == 1 && d.digits[0] == '0'))
        d.pointPos += 2;

    // Round to p.decimals places, halves away from zero: `kept` holds the
    // digits before the point and the decimals, as a fixed-point number.
    const int decimals = p.decimals;
    const int keep = d.pointPos + decimals;   // digits kept of the decimal
    const int keptSize = std::max(keep, 0);
    QVarLengthArray<char, 64> kept(keptSize + 1);   // room for a carry in front
    char *k = kept.data() + 1;
    bool roundUp = false;
    if (keep <= 0) {
        roundUp = keep == 0 && d.digits[0] >= '5';
    } else {
        for (int i = 0; i < keep; ++i)
            k[i] = i < d.count ? d.digits[i] : '0';
        roundUp = keep < d.count && d.digits[keep] >= '5';
    }
    int size = keptSize;
    if (roundUp) {
        int i = size - 1;
        while (i >= 0 && k[i] == '9') {
            k[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++k[i];
        } else {
            --k;
            k[0] = '1';
            ++size;
        }
    }
    // The whole-number digits and the decimals; too few digits mean a whole
    // part of nothing and leading zeros in the decimals.
    const char *intDigits = k;
    int intSize = size - decimals;
    QVarLengthArray<char, 32> frac(decimals);
    if (intSize < 0) {
        const int zeros = -intSize;
        for (int i = 0; i < zeros; ++i)
            frac[i] = '0';
        for (int i = 0; i < size; ++i)
            frac[zeros + i] = k[i];
        intSize = 0;
    } else {
        for (int i = 0; i < decimals; ++i)
            frac[i] = k[intSize + i];
    }
    while (intSize > 0 && intDigits[0] == '0') {
        ++intDigits;
        --intSize;
    }

    bool isZero = intSize == 0;
    for (int i = 0; i < decimals && isZero; ++i)
        isZero = frac[i] == '0';
    // Optional decimals ("#" after the point) drop their trailing zeros.
    int fracSize = decimals;
    while (fracSize > p.fixedDecimals && frac[fracSize - 1] == '0')
        --fracSize;

    // The number: the whole part (at least minIntegerDigits, grouped), then
    // the point and the decimals when the pattern has any.
    const int padZeros = std::max(p.minIntegerDigits - intSize, 0);
    QVarLengthArray<char, 64> whole(intSize + padZeros);
    for (int i = 0; i < padZeros; ++i)
        whole[i] = '0';
    for (int i = 0; i < intSize; ++i)
        whole[padZeros + i] = intDigits[i];
    const int wholeSize = intSize + padZeros;
    QVarLengthArray<char, 96> number(wholeSize + wholeSize / 3 + 1 + fracSize);
    int n = 0;
    if (p.grouping) {
        n = GroupInto(whole.data(), wholeSize, number.data());
    } else {
        for (int i = 0; i < wholeSize; ++i)
            number[n++] = whole[i];
    }
    if (decimals > 0) {
        number[n++] = '.';
        for (int i = 0; i < fracSize; ++i)
            number[n++] = frac[i];
    }

    const bool negative = value < 0 && !isZero;
    const qsizetype length = qsizetype(negative) + p.prefix.size() + n + p.suffix.size();
    // Room for the blanks a report column pads the text with, so padding
    // does not move it.
    QString result;
    result.reserve(std::max<qsizetype>(length, 16));
    result.resize(length);
    QChar *out = result.data();
    if (negative)
        *out++ = u'-';
    for (QChar c : p.prefix)
        *out++ = c;
    for (int i = 0; i < n; ++i)
        *out++ = QLatin1Char(number[i]);
    for (QChar c : p.suffix)
        *out++ = c;
    return result;
}

} // namespace Platform
