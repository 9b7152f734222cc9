#pragma once

#include "workbench/user/User.h"

#include <random>

/// How the random user's steps reach the workbench. By default each goes to the scripted user, and the view changes as
/// the viewer's host changes it; a window passes them through its own events, as a person's would.
class RandomHands
{
public:
    virtual ~RandomHands() = default;

    /// Takes a step on the scripted user, and shows what it did.
    virtual void Do(const std::function<void()>& step) { step(); }

    // What the mouse and the window's frame do to the view of a viewer, by themselves.
    virtual void Wheel(ZOLViewer& viewer, int notches, Pixel at);
    virtual void Pan(ZOLViewer& viewer, Pixel from, Pixel to);
    virtual void Orbit(ZOLViewer& viewer, Pixel from, Pixel to);
    virtual void Resize(ZOLViewer& viewer, int width, int height);

protected:
    explicit RandomHands(User& user) : _User(user) {}
    friend class RandomUser;

    User& _User;
};

/// Does, at each step, one thing that a person could do at that moment, chosen at random. A seed always gives the same
/// steps. It leans towards what brings a command forward, so that many end by OK.
class RandomUser
{
public:
    RandomUser(User& user, unsigned seed) : RandomUser(user, seed, _OwnHands) {}
    /// The hands live as long as it.
    RandomUser(User& user, unsigned seed, RandomHands& hands) : _User(user), _Random(seed), _Hands(hands) {}

    /// Hears each action in words, before it is taken.
    std::function<void(const std::string&)> beforeStep;

    void Step();

private:
    struct Move
    {
        int weight;
        void (RandomUser::*make)();
        bool onView = false; ///< goes to the hands alone, not as a step of the scripted user
    };

    std::vector<Move> PossibleMoves() const;

    // Each throws a `Refusal` when it finds nothing to do.
    void Start();
    void Edit();
    void Pick();
    void PickTogether();
    void UseControl();
    void OpenMenu();
    void ChooseInMenu();
    void AnswerBox();
    void Hover();
    void ClickInViewer();
    void UseMouseButton();
    void Drag();
    void TurnView();
    void Wheel();
    void PanView();
    void OrbitView();
    void DragView(const char* verb, void (RandomHands::*hand)(ZOLViewer&, Pixel, Pixel));
    void FitAll();
    void Resize();
    void Wait();
    void Ok();
    void GiveUp();
    void UndoOrRedo();
    void ReopenEditor();

    void Act(ZOLDialog& control, const ZOLUserAction& action, const std::string& verb);
    ZOLUserAction AnySelection(const ZOLControlDescription& control);
    ZOLISpecObject_var AnyFeature();
    ZOLISpecObject_var AnyWantedFeature();
    ZOLViewer& AnyViewer();
    Pixel AnyPixel(ZOLViewer& viewer);
    void Point(ZOLViewer& viewer, ZOLPointerAction action, Pixel pixel, const char* verb);

    /// The standard distributions differ from one library to the next, and a seed must not.
    int Below(std::size_t limit) { return limit == 0 ? 0 : static_cast<int>(_Random() % limit); }
    bool OneIn(int chances) { return Below(chances) == 0; }

    template <class Range>
    auto AnyOf(const Range& choices)
    {
        if (std::empty(choices))
            throw Refusal("there is nothing to choose from");
        return *std::next(std::begin(choices), Below(std::size(choices)));
    }

    User& _User;
    std::mt19937 _Random;
    RandomHands _OwnHands{_User};
    RandomHands& _Hands;
};
