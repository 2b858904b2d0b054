#pragma once

#include "app/MDIForm1.h"
