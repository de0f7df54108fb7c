#include "CalculatorClasses.h"

#include "ClassRegistry.h"
#include "TKXCalculatorRows.h"

void registerCalculatorClasses(ClassRegistry &registry)
{
    using S = NodePathRule::Scope;
    using M = NodePathRule::Match;
    registry.add<TKXShapes>({.path = {S::NonDomain, "P,KXShapes", M::ByName, true}, .adapter = "TBAShapeCalculatorModal"});
    registry.add<TKXShape>({.path = {S::NonDomain, "P,KXShape<n>", M::ByName, true}});
    registry.add<TKXVolumes>({.path = {S::NonDomain, "P,KXVolumes", M::ByName, true}, .adapter = "TBAVolumeCalculatorModal"});
    registry.add<TKXVolume>({.path = {S::NonDomain, "P,KXVolume<n>", M::ByName, true}});
}
