#include "platform/Controls.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QVariant>
#include <cmath>
#include <vector>

#include "platform/Ground.h"

namespace Platform {

namespace {

int toPixels(int twips) { return static_cast<int>(std::lround(twips / double(TwipsPerPixel))); }

// A remembered twips value counts only while the widget still has the pixel
// value it produced; otherwise the widget was moved or sized from outside.
int twipsOf(const QWidget *w, const char *key, int pixels)
{
    const QVariant v = w->property(key);
    if (v.isValid() && toPixels(v.toInt()) == pixels)
        return v.toInt();
    return pixels * TwipsPerPixel;
}

// Remembers the twips a widget was given. A whole number of pixels needs no
// note (the widget's pixels give it back); a note left from an earlier value
// goes. Dynamic properties cost an event and memory on every widget.
void rememberTwips(QWidget *w, const char *key, int twips)
{
    if (twips % TwipsPerPixel != 0)
        w->setProperty(key, twips);
    else if (w->property(key).isValid())
        w->setProperty(key, QVariant());
}

MsgBoxHook g_msgBoxHook = nullptr;
MsgBoxOkCancelHook g_msgBoxOkCancelHook = nullptr;

} // namespace

int Left(const QWidget *w) { return twipsOf(w, "twipsLeft", w->x()); }
int Top(const QWidget *w) { return twipsOf(w, "twipsTop", w->y()); }
int Width(const QWidget *w) { return twipsOf(w, "twipsWidth", w->width()); }
int Height(const QWidget *w) { return twipsOf(w, "twipsHeight", w->height()); }

void SetLeft(QWidget *w, int twips)
{
    rememberTwips(w, "twipsLeft", twips);
    w->move(toPixels(twips), w->y());
}

void SetTop(QWidget *w, int twips)
{
    rememberTwips(w, "twipsTop", twips);
    w->move(w->x(), toPixels(twips));
}

void SetWidth(QWidget *w, int twips)
{
    twips = std::max(twips, 0);
    rememberTwips(w, "twipsWidth", twips);
    w->resize(toPixels(twips), w->height());
}

void SetHeight(QWidget *w, int twips)
{
    twips = std::max(twips, 0);
    rememberTwips(w, "twipsHeight", twips);
    w->resize(w->width(), toPixels(twips));
}

void SetGeometry(QWidget *w, int left, int top, int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    rememberTwips(w, "twipsLeft", left);
    rememberTwips(w, "twipsTop", top);
    rememberTwips(w, "twipsWidth", width);
    rememberTwips(w, "twipsHeight", height);
    w->setGeometry(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

bool Enabled(const QWidget *w) { return !w->testAttribute(Qt::WA_ForceDisabled); }

bool Visible(const QWidget *w)
{
    if (w->isWindow())
        return w->isVisible();
    return !(w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->testAttribute(Qt::WA_WState_Hidden));
}

void SetEnabled(QWidget *w, bool on) { w->setEnabled(on); }
void SetVisible(QWidget *w, bool on) { w->setVisible(on); }

QColor ColorFromValue(int value)
{
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

QFont ProgramFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(ProgramFontPoints);
    return font;
}

namespace {

// Enter, main or keypad, presses the button that has the focus, as the space
// bar does, in every window of the program. Buttons of message boxes and
// dialogs take Enter themselves and are left to it.
class EnterPressesButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(e);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!button || button->autoDefault() || button->isDefault() || !button->isEnabled())
            return false;
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

// Runs when the application object is made, before any window exists.
void PrepareApplication()
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    QApplication::setFont(ProgramFont());
    app->installEventFilter(new EnterPressesButton(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(PrepareApplication)

// ---------------------------------------------------------------- ComboBox

ComboBox::ComboBox(QWidget *parent, bool editable) : QComboBox(parent)
{
    if (editable) {
        // The box becomes editable by taking its line edit; unlike
        // setEditable() this leaves the drop-down list to be built when it is
        // first opened, as for every other box.
        auto *edit = new QLineEdit(this);
        edit->setPalette(palette());
        setLineEdit(edit);
        setCompleter(nullptr);
    }
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);
}

QString ComboBox::Text() const { return isEditable() ? currentText() : currentText(); }

void ComboBox::SetText(const QString &text)
{
    const int i = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) {
        setCurrentIndex(i);
        if (isEditable())
            setEditText(text);
    } else if (isEditable()) {
        setEditText(text);
    }
}

void ComboBox::Clear()
{
    const QString typed = isEditable() ? currentText() : QString();
    clear();
    if (isEditable())
        setEditText(QString());
    Q_UNUSED(typed);
}

// Qt builds a box's drop-down list (eight widgets) as soon as the box's font
// changes; a window's many styled boxes would each carry one from the start.
// Until the list is first opened, a new font waits for it there.
bool ComboBox::ListBuilt() const
{
    for (const QObject *child : children())
        if (child->inherits("QComboBoxPrivateContainer"))
            return true;
    return false;
}

void ComboBox::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::FontChange && !ListBuilt()) {
        m_listFontBehind = true;
        QWidget::changeEvent(e);
        updateGeometry();
        return;
    }
    QComboBox::changeEvent(e);
}

void ComboBox::showPopup()
{
    if (m_listFontBehind) {
        m_listFontBehind = false;
        QEvent fontChange(QEvent::FontChange);
        QComboBox::changeEvent(&fontChange);
    }
    QComboBox::showPopup();
}

void ComboBox::focusInEvent(QFocusEvent *e)
{
    QComboBox::focusInEvent(e);
    // A closing drop-down and a re-activated window give the focus back; the
    // control had it already, so it is no new GotFocus.
    if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason)
        return;
    emit GotFocus();
}

// ------------------------------------------------------------ OptionButton

OptionButton::OptionButton(const QString &caption, QWidget *parent) : QRadioButton(caption, parent)
{
    connect(this, &QAbstractButton::pressed, this, [this] { m_clickSent = false; });
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on) {
            m_clickSent = true;
            emit Click();
        }
    });
    // A click on the option already selected raises Click too.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!m_clickSent)
            emit Click();
        m_clickSent = false;
    });
}

void OptionButton::SetValue(bool on)
{
    if (on) {
        setChecked(true);
        m_clickSent = false;
        return;
    }
    if (!isChecked())
        return;
    const bool exclusive = autoExclusive();
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(exclusive);
}

void OptionButton::SetForeColor(int value)
{
    m_foreColor = value;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ColorFromValue(value));
    p.setColor(QPalette::ButtonText, ColorFromValue(value));
    p.setColor(QPalette::Text, ColorFromValue(value));
    setPalette(p);
    // A colour too light for the window's grey is written on a dark band.
    GiveReadableGround(this, ColorFromValue(value));
}

// ------------------------------------------------------------------ Ribbon

Ribbon::Ribbon(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    setCheckable(true);
    setAutoExclusive(true);
    connect(this, &QAbstractButton::clicked, this, [this] { emit Click(); });
}

void Ribbon::SetValue(bool on)
{
    const QSignalBlocker block(this);
    if (on) {
        setChecked(true);
        return;
    }
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

// ----------------------------------------------------------------- TextBox

TextBox::TextBox(QWidget *parent) : QLineEdit(parent)
{
    setReadOnly(true);
}

// -------------------------------------------------------------- TabControl

TabControl::TabControl(QWidget *parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        const int previous = m_previous;
        m_previous = index;
        emit Click(previous);
    });
}

void TabControl::SetTabsEnabled(bool on) { tabBar()->setEnabled(on); }
bool TabControl::TabsEnabled() const { return tabBar()->isEnabled(); }

// ------------------------------------------------------------------ MsgBox

void SetMsgBoxHook(MsgBoxHook hook) { g_msgBoxHook = hook; }

QString QuotedInput(const QString &typed)
{
    constexpr int MaxQuoted = 40;
    if (typed.size() <= MaxQuoted)
        return typed;
    int cut = MaxQuoted;
    if (typed.at(cut - 1).isHighSurrogate())
        --cut;
    return typed.left(cut) + QChar(0x2026);
}

namespace {

// For each character of a line, whether it belongs to the same unbreakable
// stretch as the one before it: a line may neither break at a blank nor be
// cut before such a character. The stretches are month labels, quoted texts
// and money amounts (and the halves of a surrogate pair).
std::vector<bool> JoinedToPrevious(const QString &line)
{
    static const QRegularExpression units(QStringLiteral(
        "\"[^\"]*\""                                                         // a quoted text
        "|\\b(?:Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) - -?[0-9]+"   // a month label
        "|-?[$\\x{20AC}]-?[0-9][0-9,]*(?:\\.[0-9]+)?"));                       // a money amount
    std::vector<bool> joined(size_t(line.size()) + 1, false);
    for (auto it = units.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch unit = it.next();
        for (qsizetype i = unit.capturedStart() + 1; i < unit.capturedEnd(); ++i)
            joined[size_t(i)] = true;
    }
    for (qsizetype i = 1; i < line.size(); ++i)
        if (line.at(i).isLowSurrogate())
            joined[size_t(i)] = true;
    return joined;
}

// Where the part of `line` from `from` on is broken so that it keeps at most
// `length` characters: the last blank outside the stretches; without one, the
// last place that cuts no stretch; when a stretch fills the whole length, its
// last blank, or else the full length.
qsizetype BreakAt(const QString &line, const std::vector<bool> &joined, qsizetype from, qsizetype length)
{
    const qsizetype last = from + length;
    for (qsizetype i = last; i > from; --i)
        if (line.at(i) == u' ' && !joined[size_t(i)])
            return i;
    for (qsizetype i = last; i > from; --i)
        if (!joined[size_t(i)])
            return i;
    for (qsizetype i = last; i > from; --i)
        if (line.at(i) == u' ')
            return i;
    return last;
}

} // namespace

QString FittedPrompt(const QString &prompt)
{
    constexpr qsizetype MaxLine = 100;
    constexpr qsizetype MaxLines = 30;
    QString text = prompt;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines;
    for (const QString &line : text.split(u'\n')) {
        if (line.size() <= MaxLine) {
            lines << line;
            continue;
        }
        const std::vector<bool> joined = JoinedToPrevious(line);
        qsizetype from = 0;
        while (line.size() - from > MaxLine) {
            const qsizetype cut = BreakAt(line, joined, from, MaxLine);
            lines << line.mid(from, cut - from);
            from = cut;
            while (from < line.size() && line.at(from).isSpace())
                ++from;
        }
        lines << line.mid(from);
    }
    if (lines.size() > MaxLines) {
        lines = lines.mid(0, MaxLines);
        lines.last() += QChar(0x2026);
    }
    return lines.join(u'\n');
}

namespace {

// A message box wraps its text again to stay narrow, at about 90 characters
// and at any blank, which would undo the lines of FittedPrompt: the label that
// shows the text is made as wide as its longest line. Qt lets a box be as wide
// as a screen up to 1024 pixels, else 480 pixels narrower than the screen and
// at most 1000; when the longest line and the box's margins need more, the box
// wraps the text as it does by itself.
void ShowLinesAsFitted(QMessageBox &box)
{
    box.setTextFormat(Qt::PlainText);
    const int screen = box.screen()->availableGeometry().width();
    const int widestBox = screen <= 1024 ? screen : std::min(screen - 480, 1000);
    constexpr int Margins = 100;
    for (QLabel *label : box.findChildren<QLabel *>()) {
        if (label->text() != box.text())
            continue;
        const bool wrap = label->wordWrap();
        label->setWordWrap(false);
        const int longestLine = label->sizeHint().width();
        label->setWordWrap(wrap);
        if (longestLine + Margins <= widestBox)
            label->setMinimumWidth(longestLine);
    }
}

} // namespace

void MsgBox(const QString &prompt, const QString &title, QWidget *parent)
{
    const QString caption = title.isEmpty() ? QCoreApplication::applicationName() : title;
    if (g_msgBoxHook) {
        g_msgBoxHook(prompt, caption);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, caption, FittedPrompt(prompt), QMessageBox::Ok, parent);
    ShowLinesAsFitted(box);
    box.exec();
}

void SetMsgBoxOkCancelHook(MsgBoxOkCancelHook hook) { g_msgBoxOkCancelHook = hook; }

bool MsgBoxOkCancel(const QString &prompt, const QString &title, QWidget *parent)
{
    const QString caption = title.isEmpty() ? QCoreApplication::applicationName() : title;
    if (g_msgBoxOkCancelHook)
        return g_msgBoxOkCancelHook(prompt, caption);
    QMessageBox box(QMessageBox::NoIcon, caption, FittedPrompt(prompt), QMessageBox::Ok | QMessageBox::Cancel,
                    parent);
    ShowLinesAsFitted(box);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

} // namespace Platform
