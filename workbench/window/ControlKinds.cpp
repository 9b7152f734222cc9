// A view for each kind of control. Windows and viewers have files of their own.

#include "platform/dialog/host/ZOLDialogHost.h"
#include "workbench/user/ControlSearch.h"
#include "workbench/user/User.h"
#include "workbench/window/ControlView.h"
#include "workbench/window/PanelCard.h"
#include "workbench/window/Theme.h"
#include "workbench/window/ViewerView.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace {

constexpr int kFieldCharacters = 14;

// An estimate from the average character: at 7 pixels each, 14 characters give 7 * 14 + 16 = 114.
int WidthOfCharacters(const QWidget& widget, int characters)
{
    constexpr int kPadding = 16;
    return widget.fontMetrics().averageCharWidth() * characters + kPadding;
}

// The first column width, counted in characters, wins when it is positive; otherwise the caller's
// default holds.
int FieldWidth(const QWidget& widget, const ZOLControlDescription& description, int characters = kFieldCharacters)
{
    const bool given = !description.columnWidths.empty() && description.columnWidths.front() > 0;
    return WidthOfCharacters(widget, given ? description.columnWidths.front() : characters);
}

QStringList ToQtList(const std::vector<ZOLUnicodeString>& texts)
{
    QStringList list;
    for (const ZOLUnicodeString& text : texts)
        list << ToQt(text);
    return list;
}

// -1 stands for no selection, which a combo box shows as an empty field.
int FirstSelected(const ZOLControlDescription& description)
{
    return description.selection.empty() ? -1 : description.selection.front();
}

// Shows a frame by mirroring its layout into a grid of child views, again at each update. It also
// serves the kinds that have no view of their own.
class FrameView : public ViewOn<QGroupBox>
{
public:
    FrameView(ZOLDialog& control, Driver& driver, QWidget* parent) : ViewOn(control, driver, parent)
    {
        auto* box = new QVBoxLayout(this);
        box->setContentsMargins({});
        box->addWidget(_Grid);
    }

    QWidget* Note() override { return _Grid->RisingNote(); }

private:
    void Show(const ZOLControlDescription& description) override
    {
        // Set before the role is chosen below, which reads the title back.
        setTitle(description.bordered ? ToCaption(description.title) : QString());
        // The parent is used unchecked, so a frame view needs a control that has one.
        const bool isPage = Control()->GetParent()->GetKind() == ZOLControlKind::Tabs;
        const char* border = title().isEmpty() ? "box" : "titledBox";
        Theme::SetRole(*this, description.bordered ? border : isPage ? "page" : "");
        // A frame that only wraps a row, as a parameter's does, has no edge for its field's note to keep inside.
        _Grid->LetNotesRise(!description.bordered && !isPage);
        _Grid->Mirror(Control()->GetLayout(), _Driver);
    }

    ControlGrid* _Grid = new ControlGrid(this);
};

// Turns a change of page by the user into a Select action, and takes the current page from the
// control.
class TabsView : public ViewOn<QTabWidget>
{
public:
    TabsView(ZOLDialog& control, Driver& driver, QWidget* parent) : ViewOn(control, driver, parent)
    {
        connect(this, &QTabWidget::currentChanged, this, [this](int page) { Post(ZOLUserAction::Select({page})); });
    }

    // Removing the pages makes Qt announce new current pages, and these must not be posted as the
    // user's choices while the view goes away.
    ~TabsView() override { blockSignals(true); }

private:
    void Show(const ZOLControlDescription& description) override
    {
        // Clearing, adding and choosing pages all emit currentChanged, which would come back as
        // actions of the user.
        const QSignalBlocker quiet(this);
        if (_Pages.Mirror(ControlsOf(Control()->GetLayout()), _Driver, this)) {
            // This takes the pages out of the tabs without deleting them, so the same widgets can
            // be added again in their new order.
            clear();
            for (ControlView* page : _Pages.All())
                addTab(page->Widget(), ToCaption(page->Control()->GetTitle()));
        }
        setCurrentIndex(FirstSelected(description));
    }

    ChildViews _Pages;
};

class LabelView : public ViewOn<QLabel>
{
public:
    using ViewOn::ViewOn;

private:
    void Show(const ZOLControlDescription& description) override
    {
        // Otherwise Qt would guess, and a title that looks like markup would lose its tags.
        setTextFormat(Qt::PlainText);
        Theme::SetRole(*this, description.heading ? "heading" : "");
        const QIcon icon = Theme::Icon(description.icon);
        // The icon shows only when there is no title; with both, the text wins.
        if (description.title.IsEmpty() && !icon.isNull())
            setPixmap(icon.pixmap(Theme::kIconSize));
        else
            setText(ToQt(description.title));
    }
};

// A line with an optional heading before it. The line takes all the spare width, and so the whole
// row when the heading is hidden.
class SeparatorView : public ViewOn<QWidget>
{
public:
    SeparatorView(ZOLDialog& control, Driver& driver, QWidget* parent) : ViewOn(control, driver, parent)
    {
        auto* line = new QFrame(this);
        line->setFixedHeight(1);
        Theme::SetRole(*line, "rule");
        Theme::SetRole(*_Title, "heading");
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 4, 0, 2);
        row->addWidget(_Title);
        row->addWidget(line, 1);
    }

private:
    void Show(const ZOLControlDescription& description) override
    {
        _Title->setText(ToQt(description.title));
        _Title->setVisible(!description.title.IsEmpty());
    }

    QLabel* _Title = new QLabel(this);
};

// Shared by push, check and radio buttons. A click only sends an action; whether the button looks
// checked is set by Show, from the control.
template <class QtButton>
class ButtonView : public ViewOn<QtButton>
{
public:
    ButtonView(ZOLDialog& control, Driver& driver, QWidget* parent) : ViewOn<QtButton>(control, driver, parent)
    {
        // Which radio buttons exclude each other is the platform's business.
        this->setAutoExclusive(false);
        this->connect(this, &QAbstractButton::clicked, this, [this] { Click(); });
    }

protected:
    // Qt would switch the check mark by itself at a click, even when the control does not follow.
    void nextCheckState() override {}

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // This is where Qt emits clicked, so Click posts its step before the one below clears the
        // hold; the other way round, a held click would go through.
        QtButton::mouseReleaseEvent(event);
        // A press let go of off the button is no click, and holds back no later one.
        this->_Driver.Post([&driver = this->_Driver](User&) { driver.heldButton = {}; });
    }

    void Show(const ZOLControlDescription& description) override
    {
        this->setIcon(Theme::Icon(description.icon));
        this->setText(ToCaption(description.title));
        // Emits toggled but not clicked, so an update is not taken for a click.
        this->setChecked(description.checked);
    }

private:
    void Click()
    {
        // The step may run after this view is gone, so it holds the driver and a weak reference to
        // the button, not the view.
        this->_Driver.Post([&driver = this->_Driver, button = ZOLSysWeakRef(this->Control())](User& user) {
            // The hold is used up by whichever click comes first. If OK is held, its first click
            // is dropped and its second goes on; a click on another button goes on at once.
            const bool held = std::exchange(driver.heldButton, {}).Get() == button.Get();
            if (button && !held)
                user.Act(*button.Get(), ZOLUserAction::Click());
        });
    }
};

/// A button that is only its icon, and looks pressed while it is on.
class IconButtonView : public ButtonView<QToolButton>
{
public:
    IconButtonView(ZOLDialog& control, Driver& driver, QWidget* parent) : ButtonView(control, driver, parent)
    {
        // A tool button is not checkable by default, and setChecked would then do nothing.
        setCheckable(true);
        setIconSize({Theme::kLargeIconSize, Theme::kLargeIconSize});
        Theme::SetRole(*this, "iconButton");
    }

private:
    void Show(const ZOLControlDescription& description) override
    {
        ButtonView::Show(description);
        // Qt draws only the icon here, so without a help text the tooltip is where the title can
        // be read.
        if (description.help.IsEmpty())
            setToolTip(ToQt(description.title));
    }
};

/// What editors and spinners share: the text is the control's, except while the user is changing it.
template <class QtWidget>
class TextView : public ViewOn<QtWidget>
{
public:
    // The note is a child of the field's parent, so that it can stand beside the field instead of
    // inside it.
    TextView(ZOLDialog& control, Driver& driver, QWidget* parent)
        : ViewOn<QtWidget>(control, driver, parent), _Note(new QLabel(parent))
    {
        _Note->setObjectName(this->objectName() + "Refusal");
        _Note->setTextFormat(Qt::PlainText);
        _Note->setWordWrap(true);
        // It takes the width that the panel has, rather than widening it while it shows.
        _Note->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        _Note->hide();
        Theme::SetRole(*_Note, "refusalNote");
    }
    // The parent owns the note and would keep it after the field is gone. If the parent has
    // already deleted it, the pointer is null and this does nothing.
    ~TextView() override { delete _Note; }

    // The width comes from the last Show and is 0 before the first. It is also the minimum, so a
    // layout does not squeeze the field.
    QSize sizeHint() const override { return {_Width, QtWidget::sizeHint().height()}; }
    QSize minimumSizeHint() const override { return sizeHint(); }
    QWidget* Note() override { return _Note; }

protected:
    // The line edit that holds the text: the editor itself, or the one inside a spin box. Its
    // modified flag marks text that the user has typed and not yet confirmed.
    virtual QLineEdit& Field() = 0;

    void ConfirmText()
    {
        if (!Field().isModified())
            return;
        // Cleared before posting, so that one typing is sent once: after Enter, the loss of the
        // keyboard finds nothing more to confirm.
        Field().setModified(false);
        this->Post(ZOLUserAction::Type(Field().text().toStdString()));
    }

    void Show(const ZOLControlDescription& description) override
    {
        _Width = FieldWidth(*this, description);
        // Why the field kept its value is read where one looks, until the next action.
        if (_Note) {
            _Note->setText(ToQt(description.refusal));
            _Note->setVisible(!description.refusal.IsEmpty());
        }
        this->setReadOnly(description.readOnly);
        // Typed text is left alone until it is confirmed or dropped. Equal text is not set again
        // either, as that would move the caret.
        if (!Field().isModified() && Field().text() != ToQt(description.text))
            Field().setText(ToQt(description.text));
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        // Read first, because ConfirmText clears the flag.
        const bool typed = Field().isModified();
        ConfirmText();
        // Only a mouse press brings a click along with it; reaching a button by Tab leaves nothing
        // to hold. The check is posted after the text, whose refusal it looks for.
        if (typed && event->reason() == Qt::MouseFocusReason)
            HoldTheClickIfRefused();
        QtWidget::focusOutEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // The key is not passed on here: the accepting is posted after the text, and depends on
        // how that fares. Enter in an untouched field takes Qt's usual way.
        if (enter && Field().isModified())
            return ConfirmAndAccept();
        // Drops what was typed, so that losing the keyboard later does not send it.
        if (event->key() == Qt::Key_Escape)
            Field().setModified(false);
        QtWidget::keyPressEvent(event);
    }

private:
    /// The push button whose press took the keyboard, and so confirmed the text, must not go on with the old value
    /// when the text is refused: its click is held while the user reads why, and the keyboard comes back to the field
    /// to type again. Cancel is not held: who cancels wants out.
    void HoldTheClickIfRefused()
    {
        // During a focus-out event Qt already names the widget that receives the keyboard. The
        // cast gives null when that is none or not a control's view.
        const auto* taker = dynamic_cast<const ControlView*>(QApplication::focusWidget());
        if (!taker || !taker->Control() || taker->Control()->GetKind() != ZOLControlKind::PushButton)
            return;
        // Both the button and the field may be gone when the step runs, so both are held weakly
        // and tested.
        this->_Driver.Post([&driver = this->_Driver, button = ZOLSysWeakRef(taker->Control()),
                            field = QPointer<TextView>(this)](User& user) {
            const ZOLDialog* row = button ? button->GetParent() : nullptr;
            // No notice means that the text was taken, and the click may go on. The row's escape
            // button is let through in any case.
            if (user.Notice().empty() || !row || row->Describe().escapeButton == button.Get())
                return;
            driver.heldButton = button;
            if (field) {
                field->setFocus(Qt::OtherFocusReason);
                // With everything selected, the next key replaces the refused text.
                field->Field().selectAll();
            }
        });
    }

    /// A text that the field refuses must not end the command with the old value; the field says why it refuses.
    /// A value that the field shows rounded may not change its text, and is no refusal.
    void ConfirmAndAccept()
    {
        // Taken as a weak reference because the typed value may close the panel, and this view
        // with it.
        const ZOLSysWeakRef<ZOLDialog> field = this->Control();
        ConfirmText();
        this->_Driver.Post([field](User& user) {
            if (field && user.Notice().empty())
                user.Enter(field.Get());
        });
    }

    int _Width = 0;
    /// The grid's, beside the field; the grid may go first.
    QPointer<QLabel> _Note;
};

// A line of text that can also stand for a selection, hence the roles that light it.
class EditorView : public TextView<QLineEdit>
{
public:
    using TextView::TextView;

private:
    QLineEdit& Field() override { return *this; }

    void Show(const ZOLControlDescription& description) override
    {
        TextView::Show(description);
        // The first that applies wins: a refused field is marked as refused even while it is
        // highlighted.
        Theme::SetRole(*this, !description.refusal.IsEmpty() ? "refused"
                              : description.highlighted      ? "activeSelector"
                              : description.readOnly         ? "readOnly"
                                                             : "");
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        TextView::mousePressEvent(event);
        if (event->button() != Qt::LeftButton)
            return;
        // Some editors stand for a selection and want to hear of the click; for the others it only moves the caret.
        _Driver.Post([field = ZOLSysWeakRef(Control())](User&) {
            if (field)
                ZOLDialogHost::Perform(*field.Get(), ZOLUserAction::Click());
        });
    }
};

// Uses Qt's spin box only for its field and arrows; the value and its steps are the control's.
class SpinnerView : public TextView<QAbstractSpinBox>
{
public:
    using TextView::TextView;

private:
    QLineEdit& Field() override { return *lineEdit(); }

    void Show(const ZOLControlDescription& description) override
    {
        TextView::Show(description);
        // A style sheet would draw the arrows of a marked field anew, and badly: it has none while it is marked.
        const bool refused = !description.refusal.IsEmpty();
        setButtonSymbols(description.readOnly || refused ? NoButtons : UpDownArrows);
        Theme::SetRole(*this, refused ? "refused" : description.readOnly ? "readOnly" : "");
    }

    // Both arrows stay enabled while the field can be written, since this widget does not know the
    // control's limits.
    StepEnabled stepEnabled() const override { return isReadOnly() ? StepNone : StepUpEnabled | StepDownEnabled; }

    void stepBy(int steps) override
    {
        // Typed text goes first, so that the step counts from it: with 20 typed over 5, the up
        // arrow sends the text "20" and then a step of 1.
        ConfirmText();
        Post(ZOLUserAction::Step(steps));
    }
};

class ComboView : public ViewOn<QComboBox>
{
public:
    ComboView(ZOLDialog& control, Driver& driver, QWidget* parent) : ViewOn(control, driver, parent)
    {
        setSizeAdjustPolicy(AdjustToContents);
        // Qt emits activated only for the user's choices, not for setCurrentIndex, so Show needs
        // no blocker here.
        connect(this, &QComboBox::activated, this, [this](int line) { Post(ZOLUserAction::Select({line})); });
    }

private:
    void Show(const ZOLControlDescription& description) override
    {
        // Filled again only when the lines differ, so an unchanged list is not rebuilt at each
        // update.
        if (description.lines != _Lines) {
            _Lines = description.lines;
            clear();
            // A combo shows the first column alone; a line without columns becomes an empty entry.
            for (const auto& line : _Lines)
                addItem(ToQtList(line).value(0));
        }
        // Also needed after a refill, since Qt makes the first added entry current by itself.
        setCurrentIndex(FirstSelected(description));
    }

    std::vector<std::vector<ZOLUnicodeString>> _Lines;
};

/// A list of one line is the field of a selector, lit while it waits for a pick.
class SelectorView : public ViewOn<QLineEdit>
{
public:
    SelectorView(ZOLDialog& control, Driver& driver, QWidget* parent) : ViewOn(control, driver, parent)
    {
        setReadOnly(true);
        // Takes the keyboard by a click but is skipped by Tab, as there is nothing to type.
        setFocusPolicy(Qt::ClickFocus);
        setCursor(Qt::PointingHandCursor);
    }

private:
    void Show(const ZOLControlDescription& description) override
    {
        constexpr int kSelectorCharacters = 20;
        setMinimumWidth(FieldWidth(*this, description, kSelectorCharacters));
        setText(description.lines.empty() ? QString() : ToQtList(description.lines.front()).value(0));
        // A text longer than the field then shows its beginning rather than its end.
        setCursorPosition(0);
        Theme::SetRole(*this,
                       description.highlighted || !description.selection.empty() ? "activeSelector" : "selector");
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            Post(ZOLUserAction::Select({0}));
    }

    // Keeps Qt from marking text as the mouse is dragged. The double click is ignored below for
    // the same reason, so the second press of a pair sends nothing.
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void contextMenuEvent(QContextMenuEvent* event) override { AskForMenu(*event, 0); }
};

// A table of lines whose contents, selection and scrolling follow the control. It is filled and
// measured again only when its lines or titles change, and reports selections from mouse and key
// events rather than from Qt's selection signals, which Show would also set off.
class ListView : public ViewOn<QTreeWidget>
{
public:
    ListView(ZOLDialog& control, Driver& driver, QWidget* parent) : ViewOn(control, driver, parent)
    {
        // Applies the style sheet now, so that the fonts and frame measured later are the final
        // ones.
        ensurePolished();
        setRootIsDecorated(false);
        setUniformRowHeights(true);
        setAllColumnsShowFocus(true);
        // The first click's release has already sent the selection, so the control hears Select
        // before Activate.
        connect(this, &QTreeWidget::doubleClicked, this,
                [this](const QModelIndex& cell) { Post(ZOLUserAction::Activate(cell.row())); });
    }

    QSize sizeHint() const override { return _Size; }
    QSize minimumSizeHint() const override { return _Size; }

private:
    void Show(const ZOLControlDescription& description) override
    {
        setSelectionMode(description.multipleSelection ? ExtendedSelection : SingleSelection);
        // The size is invalid until the first fill, which makes that fill happen even for an empty
        // list without titles.
        if (!_Size.isValid() || description.lines != _Lines || description.columnTitles != _Titles)
            Fill(description);
        // The search needs the control's selection in ascending order.
        for (int line = 0; line < topLevelItemCount(); ++line)
            topLevelItem(line)->setSelected(std::ranges::binary_search(description.selection, line));
        // Scrolls only when the control's own first line has changed, so that other updates leave
        // the user's scrolling alone.
        if (std::exchange(_FirstLine, description.firstVisibleLine) != description.firstVisibleLine)
            scrollToItem(topLevelItem(_FirstLine), PositionAtTop);
    }

    void Fill(const ZOLControlDescription& description)
    {
        _Lines = description.lines;
        _Titles = description.columnTitles;
        clear();
        // At least one column, and enough for both titles and first line: no titles and a first
        // line of two texts give two.
        setColumnCount(
            static_cast<int>(std::max({_Titles.size(), _Lines.empty() ? 0 : _Lines[0].size(), std::size_t{1}})));
        setHeaderLabels(ToQtList(_Titles));
        // Also true when there are no titles at all, so such a list has no header.
        setHeaderHidden(std::ranges::all_of(_Titles, &ZOLUnicodeString::IsEmpty));
        for (const auto& line : _Lines)
            addTopLevelItem(new QTreeWidgetItem(ToQtList(line)));
        // Comes last, as it measures the items and header just set.
        Measure(description);
    }

    void Measure(const ZOLControlDescription& description)
    {
        constexpr int kLeastCharacters = 7, kAir = 16, kWidest = 720, kDefaultLines = 5;
        int width = 2 * frameWidth();
        for (int column = 0; column < columnCount(); ++column) {
            const int asked = column < std::ssize(description.columnWidths) ? description.columnWidths[column] : 0;
            const int least = WidthOfCharacters(*this, std::max(asked, kLeastCharacters));
            // The widest of three: the least width, the contents with some air, and the header's
            // title.
            const int needed = std::max({least, sizeHintForColumn(column) + kAir, header()->sectionSizeHint(column)});
            setColumnWidth(column, needed);
            width += needed;
        }
        const int lines = description.visibleLines > 0 ? description.visibleLines : kDefaultLines;
        const int headerHeight = isHeaderHidden() ? 0 : header()->sizeHint().height();
        // Only the view is capped, not its columns: columns of 300 and 500 pixels ask for a width
        // of 720, and the rest is reached by scrolling.
        _Size = {std::min(width, kWidest), headerHeight + lines * Theme::kLineHeight + 2 * frameWidth()};
        // Layouts keep the old size hint until they are told of a new one.
        updateGeometry();
    }

    // Only the user's own changes of the selection are reported, and only once they are complete.
    void ReportSelection()
    {
        std::vector<int> lines;
        for (const QModelIndex& row : selectionModel()->selectedRows())
            lines.push_back(row.row());
        // Qt promises no order for the selected rows, while the selection is searched as a sorted
        // list in Show.
        std::ranges::sort(lines);
        Post(ZOLUserAction::Select(lines));
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Qt's own handling comes first, so that the selection is complete when it is reported.
        ViewOn::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton)
            ReportSelection();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Only keys that move the current cell report a selection.
        const QModelIndex before = currentIndex();
        ViewOn::keyPressEvent(event);
        if (currentIndex() != before)
            ReportSelection();
    }

    void contextMenuEvent(QContextMenuEvent* event) override
    {
        // Off the lines the row is -1 and is passed on as such, while a missing column counts as
        // the first.
        AskForMenu(*event, indexAt(event->pos()).row(), std::max(columnAt(event->pos().x()), 0));
    }

    // What was last filled in, kept for comparison: filling again needlessly would lose the
    // current cell and the scrolling.
    std::vector<std::vector<ZOLUnicodeString>> _Lines;
    std::vector<ZOLUnicodeString> _Titles;
    int _FirstLine = 0;
    QSize _Size;
};

} // namespace

// Picks the view by the control's kind, after the two cases that the kind does not settle: an
// icon-only control of any kind is a button, and a list that is a selector's field is not shown as
// a list. The new view is handed the parent widget.
ControlView* ControlView::Make(ZOLDialog& control, Driver& driver, QWidget* parent)
{
    if (control.Describe().iconOnly)
        return new IconButtonView(control, driver, parent);

    switch (control.GetKind()) {
    case ZOLControlKind::Window:
        return new PanelCard(control, driver, parent);
    case ZOLControlKind::Tabs:
        return new TabsView(control, driver, parent);
    case ZOLControlKind::Label:
        return new LabelView(control, driver, parent);
    case ZOLControlKind::Separator:
        return new SeparatorView(control, driver, parent);
    case ZOLControlKind::PushButton:
        return new ButtonView<QPushButton>(control, driver, parent);
    case ZOLControlKind::CheckButton:
        return new ButtonView<QCheckBox>(control, driver, parent);
    case ZOLControlKind::RadioButton:
        return new ButtonView<QRadioButton>(control, driver, parent);
    case ZOLControlKind::Editor:
        return new EditorView(control, driver, parent);
    case ZOLControlKind::Spinner:
        return new SpinnerView(control, driver, parent);
    case ZOLControlKind::Combo:
        return new ComboView(control, driver, parent);
    case ZOLControlKind::List:
        if (IsSelectorField(control))
            return new SelectorView(control, driver, parent);
        return new ListView(control, driver, parent);
    case ZOLControlKind::Viewer:
        return new ViewerView(control, driver, parent);
    // Named rather than left to a default, so that a compiler can warn when a new kind has no
    // case.
    case ZOLControlKind::Frame:
    case ZOLControlKind::Menu:
        break;
    }
    return new FrameView(control, driver, parent);
}
