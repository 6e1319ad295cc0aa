/*
 * RichTextBox keeps its text in m_text with CR LF line breaks, while the QPlainTextEdit shows it
 * with single "\n" breaks. SetText only stores the text and marks the widget as behind;
 * ShowKeptText fills the widget on show or on the first query. Positions are converted between the
 * kept text, where a CR LF counts two, and the shown text, where it counts one. Typing copies the
 * widget back into m_text unless m_settingText marks a change made in code. Copy and paste go
 * through SelText and SetSelText, so they carry CR LF.
 */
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
    // Changes made in code set m_settingText, so the kept text is not rebuilt from the widget
    // while it is being filled.
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (!m_settingText)
            SyncFromWidget();
    });
}

namespace {

// True when every line break of the text is already CR LF.
bool AllCrLf(const QString &text)
{
    const QChar *c = text.constData();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (c[i] == u'\r') {
            // A lone CR, or a CR at the very end, needs converting.
            if (i + 1 >= n || c[i + 1] != u'\n')
                return false;
            ++i;
        } else if (c[i] == u'\n') {
            return false;
        }
    }
    return true;
}

} // namespace

QString RichTextBox::WithCrLf(const QString &text)
{
    if (AllCrLf(text))
        return text;
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        // "a\rb\nc" becomes "a\r\nb\r\nc"; an existing CR LF is copied once, by skipping its LF.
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
    // While the box is hidden, the widget is not filled until showEvent or a position query.
    m_widgetBehind = true;
    if (isVisible())
        ShowKeptText();
}

void RichTextBox::ShowKeptText() const
{
    if (!m_widgetBehind)
        return;
    // The widget is filled from const queries, so the member and the widget are changed through
    // const_cast.
    auto *self = const_cast<RichTextBox *>(this);
    m_widgetBehind = false;
    QString shown = m_text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    self->m_settingText = true;
    self->setPlainText(shown);
    self->m_settingText = false;
}

void RichTextBox::showEvent(QShowEvent *e)
{
    ShowKeptText();
    QPlainTextEdit::showEvent(e);
}

// The widget shows each CR LF as one line break.
int RichTextBox::ToTextPosition(int shown) const
{
    ShowKeptText();
    int pos = 0;
    // For "a\r\nb", shown position 2 gives 3: one for "a" and two for the CR LF.
    for (int seen = 0; seen < shown && pos < m_text.size(); ++seen)
        pos += (m_text.at(pos) == u'\r' && pos + 1 < m_text.size() && m_text.at(pos + 1) == u'\n') ? 2 : 1;
    return pos;
}

int RichTextBox::ToShownPosition(int pos) const
{
    ShowKeptText();
    // Counting stops at pos, so a position between CR and LF maps to the shown place after the
    // break.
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
    ShowKeptText();
    return ToTextPosition(textCursor().selectionStart());
}

int RichTextBox::SelLength() const
{
    ShowKeptText();
    const QTextCursor c = textCursor();
    return ToTextPosition(c.selectionEnd()) - ToTextPosition(c.selectionStart());
}

QString RichTextBox::SelText() const
{
    return m_text.mid(SelStart(), SelLength());
}

void RichTextBox::SetSelection(int start, int length)
{
    ShowKeptText();
    start = std::clamp(start, 0, int(m_text.size()));
    length = std::clamp(length, 0, int(m_text.size()) - start);
    QTextCursor c = textCursor();
    c.setPosition(ToShownPosition(start));
    c.setPosition(ToShownPosition(start + length), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void RichTextBox::SetSelText(const QString &text)
{
    ShowKeptText();
    const int start = SelStart();
    const int length = SelLength();
    const QString piece = WithCrLf(text);
    QString shownPiece = piece;
    shownPiece.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The kept text is changed first; then the widget replaces its selection under m_settingText,
    // so that SyncFromWidget does not overwrite m_text.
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
    // A null or non-text source inserts empty text, which deletes the selection.
    SetSelText(source && source->hasText() ? source->text() : QString());
}

} // namespace Platform
