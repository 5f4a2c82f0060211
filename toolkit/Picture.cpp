/*
 * Loads picture files into pixmaps through findPath, and masks white pixels out of pictures that
 * use white as their transparent colour.
 */
#include "Picture.h"

#include "AppError.h"
#include "Konstant.h"

#include <QBitmap>
#include <QFileInfo>
#include <QImageReader>

QPixmap loadPicture(const QString &path)
{
    const QString found = findPath(path);
    // The file is checked first, so a missing file and an unreadable one get different messages;
    // both name the path as asked for, not as found.
    if (!QFileInfo(found).isFile())
        throw AppError(QStringLiteral("Negaliu atidaryti paveikslėlio failo „%1“.").arg(path));
    QImageReader reader(found);
    const QImage image = reader.read();
    if (image.isNull())
        throw AppError(QStringLiteral("Failas „%1“ nėra paveikslėlis arba yra sugadintas.").arg(path));
    return QPixmap::fromImage(image);
}

QPixmap withWhiteTransparent(const QPixmap &picture)
{
    QPixmap p = picture;
    // A null pixmap is returned unchanged; otherwise exactly white pixels become transparent
    // through the mask.
    if (!p.isNull())
        p.setMask(p.createMaskFromColor(Qt::white, Qt::MaskInColor));
    return p;
}
