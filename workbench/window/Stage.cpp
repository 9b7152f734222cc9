/*
 * Shows the workbench's viewer across the whole stage and the host's windows as cards above it.
 * Refresh mirrors both into views, then Arrange sizes and places them: panels on a shelf from the
 * top right, messages in a cascade, and cards that were dragged where they are.
 */
#include "workbench/window/Stage.h"

#include "platform/dialog/ZOLDlgWindow.h"
#include "platform/dialog/host/ZOLDialogHost.h"
#include "platform/editor/viewer/ZOLViewer.h"
#include "workbench/user/Workbench.h"
#include "workbench/window/PanelCard.h"

namespace {

constexpr int kGap = 12;

/// Hands out places from the top right corner downwards, then in the next column to the left.
class Shelf
{
public:
    explicit Shelf(const QRect& room) : _Room(room), _Right(room.right() + 1), _Left(_Right), _Top(room.top()) {}

    QPoint Place(QSize size)
    {
        // QRect's bottom is its last row, hence the 1. In a room from 12 to 611, a first card 300
        // high leaves _Top at 324; a second would end at 624, past 612, and starts a new column.
        if (_Top + size.height() > _Room.bottom() + 1) {
            _Right = _Left - kGap;
            _Top = _Room.top();
        }
        const QPoint place(std::max(_Right - size.width(), _Room.left()), _Top);
        _Left = std::min(_Left, place.x());
        _Top += size.height() + kGap;
        return place;
    }

private:
    QRect _Room;
    int _Right;
    int _Left;
    int _Top;
};

} // namespace

Stage::Stage(const Workbench& workbench, Driver& driver, QWidget* parent)
    : QWidget(parent), _Workbench(workbench), _Driver(driver)
{
    resize(Workbench::kViewWidth, Workbench::kViewHeight);
}

void Stage::Refresh()
{
    _Viewer.Mirror(_Workbench.IsOpen() ? std::vector<ZOLDialog*>{&_Workbench.Viewer()} : std::vector<ZOLDialog*>{},
                   _Driver, this);
    const std::vector<ZOLDlgWindow*> windows = ZOLDialogHost::GetWindows();
    const bool otherWindows = _Cards.Mirror({windows.begin(), windows.end()}, _Driver, this);
    Arrange();
    if (otherWindows && !windows.empty())
        _Cards.All().back()->Widget()->setFocus();
}

void Stage::Arrange()
{
    for (ControlView* viewer : _Viewer.All()) {
        viewer->Widget()->setGeometry(rect());
        viewer->Widget()->lower();
        viewer->Widget()->show();
    }

    const QRect room = rect().adjusted(kGap, kGap, -kGap, -kGap);
    Shelf shelf(room);
    // Each message shifts this point before it is centred on it: on a stage of 1000 by 600 the
    // first lies at (412, 252), the next at (424, 264).
    QPoint middle(width() * 2 / 5, height() * 2 / 5);
    for (ControlView* view : _Cards.All()) {
        auto* card = static_cast<PanelCard*>(view);
        // Sizing comes first, as both ways of placing need the final size.
        card->FitInto(room.size());
        if (!card->WasMoved())
            card->move(card->IsMessage() ? (middle += {kGap, kGap}) - card->rect().center()
                                         : shelf.Place(card->size()));
        card->show();
    }
}
