// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "preferencevalues.h"

// The preferences a player has in use when a test opens "Opciones": every value differs
// from the first preferences, so that a field shown or kept from the wrong one is seen.
inline const PreferenceValues kEnUso { QStringLiteral("Cpu Ana"), QStringLiteral("Bruno"),
                                       QStringLiteral("/usr/bin/xterm"), 0x00123456,
                                       QStringLiteral("/home/bruno/reverso.jpg") };
