#pragma once

class TXMLProjectDB18599;

// The skeleton of a new project document: one variant with its building, one zone with its ventilation,
// lighting domain, light and construction folder, the building's technics containers and the project data,
// each at its class's registered node path and named by its class's constant. registerModelClasses hands it
// to the project document.
void writeProjectSkeleton(TXMLProjectDB18599 &document);
