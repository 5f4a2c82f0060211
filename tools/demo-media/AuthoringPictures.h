#pragma once

#include <QString>

// The pictures the authoring program carries with it: its toolbar pictures (20 by 20, on white, the
// transparent colour) and the picture of its About box. Returns false when a file could not be written.
bool drawAuthoringPictures(const QString &dir);
