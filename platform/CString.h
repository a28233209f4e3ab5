// The number readers that lived beside the old narrow string class; kept under this name for sources
// that include it. New code includes platform/CRuntime.h.
#pragma once

#include "platform/CRuntime.h"
