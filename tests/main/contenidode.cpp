// SPDX-License-Identifier: GPL-3.0-or-later

#include "contenidode.h"

#include <QFile>

QByteArray contenidoDe(const QString &ruta)
{
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray("<no se puede leer>");
}
