#include "common/Step.h"
