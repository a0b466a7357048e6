// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "imagen.h"
#include "jugada.h"

#include <QMetaType>

// The game's values that tests give as columns of their data tables.
Q_DECLARE_METATYPE(Imagen)
Q_DECLARE_METATYPE(Jugada)
