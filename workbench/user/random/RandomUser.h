#pragma once

#include "workbench/user/User.h"

#include <random>

/// Does, at each step, one thing that a person could do at that moment, chosen at random. A seed always gives the same
/// steps. It leans towards what brings a command forward, so that many end by OK.
class RandomUser
{
public:
    RandomUser(User& user, unsigned seed) : _User(user), _Random(seed) {}

    /// Hears each action in words, before it is taken.
    std::function<void(const std::string&)> beforeStep;

    void Step();

private:
    struct Move
    {
        int weight;
        void (RandomUser::*make)();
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
};
