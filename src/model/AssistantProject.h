#pragma once

// What the program asks of a variant's modelling-assistant project (the variant's child that the assistant
// library makes): its lock, whether it holds changes not yet taken over, and the take-over of its building
// into the variant. The main window's geometry-assistant bar works through it alone.
class AssistantProject
{
public:
    virtual ~AssistantProject() = default;
    virtual bool bIsLocked() const = 0;
    virtual void SetbLocked(bool locked) = 0;
    virtual bool bIsModified() const = 0;
    virtual void pTransferToModel() = 0;
};
