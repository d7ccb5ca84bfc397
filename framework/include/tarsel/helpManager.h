#pragma once
#include "tarsel/mainDialogs.h"
