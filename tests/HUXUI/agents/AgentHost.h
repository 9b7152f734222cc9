/*
 * Runs a single agent inside a real command, so that tests can watch what it acquires. The graph
 * has one state and one transition back to it, taken when the agent is valued.
 */
#pragma once

#include "platform/shapedesign/commands/ZOLMMUIStateCommand.h"
#include "platform/shapedesign/selection/ZOLHUXUIFeatureAgent.h"
#include "tests/support/WorkbenchTest.h"

/// A command that only lets one agent listen, and keeps the features that it acquires. Each is a step to undo.
class AgentHost : public ZOLMMUIStateCommand
{
public:
    using MakeAgent = std::function<ZOLHUXUIFeatureAgent_var()>;

    static AgentHost& Start(User& user, const MakeAgent& make)
    {
        AgentHost* host = nullptr;
        user.Do("start a command with the agent", [&] { host = new AgentHost(make); });
        return *host;
    }

    ZOLISpecObject_var GiveMyFeature() override { return feature; }

    ZOLHUXUIFeatureAgent_var agent;
    std::vector<ZOLISpecObject_var> acquired;
    ZOLISpecObject_var feature;

private:
    explicit AgentHost(MakeAgent make) : ZOLMMUIStateCommand("AgentHost"), _Make(std::move(make)) {}

    void BuildGraph() override
    {
        // The agent is made when the graph is built, so a factory sees the working context of that
        // moment.
        agent = _Make();
        ZOLDialogState* state = GetInitialState("Listen");
        state->AddDialogAgent(agent);
        const auto take = [this] {
            acquired.push_back(agent->GetFeature());
            // Clearing the agent lets the same state wait for the next pick.
            agent->InitializeAcquisition();
            return true;
        };
        // Undo leaves the acquired list alone: old entries keep their index and later ones are
        // appended.
        AddTransition(state, state, IsOutputSetCondition(agent), {.run = take, .undo = [] { return true; }});
    }

    MakeAgent _Make;
};
