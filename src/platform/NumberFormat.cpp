#include "platform/NumberFormat.h"

#include <QHash>

#include <cmath>
#include <cstdio>
#include <cstring>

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
    int i = 0;
    while (i < text.size() && !IsDigitPatternChar(text.at(i)))
        ++i;
    p.prefix = text.left(i);
    int j = i;
    while (j < text.size() && IsDigitPatternChar(text.at(j)))
        ++j;
    p.suffix = text.mid(j);
    const QString digits = text.mid(i, j - i);

    bool afterPoint = false;
    bool stillFixed = true;
    for (QChar c : digits) {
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

// The value's magnitude as decimal digits: |value| = 0.digits x 10^pointPos.
struct Decimal {
    QString digits;   // no leading zeros unless the value is zero
    int pointPos = 0; // digits before the decimal point (may be <= 0)
};

Decimal FifteenDigits(double magnitude)
{
    Decimal d;
    if (magnitude == 0.0) {
        d.digits = QStringLiteral("0");
        d.pointPos = 1;
        return d;
    }
    // "d.dddddddddddddde+XX": fifteen significant digits.
    char text[40];
    std::snprintf(text, sizeof text, "%.14e", magnitude);
    const char *e = std::strchr(text, 'e');
    char digits[20];
    int n = 0;
    for (const char *c = text; c != e; ++c)
        if (*c != '.')
            digits[n++] = *c;
    d.digits = QString::fromLatin1(digits, n);
    d.pointPos = std::atoi(e + 1) + 1;
    return d;
}

// Rounds to `decimals` places, halves away from zero; returns the integer and
// fraction digit strings (integer part without leading zeros, maybe empty).
void RoundDecimal(const Decimal &d, int decimals, QString *intPart, QString *fracPart)
{
    // Digits kept: all before the point plus `decimals` after it.
    const int keep = d.pointPos + decimals;
    QString kept;
    bool roundUp = false;
    if (keep <= 0) {
        roundUp = keep == 0 && d.digits.at(0) >= u'5';
        kept = QString();
    } else if (keep >= d.digits.size()) {
        kept = d.digits + QString(keep - d.digits.size(), u'0');
    } else {
        kept = d.digits.left(keep);
        roundUp = d.digits.at(keep) >= u'5';
    }
    // Work on a fixed-point string with `decimals` digits after the point.
    int total = d.pointPos + decimals; // the length `kept` stands for
    if (total < 0)
        total = 0;
    if (kept.size() < total)
        kept = QString(total - kept.size(), u'0') + kept;
    if (roundUp) {
        int i = kept.size() - 1;
        while (i >= 0 && kept.at(i) == u'9') {
            kept[i] = u'0';
            --i;
        }
        if (i >= 0)
            kept[i] = QChar(kept.at(i).unicode() + 1);
        else
            kept.prepend(u'1');
    }
    if (kept.size() < decimals)
        kept = QString(decimals - kept.size(), u'0') + kept;
    *intPart = kept.left(kept.size() - decimals);
    *fracPart = kept.right(decimals);
    while (!intPart->isEmpty() && intPart->at(0) == u'0')
        intPart->remove(0, 1);
}

QString Group(const QString &digits)
{
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += u',';
        out += digits.at(i);
    }
    return out;
}

// The few patterns the program uses are parsed once each.
const Pattern &CachedPattern(const QString &text)
{
    static QHash<QString, Pattern> cache;
    auto it = cache.constFind(text);
    if (it == cache.constEnd())
        it = cache.insert(text, ParsePattern(text));
    return *it;
}

} // namespace

QString Format(double value, const QString &pattern)
{
    const Pattern &p = CachedPattern(pattern);
    if (!std::isfinite(value))
        return p.prefix + QString::number(value) + p.suffix;

    Decimal d = FifteenDigits(std::fabs(value));
    if (p.percent && d.digits != QLatin1String("0"))
        d.pointPos += 2;

    QString intPart, fracPart;
    RoundDecimal(d, p.decimals, &intPart, &fracPart);

    bool isZero = intPart.isEmpty();
    for (QChar c : fracPart)
        isZero = isZero && c == u'0';
    // Optional decimals ("#" after the point) drop their trailing zeros.
    while (fracPart.size() > p.fixedDecimals && fracPart.endsWith(u'0'))
        fracPart.chop(1);
    if (intPart.size() < p.minIntegerDigits)
        intPart = QString(p.minIntegerDigits - intPart.size(), u'0') + intPart;
    if (p.grouping)
        intPart = Group(intPart);

    QString number = intPart;
    if (p.decimals > 0)
        number += u'.' + fracPart;

    const bool negative = value < 0 && !isZero;
    return (negative ? QStringLiteral("-") : QString()) + p.prefix + number + p.suffix;
}

} // namespace Platform
