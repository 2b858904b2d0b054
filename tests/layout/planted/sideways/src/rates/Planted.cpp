#include "reports/ReportTab.h"
