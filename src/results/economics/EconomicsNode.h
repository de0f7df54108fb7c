#pragma once

#include "TQDObject.h"

class TKXLanguageObject;

// A node of the economic evaluation's tree: its page adapter is the one registered with its class, its
// navigation image is fixed by the class, and its default name is the language's caption of its class
// alone, without a number (there is one of each per project).
class EconomicsNode : public TQDObject
{
    Q_OBJECT
public:
    explicit EconomicsNode(QObject *owner, int image);

    void pSetDefaultName() override;

protected:
    void pInit() override;

private:
    int m_image;
};
