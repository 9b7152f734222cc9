/*
 * Builds a card out of a title bar, a scrolled body and a row of buttons, and fills it from a
 * control description. The constructor makes the fixed parts once; Show then sets texts, icons and
 * visibility and mirrors the contents and buttons. FitInto measures what Show left behind, so it
 * has to run after it. Dragging by the title moves the card within its parent and marks it as
 * moved, while closing and entering are posted as user actions.
 */
#include "workbench/window/PanelCard.h"

#include "workbench/user/User.h"
#include "workbench/window/Theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace {

constexpr int kPadding = 12;
constexpr int kTitleHeight = 32;
constexpr int kLeastWidth = 280;
constexpr int kMessageWidth = 340;

/// Qt measures nested layouts lazily, one level for each turn of its event loop; the card needs its size now.
void MeasureNow(QWidget& widget)
{
    // Polishing comes first, as a style can change the fonts and margins that the size hints are
    // made of.
    widget.ensurePolished();
    // Children go before their parent, so that the parent's layout, once invalidated, adds up
    // fresh hints.
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        MeasureNow(*child);
    if (widget.layout()) {
        widget.layout()->invalidate();
        widget.updateGeometry();
    }
}

} // namespace

PanelCard::PanelCard(ZOLDialog& window, Driver& driver, QWidget* parent) : ViewOn(window, driver, parent)
{
    Theme::SetRole(*this, "card");
    setFocusPolicy(Qt::ClickFocus);

    _Scroller = new QScrollArea(this);
    _Scroller->setFrameShape(NoFrame);
    _Scroller->setWidgetResizable(true);
    _Scroller->setFocusPolicy(Qt::NoFocus);
    // The body is made without a parent; the scroll area takes ownership of it here.
    _Scroller->setWidget(MakeBody());

    _ButtonRow = new QWidget(this);
    auto* buttons = new QHBoxLayout(_ButtonRow);
    buttons->setContentsMargins(kPadding, 0, kPadding, kPadding);
    buttons->setAlignment(Qt::AlignRight);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(MakeTitleBar());
    // Only the scroller stretches, so the title and the buttons keep their height when the card is
    // cut down to the room.
    column->addWidget(_Scroller, 1);
    column->addWidget(_ButtonRow);
}

QWidget* PanelCard::MakeTitleBar()
{
    auto* bar = new QFrame(this);
    Theme::SetRole(*bar, "cardTitle");
    bar->setFixedHeight(kTitleHeight);
    _TitleIcon = new QLabel(bar);
    Theme::SetRole(*_TitleIcon, "titleIcon");
    _Title = new QLabel(bar);
    _Title->setTextFormat(Qt::PlainText);
    auto* close = new QToolButton(bar);
    close->setText("✕");
    close->setFocusPolicy(Qt::NoFocus);
    connect(close, &QToolButton::clicked, this, [this] { Post(ZOLUserAction::Close()); });

    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(kPadding, 0, 4, 0);
    row->addWidget(_TitleIcon, 0, Qt::AlignVCenter);
    row->addWidget(_Title, 1);
    row->addWidget(close);
    return bar;
}

QWidget* PanelCard::MakeBody()
{
    auto* body = new QWidget;
    _Symbol = new QLabel(body);
    _Text = new QLabel(body);
    _Text->setTextFormat(Qt::PlainText);
    _Text->setWordWrap(true);
    _Text->setFixedWidth(kMessageWidth);
    _Grid = new ControlGrid(body);

    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    row->setSpacing(kPadding);
    row->addWidget(_Symbol, 0, Qt::AlignTop);
    row->addWidget(_Text);
    row->addWidget(_Grid, 1);
    return body;
}

void PanelCard::Show(const ZOLControlDescription& description)
{
    constexpr int kSymbolSize = 32;
    // Any text makes the card a message: its icon then goes large beside the text instead of small
    // into the title.
    _IsMessage = !description.text.IsEmpty();
    _Title->setText(ToQt(description.title));
    const QIcon icon = Theme::Icon(description.icon);
    _TitleIcon->setPixmap(icon.pixmap(Theme::kIconSize));
    _TitleIcon->setVisible(!_IsMessage && !icon.isNull());
    _Symbol->setPixmap(icon.pixmap(kSymbolSize));
    _Symbol->setVisible(_IsMessage && !icon.isNull());
    _Text->setText(ToQt(description.text));
    _Text->setVisible(_IsMessage);

    const ZOLControlLayout contents = Control()->GetLayout();
    _Grid->Mirror(contents, _Driver);
    _Grid->setVisible(!contents.cells.empty());
    ShowButtons(description);
}

void PanelCard::ShowButtons(const ZOLControlDescription& description)
{
    const bool changed = _Buttons.Mirror(description.buttons, _Driver, _ButtonRow);
    _ButtonRow->setVisible(!description.buttons.empty());
    for (ControlView* button : _Buttons.All()) {
        Theme::SetRole(*button->Widget(), button->Control() == description.defaultButton ? "default" : "answer");
        // Taking out and appending each button in turn leaves the layout in the order of All():
        // from A B C it passes through B C A and C A B back to A B C.
        if (changed) {
            _ButtonRow->layout()->removeWidget(button->Widget());
            _ButtonRow->layout()->addWidget(button->Widget());
            button->Widget()->show();
        }
    }
}

void PanelCard::FitInto(QSize room)
{
    MeasureNow(*this);
    const QWidget& body = *_Scroller->widget();
    // isHidden tells whether the row itself was hidden, even while the card is not on screen yet;
    // isVisible would be false then.
    const QSize buttons = _ButtonRow->isHidden() ? QSize(0, 0) : _ButtonRow->sizeHint();
    const int bodyWidth =
        std::max({body.sizeHint().width(), buttons.width(), _Title->sizeHint().width() + 50, kLeastWidth});
    // Wrapped text gets its height from its width, so the width has to be settled first.
    const int bodyHeight = body.hasHeightForWidth() ? body.heightForWidth(bodyWidth) : body.sizeHint().height();

    QSize wanted(bodyWidth + 2 * frameWidth(), kTitleHeight + bodyHeight + buttons.height() + 2 * frameWidth());
    // The body can shrink to its least height before it scrolls. With 32 of title, a body of 500
    // that can shrink to 400 and neither buttons nor frame, a room of 450 needs no bar, but one of
    // 420 does, and the card is widened so that the bar takes nothing from the contents.
    if (wanted.height() - (bodyHeight - body.minimumSizeHint().height()) > room.height())
        wanted.rwidth() += _Scroller->verticalScrollBar()->sizeHint().width();
    setFixedSize(wanted.boundedTo(room));
}

void PanelCard::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && event->pos().y() < kTitleHeight)
        _Grip = event->pos();
}

void PanelCard::mouseMoveEvent(QMouseEvent* event)
{
    if (!_Grip)
        return;
    // The gripped point stays under the pointer: a card at (100, 50) gripped at (20, 10), with the
    // pointer now at (25, 12) in it, goes to (105, 52).
    const QPoint wanted = mapToParent(event->pos() - *_Grip);
    // The inner max keeps the bounds in order when the parent is smaller than the card. Downwards
    // only the title has to stay inside, so that the card can be gripped again.
    move(std::clamp(wanted.x(), 0, std::max(0, parentWidget()->width() - width())),
         std::clamp(wanted.y(), 0, std::max(0, parentWidget()->height() - kTitleHeight)));
    _WasMoved = true;
}

void PanelCard::mouseReleaseEvent(QMouseEvent*)
{
    _Grip.reset();
}

void PanelCard::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return event->ignore();
    // The action holds the window weakly, so that waiting for its turn does not keep a closed
    // window alive.
    _Driver.Post([window = ZOLSysWeakRef(Control())](User& user) { user.Enter(window.Get()); });
}
