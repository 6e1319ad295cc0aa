#include "platform/RichTextBox.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

namespace Platform {

RichTextBox::RichTextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setUndoRedoEnabled(false);
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (!m_settingText)
            SyncFromWidget();
    });
}

QString RichTextBox::WithCrLf(const QString &text)
{
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == u'\r') {
            out += QStringLiteral("\r\n");
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else if (ch == u'\n') {
            out += QStringLiteral("\r\n");
        } else {
            out += ch;
        }
    }
    return out;
}

void RichTextBox::SetText(const QString &text)
{
    m_text = WithCrLf(text);
    QString shown = m_text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_settingText = true;
    setPlainText(shown);
    m_settingText = false;
}

// The widget shows each CR LF as one line break.
int RichTextBox::ToTextPosition(int shown) const
{
    int pos = 0;
    for (int seen = 0; seen < shown && pos < m_text.size(); ++seen)
        pos += (m_text.at(pos) == u'\r' && pos + 1 < m_text.size() && m_text.at(pos + 1) == u'\n') ? 2 : 1;
    return pos;
}

int RichTextBox::ToShownPosition(int pos) const
{
    pos = std::clamp(pos, 0, int(m_text.size()));
    int shown = 0;
    for (int i = 0; i < pos; ++i) {
        if (m_text.at(i) == u'\r' && i + 1 < m_text.size() && m_text.at(i + 1) == u'\n')
            ++i;
        ++shown;
    }
    return shown;
}

int RichTextBox::SelStart() const
{
    return ToTextPosition(textCursor().selectionStart());
}

int RichTextBox::SelLength() const
{
    const QTextCursor c = textCursor();
    return ToTextPosition(c.selectionEnd()) - ToTextPosition(c.selectionStart());
}

QString RichTextBox::SelText() const
{
    return m_text.mid(SelStart(), SelLength());
}

void RichTextBox::SetSelection(int start, int length)
{
    start = std::clamp(start, 0, int(m_text.size()));
    length = std::clamp(length, 0, int(m_text.size()) - start);
    QTextCursor c = textCursor();
    c.setPosition(ToShownPosition(start));
    c.setPosition(ToShownPosition(start + length), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void RichTextBox::SetSelText(const QString &text)
{
    const int start = SelStart();
    const int length = SelLength();
    const QString piece = WithCrLf(text);
    QString shownPiece = piece;
    shownPiece.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_text.replace(start, length, piece);
    m_settingText = true;
    QTextCursor c = textCursor();
    c.insertText(shownPiece);
    setTextCursor(c);
    m_settingText = false;
}

// Typing in the widget: the kept text follows what the widget shows.
void RichTextBox::SyncFromWidget()
{
    m_text = WithCrLf(toPlainText());
}

QMimeData *RichTextBox::createMimeDataFromSelection() const
{
    auto *mime = new QMimeData;
    mime->setText(SelText());
    return mime;
}

void RichTextBox::insertFromMimeData(const QMimeData *source)
{
    SetSelText(source && source->hasText() ? source->text() : QString());
}

} // namespace Platform
