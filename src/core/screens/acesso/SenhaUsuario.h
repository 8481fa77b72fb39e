#pragma once
// the password hash lives with the services, which check supervisor passwords themselves
#include "core/SenhaUsuario.h"
