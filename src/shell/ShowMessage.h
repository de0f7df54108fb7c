#pragma once

class QString;

// A plain message box with only the text and an OK button, titled with the application's name.
void pShowMessage(const QString &text);
