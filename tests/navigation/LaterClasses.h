#pragma once

// Small classes under the names of the libraries above the model (results, economic efficiency, assistant,
// technic helper, summer heat protection, structure viewer, consumption survey): the project tree makes
// their objects by name, and the navigation finds them by name, as it will find the real ones. Classes the
// model registers itself by then keep their own.
void registerLaterClasses();
