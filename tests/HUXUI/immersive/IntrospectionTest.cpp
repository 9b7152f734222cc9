/*
 * Exercises the descriptions through which a host creates panel widgets. A builder, found by class
 * name or made by its factory function, hands out a meta class, and that meta class creates the
 * widget, binds handlers to it and reads or sets its properties. The tests use these entries
 * without a dialog around the widget, then check the events and log lines that result.
 */
#include "PanelTest.h"

#include "immersive/ZOLGuiExplicitEditor.h"
#include "immersive/ZOLGuiVIDPanelIntrospection.h"
#include "immersive/ZOLHUXUIPointPanelVidWidget.h"

#include "platform/core/ZOLDictionary.h"
#include "platform/immersive/ZOLSYPMetaClassBuilder.h"

namespace {

using Introspection = PanelTest;

TEST_F(Introspection, TheHostCanMakeEachWidgetAndBindItsHandlers)
{
    const struct
    {
        std::string widget;
        size_t handlers;
        size_t properties;
    } cases[] = {
        {"ZOLHUXUICylinderPanelVidWidget", 2, 0}, {"ZOLHUXUIExtrudePanelVidWidget", 4, 0},
        {"ZOLHUXUILinePanelVidWidget", 19, 1},    {"ZOLHUXUIPointPanelVidWidget", 18, 1},
        {"ZOLGuiExplicitEditor", 3, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.widget);
        // The class name is put together at run time, "ZOLGuiExplicitEditor" +
        // "SYPMetaClassBuilder" for the last row, so a renamed builder fails here and not at
        // compile time.
        const ZOLVar<ZOLSYPMetaClassBuilder> builder = ZOLCreateByName(row.widget + "SYPMetaClassBuilder");
        const ZOLSYPMetaClass& described = builder->GetSYPMetaClass();
        const ZOLBaseUnknown_var widget = Adopt(described.create());
        EXPECT_EQ(widget->IsA(), row.widget);
        EXPECT_EQ(described.handlers.size(), row.handlers);
        EXPECT_EQ(described.properties.size(), row.properties);

        // None of them needs the parts of a template.
        for (const auto& handler : described.handlers)
            Adopt(handler.create(widget.Get()))->Invoke(nullptr, nullptr);
    }
}

TEST_F(Introspection, TheHostChoosesAPointTypeThroughItsProperty)
{
    using Widget = ZOLHUXUIPointPanelVidWidget;
    const auto widget = MakeComponent<Widget>(nullptr);
    Widget::Type type = Widget::Type::Coordinates;
    Widget::Type next = Widget::kNoType;
    widget->BuildPanel(type, next);
    // Listening starts after BuildPanel, so the single event expected below can come only from
    // setting the property.
    Listen(*widget.Get(), {Widget::OnPointPlanarClick()});

    const auto builder = Adopt(fctCreateZOLHUXUIPointPanelVidWidgetSYPMetaClassBuilder());
    const auto& property = builder->GetSYPMetaClass().properties.front();
    property.set(widget.Get(), 2);
    EXPECT_STREQ(property.name, "SelectIndex");
    EXPECT_EQ(property.get(widget.Get()), 2);
    EXPECT_EQ(TakeEvents(), "OnPointPlanarClick");
}

TEST_F(Introspection, AHandlerIsBoundOnlyToAWidgetOfItsOwnClass)
{
    const auto builder = Adopt(fctCreateZOLHUXUICylinderPanelVidWidgetSYPMetaClassBuilder());
    const ZOLSYPMetaClass& cylinder = builder->GetSYPMetaClass();
    const auto& bind = cylinder.handlers.front().create;

    EXPECT_TRUE(Adopt(bind(Adopt(cylinder.create()).Get())));
    EXPECT_EQ(bind(MakeComponent<ZOLGuiExplicitEditor>().Get()), nullptr);
    EXPECT_EQ(bind(nullptr), nullptr);

    // The successful bind logs nothing. Each refused one returns null and adds one line, in call
    // order: first the widget of another class, then the null argument.
    const std::vector<std::string> log = TakeLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_PRED2(Contains, log[0], "ZOLHUXUICylinderPanelVidWidgetSYPIntro");
    EXPECT_FALSE(Contains(log[0], "i_pObj"));
    EXPECT_PRED2(Contains, log[1], "i_pObj");
}

} // namespace
