#pragma once

// The language in which controls and hosts talk: what a control looks like, and what a user does to it.

#include "platform/core/ZOLString.h"

#include <utility>
#include <vector>

class ZOLDialog;

enum class ZOLControlKind {
    Window,      ///< title, a layout, and a row of `buttons`; a message box also has a `text` and an `icon`
    Frame,       ///< a layout; a border and title when `bordered`
    Tabs,        ///< each cell of its layout is a page, named by its title; `selection` holds the page in front
    Label,       ///< title
    Separator,   ///< a line, with a title or none; also in a menu
    PushButton,  ///< title or icon; also in a menu
    CheckButton, ///< title or icon, `checked`; also in a menu
    RadioButton, ///< the same
    Editor,      ///< `text`
    Spinner,     ///< `text`, and two arrows
    Combo,       ///< one cell in each of its `lines`; `selection`
    List,        ///< `columnTitles`, `lines`, `selection`
    Viewer,      ///< draws itself and takes pointer events, see the editor layer
    Menu,        ///< its children are its entries; inside another menu, a submenu with a title
};

/// What a control shows at one moment. The fields that its kind does not use keep their defaults.
struct ZOLControlDescription
{
    ZOLControlKind kind = ZOLControlKind::Frame;
    ZOLUnicodeString title;
    ZOLUnicodeString help;
    ZOLString icon;
    ZOLUnicodeString text;
    /// Why the field kept its value at the action whose notice the host last took: a host marks the field with it
    /// for as long as it shows that notice. Empty otherwise.
    ZOLUnicodeString refusal;

    bool checked = false;
    bool highlighted = false; ///< the field that the next pick goes to
    bool heading = false;     ///< a label that opens a section
    bool iconOnly = false;    ///< a button whose title is only its tooltip
    bool readOnly = false;
    bool bordered = false;
    bool multipleSelection = false;
    bool modal = false; ///< while this window is shown, the user can act in no other

    std::vector<ZOLUnicodeString> columnTitles;
    std::vector<std::vector<ZOLUnicodeString>> lines;
    std::vector<int> selection; ///< lines or page, from 0, ascending
    int firstVisibleLine = 0;
    int visibleLines = 0;          ///< 0 leaves the choice to the host, as for the sizes below
    std::vector<int> columnWidths; ///< in characters; an editor, spinner or combo has one column
    int pixelWidth = 0;
    int pixelHeight = 0;

    std::vector<ZOLDialog*> buttons;    ///< from left to right; children of the window, but not in its layout
    ZOLDialog* defaultButton = nullptr; ///< pressed by Enter
    ZOLDialog* escapeButton = nullptr;  ///< pressed by Escape
};

/// Where a container puts its visible children. However they were placed, the result is a grid without overlaps.
struct ZOLControlLayout
{
    struct Cell
    {
        ZOLDialog* control = nullptr;
        int row = 0;
        int column = 0;
        int rowSpan = 1;
        int columnSpan = 1;
        bool fillsWidth = false;  ///< otherwise it keeps its own width, at the left of its cell
        bool fillsHeight = false; ///< otherwise it keeps its own height, at the top of its cell
        bool centred = false;     ///< or halfway down
    };

    std::vector<Cell> cells;
    std::vector<int> stretchedRows; ///< those that take the room left over
    std::vector<int> stretchedColumns;
};

/// One thing that a user does to a control.
struct ZOLUserAction
{
    enum class Kind { Click, Type, Step, Select, Activate, OpenMenu, Close };

    Kind kind = Kind::Click;
    ZOLUnicodeString text = {};
    std::vector<int> lines = {};
    int column = 0;
    int steps = 0;

    /// A button or a menu entry.
    static ZOLUserAction Click() { return {}; }
    /// Replaces the text of an editor or spinner, and presses Enter.
    static ZOLUserAction Type(ZOLUnicodeString text) { return {.kind = Kind::Type, .text = std::move(text)}; }
    /// The arrows of a spinner; negative steps go down.
    static ZOLUserAction Step(int steps) { return {.kind = Kind::Step, .steps = steps}; }
    /// Lines of a list, the line of a combo or the page of a tab container, from 0.
    static ZOLUserAction Select(std::vector<int> lines) { return {.kind = Kind::Select, .lines = std::move(lines)}; }
    /// A double click on a line of a list.
    static ZOLUserAction Activate(int line) { return {.kind = Kind::Activate, .lines = {line}}; }
    /// A right click on any control; in a list, on that cell, or on no line (-1).
    static ZOLUserAction OpenMenu(int line = -1, int column = 0)
    {
        return {.kind = Kind::OpenMenu, .lines = {line}, .column = column};
    }
    /// The close box of a window.
    static ZOLUserAction Close() { return {.kind = Kind::Close}; }
};
