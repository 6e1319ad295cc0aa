#include "platform/NumberParse.h"

#include <cmath>

namespace Platform {

namespace {

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Reads a number at `text[pos]` onwards (sign, "$", digits with commas,
// point, exponent) into a clean C-locale text. Returns the position after
// it, or -1 when no digit was read.
qsizetype ScanNumber(const QString &text, qsizetype pos, QString *clean)
{
    const qsizetype n = text.size();
    QString out;
    bool dollar = false;
    auto skipBlanks = [&] { while (pos < n && IsBlank(text.at(pos))) ++pos; };

    skipBlanks();
    if (pos < n && text.at(pos) == u'$') {
        dollar = true;
        ++pos;
        skipBlanks();
    }
    if (pos < n && (text.at(pos) == u'-' || text.at(pos) == u'+')) {
        if (text.at(pos) == u'-')
            out += u'-';
        ++pos;
        skipBlanks();
    }
    if (!dollar && pos < n && text.at(pos) == u'$') {
        ++pos;
        skipBlanks();
    }
    bool anyDigit = false;
    while (pos < n && (IsAsciiDigit(text.at(pos)) || (anyDigit && text.at(pos) == u','))) {
        if (text.at(pos) != u',') {
            out += text.at(pos);
            anyDigit = true;
        }
        ++pos;
    }
    if (pos < n && text.at(pos) == u'.') {
        out += u'.';
        ++pos;
        while (pos < n && IsAsciiDigit(text.at(pos))) {
            out += text.at(pos);
            anyDigit = true;
            ++pos;
        }
    }
    if (!anyDigit)
        return -1;
    // An exponent only when digits follow it.
    if (pos < n && (text.at(pos) == u'e' || text.at(pos) == u'E')) {
        qsizetype q = pos + 1;
        QString exp = QStringLiteral("e");
        if (q < n && (text.at(q) == u'-' || text.at(q) == u'+'))
            exp += text.at(q++);
        const qsizetype firstDigit = q;
        while (q < n && IsAsciiDigit(text.at(q)))
            exp += text.at(q++);
        if (q > firstDigit) {
            out += exp;
            pos = q;
        }
    }
    *clean = out;
    return pos;
}

} // namespace

double ToNumber(const QString &text, bool *ok)
{
    QString clean;
    qsizetype pos = ScanNumber(text, 0, &clean);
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
        value = clean.toDouble(&good);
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
    QString clean;
    if (ScanNumber(text, 0, &clean) < 0)
        return 0.0;
    bool ok = false;
    const double value = clean.toDouble(&ok);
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
