/*
 * Lets a test stand in for the command of a panel. Listen attaches one recorder to chosen events
 * of a widget, and TakeEvents hands over the names in the order heard and empties the record, so a
 * test calls it before a step as well as after. The remaining helpers ask a field for its state or
 * set up an axis system.
 */
#pragma once

#include "platform/immersive/ZOLVidCtl.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLIMf3DAxisSystem.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/immersive/ZOLBvkVidSelector.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "tests/support/WorkbenchTest.h"

/// For an immersive panel on its own: the test plays the command, and hears the widget's events.
class PanelTest : public WorkbenchTest
{
protected:
    /// The names of the events heard since the last call, separated by blanks.
    std::string TakeEvents() { return std::exchange(_Listener.heard, {}); }

    // Handlers add up: a second call widens what is heard. They point to the fixture's own
    // recorder, so the widget must not throw to them once the fixture is gone.
    void Listen(ZOLVidWidget& widget, std::initializer_list<ZOLSYPEvent*> events)
    {
        using Handler = ZOLSYPWRefMethEventHandler<Listener>;
        for (ZOLSYPEvent* event : events)
            widget.AddHandler(event, MakeComponent<Handler>(&_Listener, &Listener::Hear).Get());
    }

    bool HasFocus(const char* field) const
    {
        return ZOLSysDynamicCast<ZOLBvkVidSelector>(&user.Control(field))->GetHasFocus();
    }

    bool CanTypeIn(const char* field) const
    {
        // A field can be enabled for picking and yet refuse typing, so both conditions are needed.
        return user.IsEnabled(field) && !user.Control(field).GetActionTarget()->Describe().readOnly;
    }

    bool MenuOffers(const char* field, const char* item)
    {
        user.OpenMenu(field);
        const std::vector<std::string> items = user.MenuIds();
        user.DismissMenu();
        return std::ranges::count(items, item) > 0;
    }

    /// Turned by a quarter about Z.
    static ZOLIMf3DAxisSystem_var AddAxisSystem(const ZOLMathPoint& origin, bool current)
    {
        const ZOLIMf3DAxisSystemManager_var manager = ZOLIContainer::GetCurrent();
        const ZOLIMf3DAxisSystem_var axisSystem = manager->CreateAxisSystem({origin, ZOLMathJ, -ZOLMathI, ZOLMathK});
        if (current)
            manager->SetCurrentAxisSystem(axisSystem);
        return axisSystem;
    }

    ZOLIHUXFactory_var factory = QuillonServices::GetCurrentHUXFactory();

private:
    struct Listener : ZOLBaseUnknown
    {
        void Hear(ZOLBaseUnknown*, ZOLSYPEventArgs* arguments)
        {
            // The blank goes between names only, so a single event compares equal to its bare
            // name.
            heard += (heard.empty() ? "" : " ") + arguments->GetEvent()->name.Std();
        }

        std::string heard;
    };

    Listener _Listener;
};
