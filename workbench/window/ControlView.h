#pragma once

#include "workbench/window/Driver.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QWidget>

/// The widget that mirrors one control. There is a class for each kind of control, and none for any panel.
class ControlView
{
public:
    /// The view is a widget, and belongs to `parent`.
    static ControlView* Make(ZOLDialog& control, Driver& driver, QWidget* parent);
    /// The widget below `root` that mirrors the control, or null.
    static QWidget* Find(const QWidget& root, const ZOLDialog* control);

    virtual ~ControlView() = default;
    virtual QWidget* Widget() = 0;
    /// What the control has to say under its widget, such as why it kept its value, which the grid places there;
    /// null for the kinds that have nothing to say. It is hidden while it says nothing.
    virtual QWidget* Note() { return nullptr; }

    /// Null once the control has died.
    ZOLDialog* Control() const { return _Control.Get(); }
    /// Makes the widget show what the control now describes.
    void Refresh();

protected:
    ControlView(ZOLDialog& control, Driver& driver) : _Driver(driver), _Control(&control) {}

    virtual void Show(const ZOLControlDescription& description) = 0;
    void Post(ZOLUserAction action) const { _Driver.Post(_Control, std::move(action)); }
    void AskForMenu(QContextMenuEvent& event, int line = -1, int column = 0) const;

    Driver& _Driver;

private:
    ZOLSysWeakRef<ZOLDialog> _Control;
};

template <class QtWidget>
class ViewOn : public QtWidget, public ControlView
{
public:
    ViewOn(ZOLDialog& control, Driver& driver, QWidget* parent) : QtWidget(parent), ControlView(control, driver)
    {
        this->setObjectName(ToQt(control.GetName()));
    }

    QWidget* Widget() override { return this; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override { AskForMenu(*event); }
};

/// The views of a changing list of controls. A view lasts while its control is listed, and so keeps the keyboard
/// focus and a half-typed text.
class ChildViews
{
public:
    /// Makes, deletes and refreshes views to match. Tells whether the list of views has changed.
    bool Mirror(const std::vector<ZOLDialog*>& controls, Driver& driver, QWidget* parent);
    const std::vector<ControlView*>& All() const { return _Views; }

private:
    std::vector<ControlView*> _Views;
};

/// A widget that lays out the children of a frame or window.
class ControlGrid : public QWidget
{
public:
    using QWidget::QWidget;

    void Mirror(const ZOLControlLayout& layout, Driver& driver);
    /// A grid of one row, such as that of a parameter's field and its unit, may leave the note of its field to the grid
    /// around it, which places it under the whole row: the caption beside the row stays beside the field.
    void LetNotesRise(bool rise) { _NotesRise = rise; }
    /// The note that rises, or null.
    QWidget* RisingNote() const;

private:
    void Arrange();
    bool NotesRise() const;
    std::vector<QWidget*> NotesOfChildren() const;

    ChildViews _Children;
    ZOLControlLayout _Layout;
    bool _NotesRise = false;
    std::vector<QWidget*> _PlacedNotes;
};

std::vector<ZOLDialog*> ControlsOf(const ZOLControlLayout& layout);
