/*
 * Turns amounts into money texts and reads them back. The format functions replace the pattern's
 * first character with a euro mark unless DollarMode is set; the Text variants use the letter, the
 * others the sign. The strip functions remove one such mark so Platform::ToNumber can read the
 * rest.
 */
#include "shared/Money.h"

#include "platform/NumberFormat.h"
#include "platform/NumberParse.h"
#include "shared/SharedState.h"

namespace ZoS_General {

namespace {

QString PatternWithMark(const QString &Fmt, QChar euroMark)
{
    // An empty pattern is returned as it is, so mid(1) never runs on nothing. A "$#,##0.00"
    // pattern becomes the euro mark followed by "#,##0.00".
    if (DollarMode || Fmt.isEmpty())
        return Fmt;
    return euroMark + Fmt.mid(1);
}

QString FormatText(const QString &Value, const QString &Fmt, QChar euroMark)
{
    bool ok = false;
    const double value = Platform::ToNumber(Value, &ok);
    // An unreadable text is returned as given rather than shown as a formatted zero.
    if (!ok)
        return Value;
    return Platform::Format(value, PatternWithMark(Fmt, euroMark));
}

// A negative amount carries its minus before the mark ("-" + mark + "2");
// the mark goes there too, so that the rest reads as a number.
QString StripLeading(const QString &Text, QChar mark)
{
    if (Text.startsWith(mark))
        return Text.mid(1);
    // The size check keeps at(1) in range. For example, "-e2" stripped of the letter gives "-2".
    if (Text.size() >= 2 && Text.at(0) == u'-' && Text.at(1) == mark)
        return u'-' + Text.mid(2);
    return Text;
}

} // namespace

QString FormatMoney(double Value, const QString &Fmt)
{
    return Platform::Format(Value, PatternWithMark(Fmt, EuroSign));
}

QString FormatMoney(const QString &Value, const QString &Fmt)
{
    return FormatText(Value, Fmt, EuroSign);
}

QString FormatMoneyText(double Value, const QString &Fmt)
{
    return Platform::Format(Value, PatternWithMark(Fmt, EuroLetter));
}

QString FormatMoneyText(const QString &Value, const QString &Fmt)
{
    return FormatText(Value, Fmt, EuroLetter);
}

QString StripEuroSign(const QString &Text)
{
    return StripLeading(Text, EuroSign);
}

QString StripEuroLetter(const QString &Text)
{
    return StripLeading(Text, EuroLetter);
}

QString PadRight(QString &Text, qint16 Width)
{
    // QString::resize pads with blanks; Text is changed in place and a copy is returned.
    if (Text.size() < Width)
        Text.resize(Width, u' ');
    return Text;
}

} // namespace ZoS_General
