#include "ProjectSavedNotice.h"

ProjectSavedNotice *ProjectSavedNotice::instance()
{
    static ProjectSavedNotice notice;
    return &notice;
}
