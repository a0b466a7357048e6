// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Texts that several tests look for: the player's name in a kept game's tests, and the
// status line while a hand's points are counted.
inline const QString kHumano = QStringLiteral("Begoña");
inline const QString kContando = QStringLiteral("Contando puntajes");
