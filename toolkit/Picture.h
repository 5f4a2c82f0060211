#pragma once

#include <QPixmap>
#include <QString>

// Loads a picture file (Windows bitmaps and the other formats Qt reads), found ignoring letter case.
// Throws AppError naming the file when it is missing or cannot be read as a picture.
QPixmap loadPicture(const QString &path);

// The picture with its white pixels made transparent (white is the transparent colour of the pictures
// the windows carry: buttons and arrows).
QPixmap withWhiteTransparent(const QPixmap &picture);
