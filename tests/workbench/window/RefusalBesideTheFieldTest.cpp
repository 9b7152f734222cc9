// Why a field kept its value is read beside the field, without hovering, until the next action; and it takes room of
// its own rather than lying over the other controls.

#include "tests/workbench/window/PersonAtTheWindow.h"

#include "workbench/window/PanelCard.h"

#include <map>

namespace {

class RefusalBesideTheField : public PersonAtTheWindow
{
protected:
    QWidget* NoteOf(std::string_view field) const
    {
        auto* view = dynamic_cast<ControlView*>(&WidgetOf(field));
        return view ? view->Note() : nullptr;
    }

    /// The widgets of the other controls of the panel that shows the field.
    static std::vector<QWidget*> OthersAround(const QWidget& field)
    {
        QWidget* card = field.parentWidget();
        while (card && !dynamic_cast<PanelCard*>(card))
            card = card->parentWidget();
        if (!card)
            return {};
        std::vector<QWidget*> others;
        for (QWidget* widget : card->findChildren<QWidget*>()) {
            const bool aroundTheField = widget == &field || widget->isAncestorOf(&field);
            if (dynamic_cast<ControlView*>(widget) && widget->isVisible() && !aroundTheField)
                others.push_back(widget);
        }
        return others;
    }

    static QRect PlaceOf(const QWidget& widget) { return {widget.mapTo(widget.window(), QPoint()), widget.size()}; }
};

TEST_F(RefusalBesideTheField, ShowsUnderItAndLeavesTheOtherControlsClear)
{
    struct Case
    {
        const char* command;
        const char* pick;
        const char* field;
        const char* typed;
    };
    for (const Case& refused : {Case{"Offset", "Point.3", "Length", "10mm5"}, Case{"Point", "", "XParmCtrl", "5deg"}}) {
        SCOPED_TRACE(refused.command);
        Start(refused.command);
        if (*refused.pick)
            PickInTree(refused.pick);
        std::map<const QWidget*, QRect> before;
        for (const QWidget* other : OthersAround(WidgetOf(refused.field)))
            before[other] = PlaceOf(*other);
        TypeOver(refused.field, refused.typed);
        Key(Qt::Key_Return);

        QWidget* note = NoteOf(refused.field);
        ASSERT_NE(note, nullptr);
        const std::string why = user.Control(refused.field).GetActionTarget()->Describe().refusal.Std();
        ASSERT_FALSE(why.empty());
        EXPECT_TRUE(note->isVisible());
        EXPECT_EQ(static_cast<QLabel*>(note)->text().toStdString(), why);

        const QWidget& field = WidgetOf(refused.field);
        const QRect noteRect = PlaceOf(*note), fieldRect = PlaceOf(field);
        EXPECT_GE(noteRect.top(), fieldRect.bottom()) << "the note is under its field";
        EXPECT_LE(noteRect.left(), fieldRect.left() + fieldRect.width() / 2) << "the note starts beside its field";
        for (const QWidget* other : OthersAround(field)) {
            const std::string name = other->objectName().toStdString();
            EXPECT_FALSE(noteRect.intersects(PlaceOf(*other))) << "the note lies over " << name;
            // What stands level with the field, such as its caption, stays there; what is below makes room.
            if (before.contains(other) && before[other].top() <= fieldRect.bottom()) {
                EXPECT_EQ(PlaceOf(*other).top(), before[other].top()) << name << " has moved";
            }
        }

        // A value that is taken, confirmed by leaving the field, is the next action.
        TypeOver(refused.field, "20mm");
        Key(Qt::Key_Tab);
        ASSERT_EQ(user.CommandCount(), 1);
        EXPECT_FALSE(note->isVisible()) << "the next action has done with the refusal";
        window.Post(&User::Cancel);
        Settle();
    }
}

} // namespace
