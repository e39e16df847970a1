// The not-enough-keys dialog over a declined revival: retry with the same price, or give up and end the run.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class MainGameRun;
class PageMainGame;

class MessageBuyKeys : public engine::ComponentOf<MessageBuyKeys> {
public:
    engine::Handle<MainGameRun> run;
    engine::Handle<PageMainGame> page;

    void StartShowMessage();
    // Retry: the keys may have grown meanwhile; when they still do not suffice the run ends.
    void ButtonApply();
    void ButtonCancel();

    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    // Takes the dialog down; false when it was not shown, so that each of its ways out acts once.
    bool CloseOnce();
};
