#pragma once

// The kind of a project, "eProjectType" of the project general. The numbers are the ones stored in project
// files; a stored number outside them is kept as it is and counts as none of the kinds.
enum class ProjectKind : int {
    Unset = 0,                   // projects of older versions (the upgrade makes them non-residential); for a
                                 // new project: keep the stored kind
    Dwelling = 1,                // residential building (DIN 4108/4701), not calculated by the kernel
    DwellingByKernel = 2,        // navigated as a dwelling, calculated by the DIN V 18599 kernel
    MixedUse = 3,                // residential and non-residential zones
    NonResidential = 4,          // non-residential building with several zones
    NonResidentialOneZone = 5,   // non-residential building with one zone, the simplified procedure
};

// The kinds navigated and certified as a dwelling.
constexpr bool bIsDwellingKind(ProjectKind kind)
{
    return kind == ProjectKind::Dwelling || kind == ProjectKind::DwellingByKernel;
}

// The kinds with residential parts: the dwellings and mixed use.
constexpr bool bIsResidentialKind(ProjectKind kind)
{
    return bIsDwellingKind(kind) || kind == ProjectKind::MixedUse;
}

// The kinds certified as a non-residential building.
constexpr bool bIsNonResidentialKind(ProjectKind kind)
{
    return kind == ProjectKind::NonResidential || kind == ProjectKind::NonResidentialOneZone;
}

// The kinds whose building is navigated by its zones.
constexpr bool bIsZonedKind(ProjectKind kind)
{
    return kind == ProjectKind::MixedUse || bIsNonResidentialKind(kind);
}
