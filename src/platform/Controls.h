#pragma once
// Thin controls over Qt widgets where the calculator's windows expect
// behaviour that plain Qt does not give:
//  - geometry in twips (15 to a pixel) that survives repeated layout rules,
//  - a control's own Enabled/Visible flags, independent of its parents,
//  - option buttons whose Click also runs when code selects them,
//  - combo boxes whose GotFocus ignores pop-up and window-activation focus,
//  - on/off ribbon pairs whose value can be set from code silently,
//  - a tab control that raises Click on every change of the shown tab.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>

namespace Platform {

constexpr int TwipsPerPixel = 15;

// Geometry in twips. The twips value last set is remembered on the widget so
// that a chain of layout rules (top := height - ... ) never drifts through
// pixel rounding; a size the user changes is read from the widget.
int Left(const QWidget *w);
int Top(const QWidget *w);
int Width(const QWidget *w);
int Height(const QWidget *w);
void SetLeft(QWidget *w, int twips);
void SetTop(QWidget *w, int twips);
void SetWidth(QWidget *w, int twips);
void SetHeight(QWidget *w, int twips);
void SetGeometry(QWidget *w, int left, int top, int width, int height);

// The control's own flags, as the user and the code set them, whatever its
// parents (a hidden tab page, a disabled tab control) say.
bool Enabled(const QWidget *w);
bool Visible(const QWidget *w);
void SetEnabled(QWidget *w, bool on);
void SetVisible(QWidget *w, bool on);

// Colour values as the original windows wrote them: red in the low byte.
QColor ColorFromValue(int value);

// The windows' geometry was drawn for a narrow 8-point sans font; the program
// writes in a family of the same widths (Liberation Sans, else Arimo or
// Arial). When none of them is installed the system's sans font stands in and
// the program works as before. Every application of this program, tests
// included, gets it as its application font when the application starts.
QFont ProgramFont();
constexpr qreal ProgramFontPoints = 8.25;

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget *parent = nullptr, bool editable = false);
    QString Text() const;
    void SetText(const QString &text);   // selects the matching entry, or types it into an editable box
    int ListIndex() const { return currentIndex(); }
    void SetListIndex(int i) { setCurrentIndex(i); }
    int ListCount() const { return count(); }
    QString List(int i) const { return itemText(i); }
    void AddItem(const QString &text) { addItem(text); }
    void AddItem(const QString &text, int position) { insertItem(position, text); }
    void Clear();
    void showPopup() override;
signals:
    void GotFocus();
protected:
    void focusInEvent(QFocusEvent *e) override;
    void changeEvent(QEvent *e) override;
private:
    bool ListBuilt() const;
    bool m_listFontBehind = false;   // the drop-down list takes the box's font when first opened
};

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const QString &caption = QString(), QWidget *parent = nullptr);
    bool Value() const { return isChecked(); }
    // Selecting from code runs Click as a user's click does; clearing from code
    // is allowed (an option group may end with none selected).
    void SetValue(bool on);
    int ForeColor() const { return m_foreColor; }
    // The caption's colour; a colour too light for the window's grey gets a
    // dark band behind the option.
    void SetForeColor(int value);
signals:
    void Click();
private:
    int m_foreColor = 0;
    bool m_clickSent = false;
};

// One half of an on/off ribbon pair. A press by the user raises Click; setting
// the value from code does not.
class Ribbon : public QPushButton {
    Q_OBJECT
public:
    explicit Ribbon(const QString &caption = QString(), QWidget *parent = nullptr);
    bool Value() const { return isChecked(); }
    void SetValue(bool on);
    void SetPartner(Ribbon *partner) { m_partner = partner; }
signals:
    void Click();
private:
    Ribbon *m_partner = nullptr;
};

// A result box: shows a text the program writes; the user cannot edit it.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);
    QString Text() const { return text(); }
    void SetText(const QString &t) { setText(t); setCursorPosition(0); }
};

class TabControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TabControl(QWidget *parent = nullptr);
    int Tab() const { return currentIndex(); }
    void SetTab(int tab) { setCurrentIndex(tab); }
    // While month lists are rebuilt the tab cannot change, but the page stays usable.
    void SetTabsEnabled(bool on);
    bool TabsEnabled() const;
signals:
    void Click(int previousTab);
private:
    int m_previous = -1;
};

// What a message box quotes of a text the user typed: at most its first 40
// characters, then "…".
QString QuotedInput(const QString &typed);

// The prompt as a message box shows it: lines of at most 100 characters, at
// most 30 of them (the last then ends in "…"). A long line breaks at its last
// blank within the 100 that lies outside a month label ("Jun - 2171"), a
// quoted text ("\"Jan - 2030x\"") and a money amount ("$1,234", "-€5.00"), so
// that each of them stays on one line; only one longer than a line is cut.
QString FittedPrompt(const QString &prompt);

// Message box with an OK button only; the application's title when none is given.
// Every message box fits the screen: long lines are broken, a long prompt is cut.
void MsgBox(const QString &prompt, const QString &title = QString(), QWidget *parent = nullptr);

// Tests install a hook to read message boxes instead of showing them.
using MsgBoxHook = void (*)(const QString &prompt, const QString &title);
void SetMsgBoxHook(MsgBoxHook hook);

// Message box with OK and Cancel; true when the user chose OK.
bool MsgBoxOkCancel(const QString &prompt, const QString &title = QString(), QWidget *parent = nullptr);
// Tests answer OK/Cancel boxes through a hook (true = OK).
using MsgBoxOkCancelHook = bool (*)(const QString &prompt, const QString &title);
void SetMsgBoxOkCancelHook(MsgBoxOkCancelHook hook);

} // namespace Platform
