#include "Forms.h"

#include "calculation/Taeg.h"

FormInstance<Taeg> &Forms::taeg()
{
    static FormInstance<Taeg> instance;
    return instance;
}
