/*
 * Sets the application's look in one place: a base style, a font, a palette, then one style sheet
 * laid over them all. Many of the sheet's rules select on a dynamic property called role, so a
 * widget gets its look by being given a role rather than colours of its own. Qt does not match
 * such rules again when the property changes, which is why SetRole also has the widget styled
 * anew.
 */
#include "workbench/window/Theme.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

namespace {

// Several colours repeat constants of Theme.h and have to change with them: #2f6fd0 is kBlue (47,
// 111, 208), #969eaa is kMuted, #2c3646 is kInk. Where a state thickens a border, its padding
// shrinks by as much, so that the contents stay in place: a selector has 1px of border and 2px of
// padding, a disabled active one 2px and 1px, and both make 3px.
constexpr const char* kStyleSheet = R"(
QToolBar { background: #f7f8fa; border: none; border-bottom: 1px solid #cfd5de; padding: 2px 6px; spacing: 1px; }
QToolBar QToolButton { border: 1px solid transparent; border-radius: 4px; padding: 1px 4px; }
QToolBar QToolButton:hover { background: #e3ecfa; border-color: #b9cdee; }
QToolBar QToolButton:pressed { background: #cddcf6; }
QLabel[role="group"] { color: #7b8594; font-size: 10px; }
QStatusBar { background: #f7f8fa; border-top: 1px solid #cfd5de; }
QStatusBar::item { border: none; }
QStatusBar QLabel { padding: 3px 8px; }
QLabel[role="prompt"] { color: #1d4f9c; font-weight: bold; }
QLabel[role="refusal"] { color: #b3261e; font-weight: bold; }
QLabel[role="refusalNote"] { color: #b3261e; }
QLabel[role="hint"] { color: #7b8594; }
QLabel[role="heading"] { color: #1d4f9c; font-weight: bold; }
QLabel[role="heading"]:disabled { color: #969eaa; }
QMenu { background: white; border: 1px solid #7f8da3; padding: 3px; }
QMenu::item { padding: 4px 22px 4px 10px; }
QMenu::item:selected { background: #d6e2f6; color: #2c3646; }
QMenu::icon { padding-left: 8px; }
QMenu::separator { height: 1px; background: #cfd5de; margin: 3px 6px; }
QSplitter::handle { background: #cfd5de; }
QTreeView { outline: none; }
QTreeView::item { height: 22px; }
QTreeView[role="part"] { border: none; background: #fcfcfd; padding-top: 6px; }

QFrame[role="card"] { background: #f4f6f9; border: 1px solid #7f8da3; border-radius: 5px; }
QFrame[role="cardTitle"] { background: #2f6fd0; border-top-left-radius: 4px; border-top-right-radius: 4px; }
QFrame[role="cardTitle"]:disabled { background: #8b98ad; }
QFrame[role="cardTitle"] QLabel { color: white; font-weight: bold; }
QFrame[role="cardTitle"] QToolButton { color: white; border: none; border-radius: 3px; padding: 3px; }
QFrame[role="cardTitle"] QToolButton:hover { background: #5a8fe0; }
QLabel[role="titleIcon"] { background: white; border-radius: 3px; padding: 1px; }
QFrame[role="rule"] { background: #cfd5de; }

QGroupBox { border: none; margin: 0; padding: 0; }
QTabWidget QGroupBox[role="page"] { padding: 8px; }
QGroupBox[role="box"], QGroupBox[role="titledBox"] { border: 1px solid #cfd5de; border-radius: 4px; padding: 8px; }
QGroupBox[role="titledBox"] { margin-top: 8px; padding-top: 12px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 4px; color: #1d4f9c; }
QGroupBox::title:disabled { color: #969eaa; }

QLineEdit[role="selector"], QLineEdit[role="activeSelector"] {
    border: 1px solid #b4bcc8; border-radius: 2px; padding: 2px; background: white; }
QLineEdit[role="activeSelector"] { background: #2f6fd0; border-color: #1d4f9c; color: white; }
QLineEdit[role="selector"]:disabled { background: #eceef2; border-color: #cfd5de; color: #969eaa; }
QLineEdit[role="activeSelector"]:disabled { background: #d6e2f6; border: 2px dashed #2f6fd0; padding: 1px; color: #1d4f9c; }

QLineEdit[role="refused"], QAbstractSpinBox[role="refused"] {
    background: #fdecea; border: 2px solid #b3261e; border-radius: 2px; padding: 1px; }
QLineEdit[role="readOnly"], QAbstractSpinBox[role="readOnly"] {
    background: #eceef2; border: 1px solid #cfd5de; border-radius: 2px; padding: 2px; }

QToolButton[role="iconButton"] { background: white; border: 1px solid #cfd5de; border-radius: 4px; padding: 1px; }
QToolButton[role="iconButton"]:hover, QToolButton[role="iconButton"]:focus { border-color: #2f6fd0; }
QToolButton[role="iconButton"]:checked { background: #cddcf6; border: 2px solid #2f6fd0; padding: 0; }

QPushButton { background: white; border: 1px solid #b4bcc8; border-radius: 4px; padding: 4px 10px; }
QPushButton:hover, QPushButton:focus { border-color: #2f6fd0; outline: none; }
QPushButton:pressed { background: #cddcf6; }
QPushButton[role="answer"], QPushButton[role="default"] { min-width: 52px; }
QPushButton[role="default"] { background: #2f6fd0; border-color: #1d4f9c; color: white; }
QPushButton[role="default"]:pressed { background: #1d4f9c; }
QPushButton:disabled, QPushButton[role="default"]:disabled { background: #eceef2; border-color: #cfd5de; color: #969eaa; }
)";

} // namespace

// The palette serves what the sheet has no rule for, and code that asks a widget for its colours.
void Theme::Apply(QApplication& application)
{
    // Fusion is drawn by Qt itself from the palette, so the colours set below take effect whatever
    // the desktop's own style is.
    QApplication::setStyle("Fusion");
    QFont font("DejaVu Sans");
    // In pixels, as the sizes in the style sheet are, so the text does not grow with the screen's
    // resolution while the boxes around it stay.
    font.setPixelSize(12);
    QApplication::setFont(font);

    // Qt derives the remaining colours from these two, the button's and the window's; the calls
    // below replace some of them, so they have to come after.
    QPalette palette(QColor(250, 251, 252), QColor(244, 246, 249));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Without a group this sets the colour for all groups, the disabled one included, so the
        // muted colour must follow it.
        palette.setColor(role, kInk);
        palette.setColor(QPalette::Disabled, role, kMuted);
    }
    palette.setColor(QPalette::Highlight, kBlue);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // The same grey as #eceef2 in the style sheet.
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(236, 238, 242));
    QApplication::setPalette(palette);
    application.setStyleSheet(kStyleSheet);
}

// May be called again and again as a widget's use changes: the same role returns at once, without
// the cost of styling. The text is copied into the property, so the pointer need not outlive the
// call.
void Theme::SetRole(QWidget& widget, const char* role)
{
    if (widget.property("role").toString() == role)
        return;
    widget.setProperty("role", role);
    // Rules that select on a property are matched when a widget is polished; without this pair it
    // would keep the look of its former role.
    widget.style()->unpolish(&widget);
    widget.style()->polish(&widget);
    // Lets the widget react to its new borders and padding, which may change its size. It is
    // delivered before sendEvent returns, so an event on the stack will do.
    QEvent restyled(QEvent::StyleChange);
    QApplication::sendEvent(&widget, &restyled);
}
