/*
 * Loads the library at run time, as a host does, and checks what loading enters in the dictionary,
 * what can then be reached by name or identifier, and what unloading writes to the log. The counts
 * are taken before the load and compared afterwards, so only what the library adds is measured.
 * The helpers hold the objects they make in local variables, which are released before the library
 * is unloaded.
 */
#include "tests/support/CleanTest.h"

#include "platform/command/host/ZOLEventLoop.h"
#include "platform/core/ZOLFactories.h"
#include "platform/immersive/ZOLSYPMetaClassBuilder.h"
#include "platform/model/ZOLIInterrupt.h"
#include "platform/shapedesign/multiselection/ZOLIHUXMultiSelManager.h"
#include "platform/shapedesign/selection/ZOLIHUXCtxItem.h"

#include <dlfcn.h>

namespace {

/// An object of a late type that the stand-in has no feature for.
class Healing : public ZOLBaseUnknown
{
    // The extension is looked up by this late type, so an object that answers with it is enough to
    // reach what the library registers for it.
    const ZOLMetaClass* GetLateType() const override { return fct_FindMetaObject("HUXHealing"); }
};

// Compares differences, since the program has rows of its own before the load. The traces are the
// exception: their total must be three, the number that report their end at unloading.
void ExpectRowsEnteredSince(const ZOLDictionaryCounts& before)
{
    const ZOLDictionaryCounts now = ZOLCountDictionaryRows();
    EXPECT_EQ(now.implementations - before.implementations, 210);
    EXPECT_EQ(now.creationFunctions - before.creationFunctions, 2);
    EXPECT_EQ(now.creationsByName - before.creationsByName, 7);
    EXPECT_EQ(now.interfaceIdentifiers - before.interfaceIdentifiers, 2);
    EXPECT_EQ(ZOLCountTraces(), 3);
}

// A failed assertion leaves only this function, so the test itself goes on with its next check.
void ExpectInterfacesKnownByIdentifier(void* library)
{
    for (const std::string name : {"ZOLIHUXNoTemporaryProperties", "ZOLIHUXPositioningUser"}) {
        // The exported symbol is the identifier itself, so the address found is read as an IID and
        // not called.
        const auto* id = static_cast<const IID*>(dlsym(library, ("IID_" + name).c_str()));
        ASSERT_TRUE(id) << name;
        const ZOLMetaClass* interface = ZOLFindInterfaceMetaObject(*id);
        ASSERT_TRUE(interface) << name;
        EXPECT_EQ(interface->IsA(), name);
        EXPECT_STREQ(interface->GetFWname(), "HUXUI");
    }
}

void ExpectObjectsMadeByName(void* library)
{
    const ZOLIHUXCtxItem_var item = ZOLInstantiateComponent("ZOLHUXPointMenu");
    ZOLString id;
    item->GetId(id);
    EXPECT_EQ(id, "ItemPtCreate");

    // Asking the object for the interface is what creates the extension; its class name shows that
    // the one from the library was chosen.
    const ZOLVar<ZOLIInterrupt> extension = MakeComponent<Healing>();
    EXPECT_STREQ(extension->IsA(), "ZOLHUXUIInterruptExt");

    const ZOLVar<ZOLSYPMetaClassBuilder> builder = ZOLCreateByName("ZOLHUXUILinePanelVidWidgetSYPMetaClassBuilder");
    // Adopt takes over the reference that create returns, so the widget is released at the end of
    // the statement.
    EXPECT_STREQ(Adopt(builder->GetSYPMetaClass().create())->IsA(), "ZOLHUXUILinePanelVidWidget");

    using Entry = ZOLStatus (*)(const CLSID&, const IID&, void**);
    // dlsym gives an untyped address, so the signature written in Entry must match the exported
    // function exactly.
    const auto getClassObject = reinterpret_cast<Entry>(dlsym(library, "ZOLDllGetClassObject"));
    void* object = nullptr;
    ASSERT_TRUE(getClassObject);
    ASSERT_EQ(getClassObject(CLSID_ZOLHUXMultiSelManagerComponent, IID_IClassFactory, &object), kOk);
    const IClassFactory_var factory = Adopt(static_cast<IClassFactory*>(object));
    EXPECT_STREQ(factory.GetImpl()->GetMetaObject()->GetLateTypeName(), "ZolNull");
    EXPECT_EQ(factory.GetImpl()->GetMetaObject()->GetBase(), nullptr);
    EXPECT_EQ(factory->LockServer(true), kOk);
}

using Host = CleanTest;

// One test, since the dictionary never forgets and a process can therefore load the library only once.
TEST_F(Host, LoadsTheLibraryUsesItByNameAndUnloadsIt)
{
    // These three snapshots must come before dlopen, because registration happens during the load.
    const ZOLDictionaryCounts rows = ZOLCountDictionaryRows();
    const ZOLCensus census = ZOLCensus::Take();
    const long settingReads = ZOLCountSettingReads();

    // RTLD_NOW resolves every function at once, so an undefined symbol fails here with a message
    // instead of at its first call.
    void* library = dlopen(QUILLON_LIBRARY, RTLD_NOW);
    ASSERT_TRUE(library) << dlerror();
    ExpectRowsEnteredSince(rows);
    // Loading only registers: it must open no catalogue, read no setting and leave no object
    // behind.
    EXPECT_EQ(ZOLCountOpenedCatalogs(), 0);
    EXPECT_EQ(ZOLCountSettingReads(), settingReads);
    EXPECT_EQ(ZOLCensus::Take().ChangesSince(census), "");

    ExpectInterfacesKnownByIdentifier(library);
    ExpectObjectsMadeByName(library);
    // Lets pending work finish while the library's code is still in memory.
    ZOLEventLoop::Settle();

    // The variables are set only now, after loading, and the traces still report, so they are
    // consulted as late as the unloading.
    for (const char* trace : {"HUXFEAT_ACQ", "HUXOBJAGENT", "HUX_Quillonx"})
        SetEnvironment(trace, "1");
    ASSERT_EQ(dlclose(library), 0);
    // The ends come in the reverse of the order in which the variables were set above.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"HUX_Quillonx: end of HUX Traces for module Quillon",
                                                   "HUXOBJAGENT: end of Traces Object Agent",
                                                   "HUXFEAT_ACQ: end of Traces HUX Feature Agent"}));
}

} // namespace
