#pragma once

#include <QtGlobal>

// A number that changes whenever the class registry takes in facts (classes, roles, adapters, node-path
// rows): answers worked out per class from those facts and kept stay valid while it is unchanged.
quint64 classFactsGeneration();
