#pragma once
#include "platform/brasil/Windows1252.h"

namespace qelt::fiscal {
using br::CodificarWindows1252;
using br::DecodificarWindows1252;
} // namespace qelt::fiscal
