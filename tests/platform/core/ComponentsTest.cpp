/*
 * Checks components, the extensions that answer for them through interfaces, and the callbacks
 * between them. Shape is the component; its late type, a name chosen at run time, decides which
 * extensions it finds. ShapeName, ShapeFactory and RoundShape are tied to type names by the table
 * rows beside them, so the tests only create shapes and ask them for handles.
 */
#include "tests/support/CleanTest.h"

#include "platform/core/ZOLEventSubscriber.h"
#include "platform/core/ZOLFactories.h"

class INamed : public ZOLBaseUnknown
{
    ZOL_INTERFACE(INamed, ZOLBaseUnknown);
    virtual std::string Name() const = 0;
};
ZOL_HANDLE(INamed);

class IRound : public ZOLBaseUnknown
{
    ZOL_INTERFACE(IRound, ZOLBaseUnknown);
};
ZOL_HANDLE(IRound);

class Shape : public ZOLEventSubscriber
{
    ZOL_DECLARE_CLASS(Shape);

    // The late type may differ from the C++ class, so one class can play TestShape, TestBlob or a
    // type that nobody extends.
    explicit Shape(const char* type = "TestShape") : _Type(fct_FindMetaObject(type)) {}
    const ZOLMetaClass* GetLateType() const override { return _Type; }

    bool round = false;

private:
    const ZOLMetaClass* _Type;
};
ZOL_IMPLEMENT_CLASS(Shape, ZOLEventSubscriber);

class ShapeName : public INamed
{
    ZOL_DECLARE_CLASS(ShapeName);
    // Asks the component and not the extension, so the answer changes with the shape's late type.
    std::string Name() const override { return GetImpl()->GetLateType()->IsA(); }
};
ZOL_IMPLEMENT_EXTENSION(ShapeName, DataExtension, INamed, "TestShape", "TestBlob");
ZOL_BOA_ROW(INamed, ShapeName);

class ShapeFactory : public ZOLBaseUnknown
{
    ZOL_DECLARE_CLASS(ShapeFactory);

    ZOLStatus CreateInstance(void** object)
    {
        *object = Shape::CreateItself();
        return kOk;
    }
};
// Tied to the class name "Shape" and not to a late type, since that is the name under which
// instances are requested.
ZOL_IMPLEMENT_EXTENSION(ShapeFactory, CodeExtension, ZOLBaseUnknown, "Shape");
ZOL_TIE_ROW(ZOLICreateInstance, ShapeFactory);

namespace {

class RoundShape : public ZOLExtension<IRound, Shape>
{
    // Reads the component's present state, so the same shape can refuse the interface first and
    // offer it later.
    bool IsOffered() const override { return Self().round; }
};
const ZOLExtensionRow<RoundShape> roundRow{"TestShape"};

using Components = CleanTest;
using Subscriptions = CleanTest;

TEST_F(Components, LateTypesAndTheirHeirsAnswerThroughExtensions)
{
    // TestCircle has no row of its own and must inherit the extension of TestShape.
    ZOLDeclareLateType("TestCircle", "TestShape");
    for (const char* type : {"TestShape", "TestBlob", "TestCircle"})
        EXPECT_EQ(INamed_var(MakeComponent<Shape>(type))->Name(), type);
    EXPECT_FALSE(INamed_var(MakeComponent<Shape>("TestStranger")));
}

TEST_F(Components, AnExtensionSharesTheLifeAndIdentityOfItsComponent)
{
    auto shape = MakeComponent<Shape>();
    const ZOLSysWeakRef<Shape> weak = shape.Get();
    INamed_var named = shape;
    EXPECT_TRUE(named == shape);
    // Asking again gives the same extension object, not a second one.
    EXPECT_EQ(INamed_var(shape).Get(), named.Get());
    EXPECT_EQ(ZOLVar<Shape>(named).Get(), shape.Get());

    // The extension's handle alone now keeps the component alive; releasing that one as well ends
    // both.
    shape = nullptr;
    EXPECT_TRUE(weak);
    named = nullptr;
    EXPECT_FALSE(weak);
}

TEST_F(Components, AnExtensionMayOfferItselfOnlyInSomeStates)
{
    const auto shape = MakeComponent<Shape>();
    EXPECT_FALSE(IRound_var(shape));
    shape->round = true;
    EXPECT_TRUE(IRound_var(shape));
}

TEST_F(Components, AreMadeByNameThroughTheirFactory)
{
    EXPECT_STREQ(ZOLInstantiateComponent("Shape")->IsA(), "Shape");
    // ShapeName is a known class but has no factory, so it yields null just as an unknown name
    // does.
    EXPECT_FALSE(ZOLInstantiateComponent("ShapeName"));
    EXPECT_FALSE(ZOLInstantiateComponent("NoSuchClass"));
}

TEST_F(Components, ACallThroughANullHandleRaisesAnErrorThatNamesTheInterface)
{
    EXPECT_EQ(ErrorOf([] { INamed_var()->Name(); }), "Call through a null handle of INamed");
}

TEST_F(Components, TheCensusNamesWhatIsAlive)
{
    const ZOLCensus before = ZOLCensus::Take();
    Shape shape;
    shape.AddCallback(&shape, "Moved", [](ZOLNotification*) {});
    EXPECT_EQ(ZOLCensus::Take().ChangesSince(before), "Shape +1, subscriptions +1");
}

TEST_F(Subscriptions, ACallbackMayRemoveItself)
{
    Shape publisher, subscriber;
    // id is captured by reference because it gets its value only after the lambda is made. The
    // first publication reaches both callbacks, the second just the remaining one.
    ZOLCallback id = subscriber.AddCallback(&publisher, "Moved", [&](auto) { subscriber.RemoveCallback(id); });
    subscriber.AddCallback(&publisher, "Moved", [](auto) {});
    EXPECT_EQ(ZOLPublish(&publisher, "Moved"), 2);
    EXPECT_EQ(ZOLPublish(&publisher, "Moved"), 1);
    subscriber.RemoveCallbacksOn(&publisher, "Moved");
    EXPECT_EQ(ZOLPublish(&publisher, "Moved"), 0);
}

TEST_F(Subscriptions, EitherEndMayDieDuringDelivery)
{
    for (const bool publisherDies : {true, false}) {
        auto publisher = MakeComponent<Shape>();
        auto subscriber = MakeComponent<Shape>();
        for (int i = 0; i < 2; ++i)
            subscriber->AddCallback(publisher.Get(), "Moved",
                                    [&](auto) { (publisherDies ? publisher : subscriber) = nullptr; });
        // Two callbacks are registered, but the first ends the publisher or the subscriber. The
        // second must then be skipped, which leaves a count of 1.
        EXPECT_EQ(ZOLPublish(publisher.Get(), "Moved"), 1);
    }
}

} // namespace
