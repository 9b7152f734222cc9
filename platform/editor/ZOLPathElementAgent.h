#pragma once

#include "platform/command/ZOLDialogAgent.h"
#include "platform/editor/ZOLSO.h"

#include <utility>
#include <vector>

/// An agent whose output is something that the user has picked.
class ZOL_API ZOLAcquisitionAgent : public ZOLDialogAgent
{
    ZOL_DECLARE_CLASS(ZOLAcquisitionAgent);

    /// The filter is asked last, also on a mere hover. While it runs, the agent has the candidate as its value.
    void SetFilter(ZOLAcquisitionFilter filter) { _Filter = std::move(filter); }

protected:
    using ZOLDialogAgent::ZOLDialogAgent;

    bool HasFilter() const { return static_cast<bool>(_Filter); }
    bool PassesFilter() { return _Filter(this); }

private:
    ZOLAcquisitionFilter _Filter;
};

/// Acquires the paths of elements that the user picks in the viewer or in the tree.
///
/// A path is cut at its lowest element of the first of the agent's types that it holds, and then has to pass
/// `PrecheckPath`, `ExtraCheckPath` and the filter. A hover preselects it; a click makes it the value.
class ZOL_API ZOLPathElementAgent : public ZOLAcquisitionAgent
{
    ZOL_DECLARE_CLASS(ZOLPathElementAgent);

    /// Every agent of the stand-in preselects what it would take.
    static constexpr ZOLDlgEngBehavior kWithPreselection = 0x800;
    /// Of several elements selected together, only the first that will do is taken.
    static constexpr ZOLDlgEngBehavior kSingleValue = 0x20000;

    /// An agent without a type takes any path as it is.
    explicit ZOLPathElementAgent(ZOLString name, const char* type = nullptr, ZOLDlgEngBehavior behavior = 0);

    /// Types are names of interfaces or classes, the preferred one first.
    const ZOLListValZOLString& GetOrderedTypeList() const { return _Types; }
    void SetOrderedTypeList(ZOLListValZOLString types) { _Types = std::move(types); }
    void SetOrderedElementType(const ZOLString& type) { _Types = {type}; }
    void AddOrderedElementType(const ZOLString& type);

    /// Such an agent takes what is selected already when it starts to listen.
    void SetCSOClient(bool client) { _CSOClient = client; }

    /// The first of the values; null when there is none.
    ZOLPathElement* GetValue() const { return _Values ? (*_Values)[0] : nullptr; }
    /// The agent's own list, from which a caller may remove paths; null when there is no value.
    virtual ZOLSO* GetListOfValues() { return _Values.Get(); }
    /// The element that the value ends at.
    virtual ZOLBaseUnknown_var GetElementValue();
    /// The type of a value that a derived agent has made itself.
    const ZOLString& GetValueType() const { return _ValueType; }
    void SetValueType(ZOLString type) { _ValueType = std::move(type); }

    /// Makes the path the only value, without any check and without setting the output.
    void SetValue(ZOLPathElement* path);

    /// Values the agent with those of the paths that it accepts, as a pick of them would; false when it accepts none.
    bool Acquire(const ZOLSO& paths, ZOLNotification* notification = nullptr);

    bool Examine(ZOLCommand* sender, ZOLNotification* notification) override;
    /// Takes a path or a feature, and changes nothing.
    bool TryValue(ZOLBaseUnknown* value) override;
    void InitializeAcquisition() override;

    /// How many of the agent's valuations stand, that is, have not been undone.
    int GetUndoPosition() const { return _UndoPosition; }
    ZOLStatus UndoValue() override;
    ZOLStatus RedoValue() override;

    StatusChange Activate(ZOLCommand* from, ZOLNotification* why) override;
    StatusChange Desactivate(ZOLCommand* from, ZOLNotification* why) override;

protected:
    /// The path that an event of the viewer or the tree would give the agent, or null. Called for every such event.
    virtual ZOLPathElement_var DecodeNotification(ZOLCommand* sender, ZOLNotification* notification);

    /// Both answer the path to keep, or null to refuse it. The path is the agent's own copy, cut at the type whose
    /// position in the list is `typeIndex`.
    virtual ZOLPathElement_var PrecheckPath(ZOLPathElement* path) { return path; }
    virtual ZOLPathElement_var ExtraCheckPath(ZOLPathElement* path, int /*typeIndex*/) { return path; }

    /// Shows the value as what a click would take, and ends that.
    virtual void PutIntoPSO();
    void RemoveFromPSO();

    /// Every change of the values goes through here.
    virtual void SetListOfValues(ZOLSO_var values) { _Values = std::move(values); }

private:
    ZOLPathElement_var Check(const ZOLPathElement& path);
    bool PassesFilterWith(ZOLPathElement& path);
    void Take(ZOLSO_var values, ZOLNotification* notification);
    void MoveInHistory(int position);

    ZOLListValZOLString _Types;
    ZOLSO_var _Values;
    ZOLString _ValueType;
    std::vector<ZOLSO_var> _History;
    int _UndoPosition = 0;
    bool _CSOClient = false;
};
ZOL_HANDLE(ZOLPathElementAgent);
