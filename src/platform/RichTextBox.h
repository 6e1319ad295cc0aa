#pragma once
// A document text box. The text is kept as a string of its own, exactly as
// the program set it (lines ending in CR LF); the widget only shows it.
// Selection, copy, cut and paste work on that string, so what is saved or
// copied carries the CR LF line ends whatever the widget does with them.
#include <QPlainTextEdit>
#include <QString>

namespace Platform {

class RichTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget *parent = nullptr);

    const QString &Text() const { return m_text; }
    // Line breaks of any kind become CR LF.
    void SetText(const QString &text);

    // Selection in characters of Text().
    int SelStart() const;
    int SelLength() const;
    QString SelText() const;
    void SetSelection(int start, int length);
    void SelectAll() { SetSelection(0, int(m_text.size())); }
    // Replaces the selection (an empty text deletes it).
    void SetSelText(const QString &text);

    // CR LF for every line break (CR LF, lone CR or lone LF).
    static QString WithCrLf(const QString &text);

protected:
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    int ToTextPosition(int shown) const;
    int ToShownPosition(int pos) const;
    void SyncFromWidget();

    QString m_text;
    bool m_settingText = false;
};

} // namespace Platform
