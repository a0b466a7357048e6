// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// A file's bytes as a test compares them, or a text no file of the game holds when it
// cannot be read.
QByteArray contenidoDe(const QString &ruta);
