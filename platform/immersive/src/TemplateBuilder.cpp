/*
 * Makes the controls of one template under the control that owns it, and returns the named ones.
 * The builder walks the element tree, making and describing each cell before the cells nested in
 * it; only when all of them exist does it look up the controls that conditions name. Grids share
 * these conditions with the builder and evaluate them afresh whenever they are asked what to show,
 * enable or lay out. Bindings to the owner go through its introspected handlers and properties. A
 * faulty element is reported, and the rest of the template is still built.
 */
#include "TemplateBuilder.h"

#include "Introspection.h"
#include "StyleFile.h"

#include "platform/dialog/ZOLDlgControls.h"
#include "platform/immersive/ZOLVidControls.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

/// A `When` element: it holds while the one around it does and one of its controls is in the state asked for.
struct Condition
{
    std::shared_ptr<const Condition> outer;
    std::vector<const ZOLVidCtlButton*> buttons;
    const ZOLVidCtlSimpleCombo* combo = nullptr;
    int index = 0;
    /// Whether its rows stay in view while it does not hold.
    bool onlyDisables = false;

    // Two nested conditions that only disable keep their rows in view whatever their state. A
    // plain one inside a disabling one hides its rows as soon as the outer stops holding, because
    // Holds asks the outer first.
    bool Shows() const { return onlyDisables ? !outer || outer->Shows() : Holds(); }

    bool Holds() const
    {
        if (outer && !outer->Holds())
            return false;
        // A combo takes precedence over buttons. When neither was found, no button can be on and
        // the condition never holds.
        return combo ? combo->GetSelectedIndex() == index
                     : std::ranges::any_of(buttons, &ZOLVidCtlButton::GetCheckState);
    }
};

using SharedCondition = std::shared_ptr<const Condition>;

/// A grid whose rows follow their conditions. That is apart from each control's own visible and enable flags, which
/// stay its widget's to set.
class Grid : public ZOLVidWidget
{
public:
    void SetCondition(const ZOLDialog& child, SharedCondition condition) { _Conditions[&child] = std::move(condition); }

protected:
    bool Displays(const ZOLDialog& child) const override { return IsWanted(child) && ZOLVidWidget::Displays(child); }

    bool Enables(const ZOLDialog& child) const override
    {
        const Condition* condition = ConditionOf(child);
        // A condition that hides its rows has no say here, only one marked as disabling.
        return !condition || !condition->onlyDisables || condition->Holds();
    }

    std::vector<ZOLDialog*> GetLayoutChildren() const override
    {
        std::vector<ZOLDialog*> children = ZOLVidWidget::GetLayoutChildren();
        // The layout does not see the unwanted children at all. Those that remain keep the row
        // numbers that AddRow gave them.
        std::erase_if(children, [this](const ZOLDialog* child) { return !IsWanted(*child); });
        return children;
    }

private:
    const Condition* ConditionOf(const ZOLDialog& child) const
    {
        const auto found = _Conditions.find(&child);
        return found == _Conditions.end() ? nullptr : found->second.get();
    }

    bool IsWanted(const ZOLDialog& child) const
    {
        const Condition* condition = ConditionOf(child);
        return !condition || condition->Shows();
    }

    std::unordered_map<const ZOLDialog*, SharedCondition> _Conditions;
};

/// Gives the index that the user chose in a combo to a property of the widget.
class PropertyWriter : public ZOLSYPEventHandler
{
public:
    PropertyWriter(ZOLVidCtl& widget, const ZOLSYPMetaClassBuilderPropertyStruct_int& property)
        : _Widget(&widget), _Property(property)
    {}

    void Invoke(ZOLBaseUnknown* combo, ZOLSYPEventArgs*) override
    {
        // The owner may be gone while the combo still sends its event, hence the weak reference.
        // The cast holds because BindProperty gives this handler only to a combo, and Dispatch
        // passes the widget itself as sender.
        if (_Widget)
            _Property.set(_Widget.Get(), static_cast<ZOLVidCtlSimpleCombo*>(combo)->GetSelectedIndex());
    }

private:
    ZOLSysWeakRef<ZOLVidCtl> _Widget;
    const ZOLSYPMetaClassBuilderPropertyStruct_int& _Property;
};

template <class Control>
ZOLDialog* Make()
{
    return new Control;
}

/// One kind of cell.
struct Tag
{
    std::string_view name;
    // Returns a control without a parent. MakeCell must give it one, since the parent is what owns
    // it.
    ZOLDialog* (*make)();
    bool fillsWidth;
};

// Grid and Line share a class but differ in width and in how MakeCell fills them. A Parameter is a
// bare ZOLVidCtl that has been given no template.
constexpr Tag kTags[] = {
    {"Grid", Make<Grid>, true},
    {"Line", Make<Grid>, false},
    {"Heading", []() -> ZOLDialog* { return new ZOLDlgSeparator(nullptr, {}); }, true},
    {"Label", Make<ZOLVidGPLabel>, false},
    {"Button", Make<ZOLVidCtlButton>, false},
    {"CheckBox", Make<ZOLVidCtlCheckBox>, false},
    {"Radio", Make<ZOLVidCtlRadioButton>, false},
    {"Combo", Make<ZOLVidCtlSimpleCombo>, true},
    {"Editor", Make<ZOLVidCtlEditor>, true},
    {"Parameter", Make<ZOLVidCtl>, true},
};

const Tag* FindTag(std::string_view name)
{
    const auto* found = std::ranges::find(kTags, name, &Tag::name);
    return found == std::end(kTags) ? nullptr : found;
}

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(' '); start != text.npos;) {
        const size_t end = text.find(' ', start);
        // For the last word the end is npos, and substr cuts the oversized length to what remains;
        // the next search, from npos, then ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(' ', end);
    }
    return words;
}

class Builder
{
public:
    Builder(ZOLVidCtl& owner, const StyleFile& file) : _Owner(owner), _File(file) {}

    ZOLVidCtl::Parts Build(const StyleElement& root)
    {
        if (root.children.size() == 1)
            MakeCell(root.children.front(), _Owner);
        else
            Report(root, "a template holds one element");

        // Only now, because a condition may name a control that comes after it.
        for (const auto& [element, condition] : _Conditions)
            Resolve(*element, *condition);
        return std::move(_Parts);
    }

private:
    ZOLDialog* MakeCell(const StyleElement& element, ZOLDialog& parent)
    {
        ZOLDialog* control = Instantiate(element);
        if (!control)
            return nullptr;

        control->SetParent(&parent);
        Describe(element, *control);
        // Both tags make a Grid, so the static casts hold. A line is a single row with a column
        // count of 0, which gives its last cell a span of 1. Buttons and combos are told by class,
        // not by tag, so a derived class with its own metaclass builder is set up too.
        if (element.tag == "Grid")
            FillGrid(element, static_cast<Grid&>(*control));
        else if (element.tag == "Line")
            AddRow(element, static_cast<Grid&>(*control), 0, 0, nullptr);
        else if (auto* button = ZOLSysDynamicCast<ZOLVidCtlButton>(control))
            SetUpButton(element, *button);
        else if (auto* combo = ZOLSysDynamicCast<ZOLVidCtlSimpleCombo>(control))
            SetUpCombo(element, *combo);
        return control;
    }

    ZOLDialog* Instantiate(const StyleElement& element) const
    {
        // A tag of the table wins over a described class of the same name.
        if (const Tag* tag = FindTag(element.tag))
            return tag->make();

        const ZOLSYPMetaClass* described = Introspection::Find(element.tag);
        ZOLVar<ZOLDialog> control = Adopt(described ? described->create() : nullptr);
        if (!control)
            Report(element, "unknown control " + element.tag);
        return control.Detach();
    }

    void Describe(const StyleElement& element, ZOLDialog& control)
    {
        const std::string_view name = element["name"];
        control.SetName(ZOLString(name));
        // On a duplicate name the first control stays the named part, while the second still gets
        // its place in the grid.
        if (!name.empty() && !_Parts.emplace(name, &control).second)
            Report(element, "a second part named " + std::string(name));

        control.SetTitle(Text(element, "text"));
        control.SetLongHelp(Text(element, "tooltip"));
        control.SetIconName(ZOLString(element["icon"]));
        if (element["visible"] == "false")
            control.SetVisibility(Visibility::Hidden);
    }

    void FillGrid(const StyleElement& element, Grid& grid)
    {
        for (std::string_view column : Words(element["stretch"]))
            grid.SetGridColumnResizable(Number(element, column));
        // Passed on by reference, so the numbering runs through nested conditions: a Row, a When
        // with two Rows and another Row get 0, 1, 2 and 3, whether they are shown or not.
        int row = 0;
        AddRows(element, grid, row, Number(element, element["columns"]), nullptr);
    }

    void AddRows(const StyleElement& parent, Grid& grid, int& row, int columns, const SharedCondition& condition)
    {
        for (const StyleElement& element : parent.children) {
            if (element.tag == "Row") {
                AddRow(element, grid, row++, columns, condition);
            } else if (element.tag == "When") {
                // The grid receives this object before its controls are known; Resolve fills in
                // the same object later.
                const auto inner = std::make_shared<Condition>(
                    Condition{.outer = condition, .onlyDisables = element["else"] == "disabled"});
                _Conditions.emplace_back(&element, inner);
                AddRows(element, grid, row, columns, inner);
            } else {
                Report(element, "a grid holds Row and When, not " + element.tag);
            }
        }
    }

    void AddRow(const StyleElement& cells, Grid& grid, int row, int columns, const SharedCondition& condition)
    {
        const int count = static_cast<int>(cells.children.size());
        for (int column = 0; column < count; ++column) {
            const StyleElement& element = cells.children[column];
            // A gap uses up its column without a control, and so does a cell that could not be
            // made.
            ZOLDialog* control = element.tag == "Gap" ? nullptr : MakeCell(element, grid);
            if (!control)
                continue;

            const Tag* tag = FindTag(element.tag);
            // A control made through its metaclass builder has no entry in the table and fills its
            // width.
            const unsigned right = !tag || tag->fillsWidth ? ZOLDlgGridConstraints::kRight : 0;
            // In a grid of 2 columns a lone Heading spans 2, while a Label and a Parameter take 1
            // each. The lower bound of 1 serves lines, and rows with more cells than the grid has
            // columns.
            const int span = column == count - 1 ? std::max(1, columns - column) : 1;
            control->SetGridConstraints(row, column, 1, span, ZOLDlgGridConstraints::kLeft | right);
            if (condition)
                grid.SetCondition(*control, condition);
        }
    }

    void SetUpButton(const StyleElement& element, ZOLVidCtlButton& button)
    {
        // The first radio of a group is entered in the map and joins itself. For a later one,
        // emplace inserts nothing and returns that first entry, which it then joins.
        if (auto* radio = ZOLSysDynamicCast<ZOLVidCtlRadioButton>(&button))
            radio->JoinGroupOf(*_FirstOfGroup.emplace(element["group"], radio).first->second);
        if (element["checked"] == "true")
            button.SetCheckState(true);
        button.SetIconOnly(element["iconOnly"] == "true");
        BindHandler(element, button, ZOLVidCtlButton::ButtonClick());
    }

    void SetUpCombo(const StyleElement& element, ZOLVidCtlSimpleCombo& combo)
    {
        for (const StyleElement& item : element.children)
            combo.AddItem(Text(item, "text"));
        // The property's writer is added before the control's own handler, and handlers run in the
        // order they were added, so the handler already finds the property written.
        BindProperty(element, combo);
        BindHandler(element, combo, ZOLVidCtlSimpleCombo::SelectionChange());
    }

    void BindHandler(const StyleElement& element, ZOLVidWidget& control, const ZOLSYPEvent* event)
    {
        const std::string_view name = element["on"];
        if (name.empty())
            return;
        // The handler is made for the owner, not for the control that raises the event. The
        // control's reference keeps it alive once this temporary one is released.
        if (const auto* handler = Introspection::FindHandler(_Owner, name))
            control.AddHandler(event, Adopt(handler->create(&_Owner)).Get());
        else
            Report(element, _Owner.IsA() + (" has no handler " + std::string(name)));
    }

    void BindProperty(const StyleElement& element, ZOLVidCtlSimpleCombo& combo)
    {
        const std::string_view name = element["property"];
        if (name.empty())
            return;
        const auto* property = Introspection::FindProperty(_Owner, name);
        if (!property) {
            Report(element, _Owner.IsA() + (" has no property " + std::string(name)));
            return;
        }
        combo.AddHandler(ZOLVidCtlSimpleCombo::SelectionChange(),
                         MakeComponent<PropertyWriter>(_Owner, *property).Get());
        // The way back: when the owner publishes a change of the property, the combo takes its
        // value; nothing here reads it before the first such event. The lambda captures the owner
        // itself, because the builder is gone by then.
        combo.AddCallback(
            &_Owner, Introspection::ChangeEvent(name),
            [&combo, &owner = _Owner, property](ZOLNotification*) { combo.SetSelectedIndex(property->get(&owner)); });
    }

    void Resolve(const StyleElement& element, Condition& condition) const
    {
        for (std::string_view name : Words(element["checked"])) {
            if (const auto* button = Part<ZOLVidCtlButton>(element, name))
                condition.buttons.push_back(button);
        }
        if (!element["combo"].empty()) {
            condition.combo = Part<ZOLVidCtlSimpleCombo>(element, element["combo"]);
            condition.index = Number(element, element["index"]);
        }
    }

    template <class Control>
    const Control* Part(const StyleElement& element, std::string_view name) const
    {
        const auto found = _Parts.find(name);
        // A part with the right name but the wrong class is reported like a missing one.
        const Control* part = found == _Parts.end() ? nullptr : ZOLSysDynamicCast<Control>(found->second);
        if (!part)
            Report(element, std::string("no ").append(Control::ClassName()).append(" named ").append(name));
        return part;
    }

    ZOLUnicodeString Text(const StyleElement& element, std::string_view attribute) const
    {
        const std::string_view key = element[attribute];
        if (key.empty())
            return {};
        ZOLUnicodeString text = _Owner.FindResource(key);
        if (text.IsEmpty())
            Report(element, "no text for the key " + std::string(key));
        return text;
    }

    /// A column count, a column or an index; 0 when it is left out.
    int Number(const StyleElement& element, std::string_view text) const
    {
        // The type limits the range to 0 to 255. Both "300" and "-1" are reported and give 0,
        // while "12x" is reported but still gives 12.
        unsigned char number = 0;
        const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
        if (!text.empty() && (error != std::errc() || end != text.end()))
            Report(element, std::string(text) + " is not a small whole number");
        return number;
    }

    void Report(const StyleElement& element, const std::string& fault) const { _File.Report(element.line, fault); }

    ZOLVidCtl& _Owner;
    const StyleFile& _File;
    ZOLVidCtl::Parts _Parts;
    std::map<std::string_view, const ZOLVidCtlRadioButton*> _FirstOfGroup;
    std::vector<std::pair<const StyleElement*, std::shared_ptr<Condition>>> _Conditions;
};

} // namespace

ZOLVidCtl::Parts BuildTemplate(ZOLVidCtl& owner, const std::string& styleFile, std::string_view templateName)
{
    const StyleFile& file = StyleFile::Get(styleFile);
    const StyleElement* root = file.FindTemplate(templateName);
    return root ? Builder(owner, file).Build(*root) : ZOLVidCtl::Parts();
}
