#pragma once
// A document text box. The text is kept as a string of its own, exactly as
// the program set it (lines ending in CR LF); the widget only shows it.
// Selection, copy, cut and paste work on that string, so what is saved or
// copied carries the CR LF line ends whatever the widget does with them.
// A text set while the box is hidden goes into the widget when it is shown
// (or first worked on), so that a long report is laid into it once, when seen.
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
    void showEvent(QShowEvent *e) override;
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    int ToTextPosition(int shown) const;
    int ToShownPosition(int pos) const;
    void SyncFromWidget();
    // Puts a text set while hidden into the widget.
    void ShowKeptText() const;

    QString m_text;
    bool m_settingText = false;
    mutable bool m_widgetBehind = false;   // the widget does not show m_text yet
};

} // namespace Platform
