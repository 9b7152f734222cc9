/*
 * Checks what the dictionary of meta-classes does when several libraries define the same name. The
 * first definition stays, later ones get the same meta-object back, and a conflict shows up as a
 * line in the log. The names stay registered between the calls of a test, so the order of the
 * definitions is what is being tested.
 */
#include "tests/support/CleanTest.h"

#include "platform/core/ZOLDictionary.h"

namespace {

using Lines = std::vector<std::string>;

/// What a library's meta-class getter asks of the dictionary when the library is loaded.
ZOLMetaClass* DefineIn(std::string_view framework, std::string_view className = "TwinClass", long size = 8)
{
    return fct_RetrieveMetaObject(className, ENUMTypeOfClass::Implementation, ZOLBaseUnknown::MetaObject(), "ZOLNull",
                                  framework, size);
}

class ClassNames : public CleanTest
{};

TEST_F(ClassNames, ASecondLibraryDefiningAClassIsToldOnceAndTheFirstClassStays)
{
    ZOLMetaClass* first = DefineIn("FirstCommands");
    EXPECT_EQ(DefineIn("FirstCommands"), first) << "a framework may define its class again, in each of its libraries";
    EXPECT_EQ(TakeLog(), Lines{});

    // The differing size of 16 must not leak into the first definition, which keeps its 8.
    EXPECT_EQ(DefineIn("SecondCommands", "TwinClass", 16), first);
    EXPECT_EQ(TakeLog(), Lines{"Class TwinClass of SecondCommands is ignored: FirstCommands defines it already"});
    EXPECT_STREQ(first->GetFWname(), "FirstCommands");
    EXPECT_EQ(first->GetSize(), 8);

    // SecondCommands has been told already and stays silent. ThirdCommands is new and gets its own
    // line, so reports are counted by framework and not by class.
    DefineIn("SecondCommands");
    EXPECT_EQ(TakeLog(), Lines{});
    DefineIn("ThirdCommands");
    EXPECT_EQ(TakeLog(), Lines{"Class TwinClass of ThirdCommands is ignored: FirstCommands defines it already"});
}

TEST_F(ClassNames, ALateTypeThatALibraryDefinesLaterIsNoSecondDefinition)
{
    // A command library may extend a class before the library that defines it is loaded.
    ZOLMetaClass* reserved = fct_FindMetaObject("LateDefinedClass");
    // The definition fills in the meta-object that the lookup reserved, so pointers taken earlier
    // stay valid.
    EXPECT_EQ(DefineIn("Definer", "LateDefinedClass"), reserved);
    EXPECT_EQ(reserved->GetKind(), ENUMTypeOfClass::Implementation);
    EXPECT_STREQ(reserved->GetFWname(), "Definer");
    EXPECT_EQ(TakeLog(), Lines{});
}

TEST_F(ClassNames, AnInterfaceDefinedAgainKeepsItsFirstIdentifier)
{
    const IID firstId = ZOLGuid::FromName("first TwinInterface");
    ZOLMetaClass* first = ZOLRetrieveInterface(firstId, "TwinInterface", ZOLBaseUnknown::MetaObject(), "FirstCommands");
    EXPECT_EQ(ZOLRetrieveInterface(ZOLGuid::FromName("second TwinInterface"), "TwinInterface",
                                   ZOLBaseUnknown::MetaObject(), "SecondCommands"),
              first);
    EXPECT_EQ(TakeLog(), Lines{"Class TwinInterface of SecondCommands is ignored: FirstCommands defines it already"});
    EXPECT_EQ(first->GetClassId(), firstId);
    EXPECT_EQ(ZOLFindInterfaceMetaObject(firstId), first);
    // The refused identifier is not registered either, not even as another way to the first
    // interface.
    EXPECT_EQ(ZOLFindInterfaceMetaObject(ZOLGuid::FromName("second TwinInterface")), nullptr);
}

} // namespace
